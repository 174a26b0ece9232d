#include "devserver/Routes.h"

#include "devserver/AccountRoutes.h"
#include "devserver/ArticlePage.h"
#include "devserver/AssetRoutes.h"
#include "devserver/CommunityRoutes.h"
#include "devserver/DetailRoutes.h"
#include "devserver/DevAccounts.h"
#include "devserver/DevServer.h"
#include "devserver/EditorRoutes.h"
#include "devserver/FeedPage.h"
#include "devserver/FollowBuyRoutes.h"
#include "devserver/FundListRoutes.h"
#include "devserver/FundPageRoutes.h"
#include "devserver/FundSitePages.h"
#include "devserver/HomeRoutes.h"
#include "devserver/MessagePage.h"
#include "devserver/ProfileRoutes.h"
#include "devserver/ProgrammeOrders.h"
#include "devserver/ProgrammeRoutes.h"
#include "devserver/RecordRoutes.h"
#include "devserver/ReferenceRoutes.h"
#include "devserver/RelationRoutes.h"
#include "devserver/SimulatedRoutes.h"
#include "devserver/TradeBooks.h"
#include "devserver/TradeRoutes.h"
#include "devserver/UserPageRoutes.h"
#include "devserver/WatchListRoutes.h"
#include "devserver/WhatToBuyPage.h"

#include <memory>

void installRoutes(DevServer &server) {
    // One store of accounts shared by every family, so that signing up, binding a card or buying changes what
    // later replies say.
    const auto accounts = std::make_shared<DevAccounts>(server.world());
    // The trade books, with the programme orders they pay and redeem, are shared the same way: a buy or a transfer
    // shows on the asset pages.
    const auto books =
        std::make_shared<DevTrade::TradeBooks>(accounts, std::make_shared<ProgrammeOrders>(server.world()));
    installAccountRoutes(server, accounts);
    installAssetRoutes(server, books);
    installFollowBuyRoutes(server, books);
    installFundListRoutes(server);
    installRecordRoutes(server, books);
    installTradeRoutes(server, books);
    installHomeRoutes(server, accounts);
    installFundPageRoutes(server, accounts);
    installWatchListRoutes(server, accounts);
    installProgrammeRoutes(server, accounts, books);
    installCommunityRoutes(server, accounts);
    installEditorRoutes(server, accounts);
    installUserPageRoutes(server, accounts);
    installRelationRoutes(server, accounts);
    installDetailRoutes(server, accounts);
    installReferenceRoutes(server);
    installFeedPage(server);
    installMessagePage(server);
    installArticlePage(server);
    installFundSitePages(server);
    installWhatToBuyPages(server);
    // The personal centre shows the real and the simulated account's figures as their own pages report them.
    installProfileRoutes(server, accounts, books, installSimulatedRoutes(server, accounts));
}
