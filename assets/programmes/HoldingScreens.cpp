/*
 * Makes the programme holding screens available by name, so that other screens can create them
 * from a string without including their headers.
 */
#include "assets/programmes/HoldingScreens.h"

#include "assets/programmes/CaseRichDetailViewController.h"
#include "assets/programmes/MyCombinedViewController.h"
#include "assets/programmes/MyRichCaseViewController.h"
#include "assets/programmes/SingleDealDetailViewController.h"
#include "assets/programmes/TotalProfitDetailViewController.h"
#include "platform/ScreenRegistry.h"

// Has to run before one of these names is looked up.
void registerHoldingScreens() {
    // Registers the resources of holdings.qrc by hand, which Qt needs when they are linked in from
    // a static library. The argument must match the resource file's base name.
    Q_INIT_RESOURCE(holdings);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<MyCombinedViewController>(QStringLiteral("MyCombinedViewController"));
    registry->registerScreen<MyRichCaseViewController>(QStringLiteral("MyRichCaseViewController"));
    registry->registerScreen<CaseRichDetailViewController>(QStringLiteral("CaseRichDetailViewController"));
    registry->registerScreen<TotalProfitDetailViewController>(QStringLiteral("TotalProfitDetailViewController"));
    registry->registerScreen<SingleDealDetailViewController>(QStringLiteral("SingleDealDetailViewController"));
}
