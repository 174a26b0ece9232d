/*
 * Makes the fund screens creatable by class name and opens screens that way. Registration fills
 * the shared registry, createScreen asks it for an instance and narrows the type, and pushScreen
 * hands over the input before the navigation gets the screen.
 */
#include "funds/detail/FundScreens.h"

#include "core/screens/FullScreenViewController.h"

#include "funds/detail/FundDepositionPagedViewController.h"
#include "funds/detail/FundDepositionViewController.h"
#include "funds/detail/FundDepositionViewController2.h"
#include "funds/detail/ManagerInfoViewController.h"
#include "funds/detail/PureValueViewController.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

void registerFundScreens() {
    // Qt resources linked in from a static library are dropped unless they are initialised by
    // hand; the call must stand outside any namespace.
    Q_INIT_RESOURCE(detail);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<StockAndFundsDetail2ViewController>(QStringLiteral("StockAndFundsDetail2ViewController"));
    registry->registerScreen<FundDepositionPagedViewController>(QStringLiteral("FundDepositionPagedViewController"));
    registry->registerScreen<FundDepositionViewController>(QStringLiteral("FundDepositionViewController"));
    registry->registerScreen<FundDepositionViewController2>(QStringLiteral("FundDepositionViewController2"));
    registry->registerScreen<PureValueViewController>(QStringLiteral("PureValueViewController"));
    registry->registerScreen<ManagerInfoViewController>(QStringLiteral("ManagerInfoViewController"));
}

FullScreenViewController *createScreen(const QString &className) {
    ViewController *screen = ScreenRegistry::shared()->create(className);
    auto *full = qobject_cast<FullScreenViewController *>(screen);
    // The cast fails for null and for a screen of another type. The latter is still owned here and
    // would leak without the delete; deleting null does nothing.
    if (!full)
        delete screen;
    return full;
}

bool pushScreen(NavigationController *nav, const QString &className, const ScreenInput &input) {
    FullScreenViewController *screen = nav ? createScreen(className) : nullptr;
    if (!screen)
        return false;
    if (!input.builder.isEmpty())
        screen->setBuilder(input.builder);
    if (!input.passDic.isEmpty())
        screen->setPassDic(input.passDic);
    // Tested by validity, not emptiness: a QVariant holding 0 or an empty string is still handed
    // over.
    if (input.passValue.isValid())
        screen->setPassValue(input.passValue);
    nav->pushViewController(screen, true);
    return true;
}
