/*
 * Shows either the signed-in user's timeline or, in "mine" mode, the user's own feeds. The first
 * load happens in viewDidLoad when signed in; otherwise viewWillAppear brings up sign-in, whose
 * dismissal refreshes the list or leaves the tab. Later reloads come from change notices, from the
 * editor, or from passValue, which leaves a mark for the next appearance. Replies of both modes
 * meet in processTask.
 */
#include "community/feeds/HotPointViewController.h"

#include "core/api/CommunityApi.h"
#include "core/app/AppDelegate.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/NetTask.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "funds/detail/FundScreens.h"
#include "platform/Image.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

#include <QPointer>

void HotPointViewController::viewDidLoad() {
    FeedListViewController::viewDidLoad();
    setNavTitle(QStringLiteral("动态"));
    rightBtn()->setImage(Image::named(QStringLiteral("动态-发布-ios.png"), QSize(20, 20)));
    rightBtn()->setAccessibleName(QStringLiteral("发布"));
    rightBtn()->resize(20, 20);
    // Stays hidden until processTask gets the first list reply.
    rightBtn()->hide();
    // A back button makes sense only when the page was opened as "mine", not as a tab's root.
    leftbtn()->setVisible(isMine());
    // The timeline is of the people followed; signed out it holds nothing. A change keeps the user's place.
    reloadOnChange(ChangeNotice::Feeds | ChangeNotice::Follows | ChangeNotice::Session, [this] {
        if (mobileSession()->isLogin())
            reloadKeepingPlace();
        else
            forgetItems();
    });
    // Signed out nothing is requested here; viewWillAppear asks for sign-in.
    if (mobileSession()->isLogin())
        refresh();
}

void HotPointViewController::viewWillAppear(bool animated) {
    FeedListViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController())) {
        if (isMine())
            shell->hidesMyBottomBar();
        else
            shell->showMyBottomBar();
    }
    if (mobileSession()->isLogin()) {
        if (m_isFlush) {
            // Cleared before the refresh, so one passValue call causes one reload and not one at
            // each later appearance.
            m_isFlush = false;
            refresh();
        }
    } else if (!m_showLogin) {
        presentLogin();
    }
}

void HotPointViewController::presentLogin() {
    ViewController *login = ScreenRegistry::shared()->create(QStringLiteral("LoginViewController"));
    // The value is stored explicitly as a QObject pointer, so a reader must ask for that type and
    // not for AppDelegate.
    login->setProperty("wxdelegate", QVariant::fromValue<QObject *>(AppDelegate::sharedDelegate()));
    if (auto *full = qobject_cast<FullScreenViewController *>(login)) {
        QPointer<HotPointViewController> self(this);
        full->setDismissProcess([self](int status) {
            if (!self)
                return;
            // Reset for every status, so a later signed-out appearance can ask again.
            self->m_showLogin = false;
            if (status == 0)
                self->refresh();
            else if (auto *shell = qobject_cast<ZOVTabBarViewController *>(self->tabBarController()))
                shell->setSelectedIndex(0);
        });
    }
    // Set before presenting, so an appearance during the presentation already sees it.
    m_showLogin = true;
    presentViewController(new NavigationController(login), true);
}

// Both modes share the paging state and differ only in the request sent.
void HotPointViewController::requestPage() {
    if (isMine())
        requestMyDynamicList();
    else
        requestDynamicList();
}

void HotPointViewController::requestDynamicList() {
    sendListTask(CommunityApi::timeline(currentPage(), pageSize()));
}

void HotPointViewController::requestMyDynamicList() {
    sendListTask(CommunityApi::userFeeds(User::shareInstance()->userId, currentPage(), pageSize()));
}

// Only marks the list as stale. The value is not looked at, and the reload waits until the page
// appears.
void HotPointViewController::passValue(const QVariant &) {
    m_isFlush = true;
}

void HotPointViewController::rightAction() {
    FullScreenViewController *editor = createScreen(QStringLiteral("PublishHotPointViewController"));
    if (!editor)
        return;
    QPointer<HotPointViewController> self(this);
    editor->setDismissProcess([self](int status) {
        // Only a dismissal with status 0 reloads; the guard covers a page destroyed while the
        // editor was open.
        if (self && status == 0)
            self->refresh();
    });
    reloadsAfter(editor);
    presentViewController(new NavigationController(editor), true);
}

void HotPointViewController::processTask(NetTask *task) {
    FeedListViewController::processTask(task);
    if (task->ident != CommunityApi::TimelinePath && task->ident != CommunityApi::UserFeedsPath)
        return;
    // Shown for any list reply, even one without a usable list, so the user can still post.
    rightBtn()->show();
    // This method clears nothing itself when the reply yields no list; it only has the table
    // redraw what is held.
    if (!takeListReply(task) && myTableView())
        myTableView()->reloadData();
}
