/*
 * Hands a user reference to the user page, on a new page or on one that is already in the
 * navigation stack. Plain fields are wrapped into a reference first, and every new page comes from
 * the same push.
 */
#include "community/UserPageOpener.h"

#include "core/screens/FullScreenViewController.h"
#include "core/web/HandOverModel.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

const QString UserPageOpener::ScreenName = QStringLiteral("AttentionUserViewController");

namespace {

QVariant reference(const QVariantMap &fields) {
    return HandOverModel::make(QStringLiteral("FundIntelegent"), fields);
}

} // namespace

void UserPageOpener::push(FullScreenViewController *from, const QVariantMap &fields) {
    pushReference(from, reference(fields));
}

void UserPageOpener::pushReference(FullScreenViewController *from, const QVariant &reference) {
    NavigationController *nav = from->navigationController();
    if (!nav)
        return;
    ViewController *screen = ScreenRegistry::shared()->create(ScreenName);
    if (auto *page = qobject_cast<FullScreenViewController *>(screen))
        page->setPassValue(reference);
    nav->pushViewController(screen, true);
}

void UserPageOpener::showOnStack(FullScreenViewController *from, const QVariantMap &fields) {
    NavigationController *nav = from->navigationController();
    if (!nav)
        return;
    // The first user page in stack order wins and ends the search, so user pages after it are
    // never given the new user.
    for (ViewController *screen : nav->viewControllers()) {
        auto *page = qobject_cast<FullScreenViewController *>(screen);
        if (!page || ScreenRegistry::screenName(page) != ScreenName)
            continue;
        // The page gets its new reference before passValue is called and before the pop brings it
        // back into view.
        page->setPassValue(reference(fields));
        page->passValue(QVariant());
        nav->popToViewController(page, true);
        return;
    }
    push(from, fields);
}
