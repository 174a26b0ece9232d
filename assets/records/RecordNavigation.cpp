/*
 * Moves between the records screens and their neighbours in the navigation stack: hiding the tab
 * bar, going back to a given screen and opening the cancel confirmation. The functions keep no
 * state and work from the screen they are given; without a navigation controller the last two do
 * nothing.
 */
#include "assets/records/RecordNavigation.h"

#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/FullScreenViewController.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

namespace RecordNavigation {

void hideBottomBar(FullScreenViewController *screen) {
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(screen->tabBarController()))
        shell->hidesMyBottomBar();
}

bool popToStep(FullScreenViewController *screen) {
    NavigationController *nav = screen->navigationController();
    if (!nav || !screen->passDic().contains(QStringLiteral("step")))
        return false;
    bool ok = false;
    const int step = screen->passDic().value(QStringLiteral("step")).toString().toInt(&ok);
    const QList<ViewController *> stack = nav->viewControllers();
    // "step" is a zero-based index: in a stack of four, "1" returns to the second screen, while
    // "4", "-1" and "abc" give false.
    if (!ok || step < 0 || step >= stack.size())
        return false;
    nav->popToViewController(stack.at(step), true);
    return true;
}

void openCancel(FullScreenViewController *screen, const QVariantMap &passDic, QObject *delegate) {
    NavigationController *nav = screen->navigationController();
    if (!nav || nav->topViewController() != screen)
        return;
    ViewController *payment = ScreenRegistry::shared()->create(QStringLiteral("PayMentViewController"));
    // The mode, data and delegate are set before the push, so the payment screen has them by the
    // time it is shown.
    if (auto *full = qobject_cast<FullScreenViewController *>(payment)) {
        full->setBuilder(QStringLiteral("cancel"));
        full->setPassDic(passDic);
        full->setPassDelegate(delegate);
    }
    nav->pushViewController(payment, true);
}

} // namespace RecordNavigation
