/*
 * Ties class names to screen types in the shared ScreenRegistry, so a screen can be created from
 * its name without including its header. Groups of screens with a registration function of their
 * own are reached through it, so this one call covers them too.
 */
#include "assets/AssetScreens.h"

#include "assets/cash/AmountChangeRecordViewController.h"
#include "assets/cash/CurrentAccountViewController.h"
#include "assets/cash/DemandRecordViewController.h"
#include "assets/funds/MyFoundDetailViewController.h"
#include "assets/funds/MyFundsViewController.h"
#include "assets/programmes/HoldingScreens.h"
#include "assets/records/RecordScreens.h"
#include "assets/rich/AccountViewController.h"
#include "assets/rich/MyRichViewController.h"
#include "assets/rich/RichChangeViewController.h"
#include "assets/simulated/SimulatedScreens.h"
#include "platform/ScreenRegistry.h"

void registerAssetScreens() {
    registerSimulatedScreens();
    // Makes the linker keep the resource collection when it sits in a static library. The macro
    // does not work inside a namespace, so this function must stay at global scope.
    Q_INIT_RESOURCE(assets);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<MyRichViewController>(QStringLiteral("MyRichViewController"));
    registry->registerScreen<CurrentAccountViewController>(QStringLiteral("CurrentAccountViewController"));
    registry->registerScreen<AmountChangeRecordViewController>(QStringLiteral("AmountChangeRecordViewController"));
    // The compiler does not check the string: AmountChangeRecordViewController creates this screen
    // by exactly this name.
    registry->registerScreen<DemandRecordViewController>(QStringLiteral("DemandRecordViewController"));
    registry->registerScreen<MyFundsViewController>(QStringLiteral("MyFundsViewController"));
    registry->registerScreen<MyFoundDetailViewController>(QStringLiteral("MyFoundDetailViewController"));
    registry->registerScreen<RichChangeViewController>(QStringLiteral("RichChangeViewController"));
    registry->registerScreen<AccountViewController>(QStringLiteral("AccountViewController"));
    registerRecordScreens();
    registerHoldingScreens();
}
