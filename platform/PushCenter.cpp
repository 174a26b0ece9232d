#include "platform/PushCenter.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QTimer>

PushCenter *PushCenter::shared() {
    static PushCenter center;
    return &center;
}

void PushCenter::registerForRemoteNotifications() {
    // Stands in for the system's token: stable per machine, 32 bytes like the real one.
    if (m_deviceToken.isEmpty())
        m_deviceToken =
            QCryptographicHash::hash(QByteArray(QSysInfo::machineUniqueId() + "orbelune"), QCryptographicHash::Sha256);
    QTimer::singleShot(0, this, [this] { Q_EMIT registered(m_deviceToken); });
}

void PushCenter::deliver(const QVariantMap &payload, AppState state) {
    Q_EMIT received(payload, state);
}
