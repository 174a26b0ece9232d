/*
 * Turns an incoming push into a screen on the selected tab. The payload is stored first; in the
 * background it is opened at once, otherwise an alert asks and its answer comes back through
 * clickedButtonAtIndex(). Both ways end in pushToViewControllerFromNotification(), which takes no
 * argument and reads the stored payload, so that must be set before it is called.
 */
#include "core/app/AppDelegate.h"

#include "core/app/PushPayload.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/FundPageOpener.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/web/HandOverModel.h"
#include "core/web/WebViewController.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

void AppDelegate::didReceiveRemoteNotification(const QVariantMap &payload, PushCenter::AppState state) {
    // Only the last payload is kept: a later push replaces what an open question would open.
    m_notificationUserInfo = payload;
    if (state != PushCenter::AppState::Background) {
        auto *alert = new AlertView(QStringLiteral("消息提醒"), QStringLiteral("您有一条新消息是否查看?"), this,
                                    QStringLiteral("取消"), {QStringLiteral("确定")});
        alert->setTag(PushAlertTag);
        alert->show();
    } else {
        pushToViewControllerFromNotification();
    }
    m_isLaunchedByNotification = false;
}

void AppDelegate::clickedButtonAtIndex(AlertView *alertView, int buttonIndex) {
    // The tag keeps answers to other alerts from opening the push, and only button 1 counts as
    // consent.
    if (alertView->tag() == PushAlertTag && buttonIndex == 1)
        pushToViewControllerFromNotification();
}

void AppDelegate::pushToViewControllerFromNotification() {
    const PushPayload push = PushPayload::fromPayload(m_notificationUserInfo);
    const int relateType = push.relateType;
    const QString &content = push.content;
    const User *user = MobileSession::shareInstance()->user();
    // The cast gives null when the selected tab has no navigation stack; the end of this method
    // relies on that.
    auto *nav =
        qobject_cast<NavigationController *>(ZOVTabBarViewController::shareInstance()->selectedViewController());
    // Stays null for an unknown type, such as 0 or 7: nothing opens then, and only the analytics
    // event is sent.
    ViewController *screen = nullptr;
    if (relateType == 3) {
        screen = ScreenRegistry::shared()->create(QStringLiteral("AttentionUserViewController"));
        // A created screen that is not a FullScreenViewController is still pushed, but without the
        // user id and the options.
        if (auto *page = qobject_cast<FullScreenViewController *>(screen)) {
            page->setPassValue(
                HandOverModel::make(QStringLiteral("FundIntelegent"), {{QStringLiteral("user_id"), content}}));
            QVariantMap passDic{{QStringLiteral("segSelectIndex"), QStringLiteral("holdShare")},
                                {QStringLiteral("ori"), QStringLiteral("home")}};
            // An empty id is nobody's, not the signed-in user's.
            if (!content.isEmpty() && content == user->userId)
                passDic.insert(QStringLiteral("from"), QStringLiteral("self"));
            page->setPassDic(passDic);
        }
    } else if (relateType == 2) {
        // The opener is given the stack itself, so `screen` stays null and the shared push below
        // is skipped.
        FundPageOpener::open(nav, content, QString(), QString());
    } else if (relateType == 1) {
        auto *page = new WebViewController;
        page->setBuilder(QStringLiteral("message"));
        page->setReqUrlStr(push.feedAddress());
        screen = page;
    }
    // Without a stack nobody takes the new screen over, so it is deleted here; deleting null does
    // nothing.
    if (screen && nav)
        nav->pushViewController(screen, true);
    else
        delete screen;
    // Sent for every type, even when no screen was opened.
    OrvexStatistician::event(QStringLiteral("viewMessageFromNotification"), {{QStringLiteral("userID"), user->userId}});
}
