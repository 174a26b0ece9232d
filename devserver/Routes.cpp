#include "devserver/Routes.h"

#include "devserver/AccountRoutes.h"
#include "devserver/CommunityRoutes.h"
#include "devserver/DetailRoutes.h"
#include "devserver/DevAccounts.h"
#include "devserver/DevServer.h"
#include "devserver/EditorRoutes.h"
#include "devserver/FundListRoutes.h"
#include "devserver/HomeRoutes.h"
#include "devserver/ProfileRoutes.h"
#include "devserver/ProgrammeRoutes.h"
#include "devserver/RelationRoutes.h"
#include "devserver/SimulatedRoutes.h"
#include "devserver/TradeRoutes.h"
#include "devserver/UserPageRoutes.h"

#include <memory>

void installRoutes(DevServer &server) {
    // One store of accounts shared by every family, so that signing up, binding a card or buying changes what
    // later replies say.
    const auto accounts = std::make_shared<DevAccounts>();
    installAccountRoutes(server, accounts);
    installFundListRoutes(server);
    installTradeRoutes(server, accounts);
    installHomeRoutes(server);
    installProgrammeRoutes(server, accounts);
    installCommunityRoutes(server, accounts);
    installEditorRoutes(server, accounts);
    installUserPageRoutes(server, accounts);
    installProfileRoutes(server, accounts);
    installRelationRoutes(server, accounts);
    installDetailRoutes(server, accounts);
    installSimulatedRoutes(server, accounts);
}
