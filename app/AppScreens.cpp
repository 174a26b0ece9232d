/*
 * Calls the nine registration functions of the program's areas one after another. A new area needs
 * its include and its call here, or its screens stay unknown to the registry.
 */
#include "app/AppScreens.h"

#include "account/AccountScreens.h"
#include "assets/AssetScreens.h"
#include "community/CommunityScreens.h"
#include "core/app/CoreScreens.h"
#include "funds/detail/FundScreens.h"
#include "groups/GroupScreens.h"
#include "home/HomeScreens.h"
#include "programmes/ProgrammeScreens.h"
#include "trading/TradingScreens.h"

void registerAppScreens() {
    registerCoreScreens();
    registerFundScreens();
    registerAccountScreens();
    registerTradingScreens();
    registerHomeScreens();
    registerProgrammeScreens();
    registerAssetScreens();
    registerCommunityScreens();
    registerGroupScreens();
}
