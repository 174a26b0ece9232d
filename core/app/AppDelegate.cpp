/*
 * Runs the launch sequence and holds what the rest of the program asks for later: the current
 * delegate, the push token and the main window. Launch connects push delivery first, then shows
 * either the guide or the tabs, and after that sets up the kits with identifiers read from
 * KitSettings. The token arrives later through a signal and is kept as text for
 * deviceTokenString(). Opened URLs are passed to the WeChat client, which has this object as its
 * delegate.
 */
#include "core/app/AppDelegate.h"

#include "core/app/KitSettings.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "platform/FirstFrame.h"
#include "platform/PushCenter.h"
#include "platform/Reachability.h"
#include "platform/ScreenRegistry.h"
#include "platform/SocialKit.h"
#include "platform/WeChatClient.h"
#include "platform/Window.h"

#include <QPointer>

const QString AppDelegate::RemoteNotificationKey = QStringLiteral("remoteNotification");

namespace {
// Becomes null by itself when the delegate is destroyed, so sharedDelegate() cannot return a
// dangling pointer. If a second delegate is constructed, it takes the place of the first.
QPointer<AppDelegate> current;
QString deviceToken;
const QString IntroduceScreen = QStringLiteral("IntroduceViewController");
} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent) {
    current = this;
    WeChatClient::shared()->setDelegate(this);
}

// Defined here, where Window is a complete type; the header only declares it, and unique_ptr needs
// the full type to delete it.
AppDelegate::~AppDelegate() = default;

AppDelegate *AppDelegate::sharedDelegate() {
    return current;
}

QString AppDelegate::deviceTokenString() {
    return deviceToken;
}

bool AppDelegate::didFinishLaunchingWithOptions(const QVariantMap &launchOptions) {
    // Only the presence of the key counts here, its payload is not read.
    // didReceiveRemoteNotification() clears the flag again.
    if (launchOptions.contains(RemoteNotificationKey))
        m_isLaunchedByNotification = true;
    registNotifcation();

    m_window = std::make_unique<Window>();
    m_window->setWindowTitle(QStringLiteral("Orbelune"));
    // The first-run guide belongs to the home screens; until they register it there is nothing to show.
    if (!Utils::getBoolForKey(QStringLiteral("everShow")) && ScreenRegistry::shared()->isRegistered(IntroduceScreen)) {
        // The guide covers the window, so the tabs below it are built once its first frame is out.
        m_window->addOverlay(ScreenRegistry::shared()->create(IntroduceScreen));
        m_window->makeKeyAndVisible();
        FirstFrame::after(m_window.get(), this,
                          [this] { m_window->setRootViewController(ZOVTabBarViewController::shareInstance()); });
    } else {
        // Without the guide the tabs go in before the window is shown, so they are part of its
        // first frame.
        m_window->setRootViewController(ZOVTabBarViewController::shareInstance());
        m_window->makeKeyAndVisible();
    }
    // Both branches have shown the window by now; watching the network starts once its first frame
    // is out.
    FirstFrame::after(m_window.get(), this, [] { Reachability::shared()->start(); });

    setUpLoginKit();
    setUpSharingKit();
    OrvexStatistician::luanch(UpdateCheck::BuiltInVersion, KitSettings::value(KitSettings::AnalyticsAppKey));

    MobileSession *session = MobileSession::shareInstance();
    // A session can be signed in and still have an empty user id; analytics is then told of no
    // account.
    if (session->isLogin() && !session->user()->userId.isEmpty())
        OrvexStatistician::profileSignInWithPUID(session->user()->userId);
    return true;
}

void AppDelegate::registNotifcation() {
    PushCenter *push = PushCenter::shared();
    // Both signals are connected before registering, so an answer that comes at once is not
    // missed. The unique connections let this method run again without each push being handled
    // twice.
    connect(push, &PushCenter::registered, this, &AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken,
            Qt::UniqueConnection);
    connect(push, &PushCenter::received, this, &AppDelegate::didReceiveRemoteNotification, Qt::UniqueConnection);
    // A failed registration is ignored: sign-in then sends an empty token.
    push->registerForRemoteNotifications();
}

void AppDelegate::applicationWillEnterForeground() {
    PushCenter::shared()->setBadgeNumber(0);
}

void AppDelegate::didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &token) {
    // Each byte becomes two lower-case digits with leading zeros kept: the bytes 10 and 255 give
    // "0aff".
    deviceToken = QString::fromLatin1(token.toHex());
}

bool AppDelegate::handleOpenURL(const QUrl &url) {
    return WeChatClient::shared()->handleOpenUrl(url, this);
}

void AppDelegate::setUpLoginKit() {
    SocialKit *kit = SocialKit::shared();
    kit->registerApp(KitSettings::value(KitSettings::SocialAppKey), {SocialKit::Platform::WeChat});
    kit->configure(SocialKit::Platform::WeChat, KitSettings::value(KitSettings::WeChatAppId),
                   KitSettings::value(KitSettings::WeChatAppSecret));
}

// WeChat gets the same id and secret here as in setUpLoginKit(), so a change to its settings has
// to be made in both methods.
void AppDelegate::setUpSharingKit() {
    SocialKit *kit = SocialKit::shared();
    kit->registerApp(KitSettings::value(KitSettings::SocialAppKey),
                     {SocialKit::Platform::QQ, SocialKit::Platform::WeChat, SocialKit::Platform::WeChatMoments});
    kit->configure(SocialKit::Platform::QQ, KitSettings::value(KitSettings::QQAppId),
                   KitSettings::value(KitSettings::QQAppKey));
    kit->configure(SocialKit::Platform::WeChat, KitSettings::value(KitSettings::WeChatAppId),
                   KitSettings::value(KitSettings::WeChatAppSecret));
    kit->configure(SocialKit::Platform::SinaWeibo, KitSettings::value(KitSettings::WeiboAppKey),
                   KitSettings::value(KitSettings::WeiboAppSecret), KitSettings::value(KitSettings::WeiboRedirectUri));
}
