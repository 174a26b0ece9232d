#pragma once

#include "platform/AlertView.h"
#include "platform/PushCenter.h"

#include <QObject>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class Window;

// The application's delegate: the launch sequence, the device token, the icon badge, URLs handed over by other
// apps, the set-up of the sharing, sign-in and analytics kits, and the screens that pushes open.
class AppDelegate : public QObject, public AlertViewDelegate {
    Q_OBJECT
public:
    // The launch option that carries a remote notification.
    static const QString RemoteNotificationKey;

    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // The delegate of the running application.
    static AppDelegate *sharedDelegate();
    // The device token in hexadecimal; empty until the push service has delivered one.
    static QString deviceTokenString();

    bool didFinishLaunchingWithOptions(const QVariantMap &launchOptions);
    void registNotifcation();
    void applicationWillEnterForeground();
    void didRegisterForRemoteNotificationsWithDeviceToken(const QByteArray &deviceToken);
    bool handleOpenURL(const QUrl &url);
    void setUpLoginKit();
    void setUpSharingKit();

    // Push routing (AppDelegatePush.cpp). On screen, a push first asks whether to look at it.
    static constexpr int PushAlertTag = 102;
    void didReceiveRemoteNotification(const QVariantMap &payload, PushCenter::AppState state);
    void clickedButtonAtIndex(AlertView *alertView, int buttonIndex) override;
    void pushToViewControllerFromNotification();

    Window *window() const { return m_window.get(); }
    QVariantMap notificationUserInfo() const { return m_notificationUserInfo; }
    void setNotificationUserInfo(const QVariantMap &payload) { m_notificationUserInfo = payload; }
    bool isLaunchedByNotification() const { return m_isLaunchedByNotification; }
    void setIsLaunchedByNotification(bool launched) { m_isLaunchedByNotification = launched; }

private:
    std::unique_ptr<Window> m_window;
    QVariantMap m_notificationUserInfo;
    bool m_isLaunchedByNotification = false;
};
