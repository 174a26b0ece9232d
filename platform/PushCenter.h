#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariantMap>

// Remote notifications: registration hands out a device token, and payloads arrive through deliver(),
// which the development server or a test calls.
class PushCenter : public QObject {
    Q_OBJECT
public:
    enum class AppState { Active, Inactive, Background };

    static PushCenter *shared();

    void registerForRemoteNotifications();
    QByteArray deviceToken() const { return m_deviceToken; }
    void setBadgeNumber(int badge) { m_badge = badge; }

    void deliver(const QVariantMap &payload, AppState state);

Q_SIGNALS:
    void registered(const QByteArray &deviceToken);
    void received(const QVariantMap &payload, PushCenter::AppState state);

private:
    QByteArray m_deviceToken;
    int m_badge = 0;
};
