#include "devserver/routes/Routes.h"

#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/routes/AccountRoutes.h"
#include "devserver/routes/AssetRoutes.h"
#include "devserver/routes/CommunityRoutes.h"
#include "devserver/routes/DetailRoutes.h"
#include "devserver/routes/EditorRoutes.h"
#include "devserver/routes/FollowBuyRoutes.h"
#include "devserver/routes/FundListRoutes.h"
#include "devserver/routes/FundPageRoutes.h"
#include "devserver/routes/HomeRoutes.h"
#include "devserver/routes/ProfileRoutes.h"
#include "devserver/routes/ProgrammeRoutes.h"
#include "devserver/routes/RecordRoutes.h"
#include "devserver/routes/ReferenceRoutes.h"
#include "devserver/routes/RelationRoutes.h"
#include "devserver/routes/SimulatedRoutes.h"
#include "devserver/routes/TradeRoutes.h"
#include "devserver/routes/UserPageRoutes.h"
#include "devserver/routes/WatchListRoutes.h"
#include "devserver/site/ArticlePage.h"
#include "devserver/site/FeedPage.h"
#include "devserver/site/FundSitePages.h"
#include "devserver/site/MessagePage.h"
#include "devserver/site/RedemptionPage.h"
#include "devserver/site/WhatToBuyPage.h"
#include "devserver/world/DayAhead.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/FundPeers.h"
#include "devserver/world/FundSummaries.h"
#include "devserver/world/InvestorPortfolios.h"

#include <memory>

InstalledRoutes installRoutes(DevHttp &server, DevWorld &world) {
    // One store of accounts shared by every family, so that signing up, binding a card or buying changes what
    // later replies say.
    const auto accounts = std::make_shared<DevAccounts>(world);
    // The trade books, with the programme orders they pay and redeem, are shared the same way: a buy or a transfer
    // shows on the asset pages.
    const auto books = std::make_shared<DevTrade::TradeBooks>(accounts, std::make_shared<ProgrammeOrders>(world));
    installAccountRoutes(server, accounts);
    installAssetRoutes(server, books);
    // The investors' portfolios are read once for each state of the series and day of the clock, whichever page
    // shows them first, so the user pages, the lists, the home tab and the follow-buy show one computation.
    const auto portfolios = std::make_shared<InvestorPortfolios>(world);
    // Read with each day of net values ahead of it, so that the day's first page holds no client for them.
    world.dayAhead().alsoMake(
        portfolios, [made = portfolios.get()](const auto &series, const QDate &day) { made->makeAhead(series, day); });
    installFollowBuyRoutes(server, world, books, portfolios);
    // The funds' histories summed up once for each state of their series, whichever page shows them first.
    const auto summaries = std::make_shared<FundSummaries>(world);
    const auto peers = std::make_shared<FundPeers>(world, summaries);
    installFundListRoutes(server, world, summaries);
    installRecordRoutes(server, books);
    installTradeRoutes(server, books);
    installHomeRoutes(server, world, accounts, portfolios);
    installFundPageRoutes(server, world, accounts, peers);
    installWatchListRoutes(server, world, accounts);
    installProgrammeRoutes(server, world, books);
    installCommunityRoutes(server, world, accounts);
    installEditorRoutes(server, world, accounts);
    installUserPageRoutes(server, world, accounts, portfolios);
    installRelationRoutes(server, world, accounts, portfolios);
    installDetailRoutes(server, world, accounts);
    installReferenceRoutes(server, world);
    installFeedPage(server, world);
    installMessagePage(server, world);
    installArticlePage(server, world);
    installFundSitePages(server, world, summaries, peers);
    installWhatToBuyPages(server, world);
    RedemptionPage::install(server);
    // The personal centre shows the real and the simulated account's figures as their own pages report them.
    installProfileRoutes(server, accounts, books, installSimulatedRoutes(server, world, accounts));
    return {accounts, books};
}
