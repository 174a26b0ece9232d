/*
 * Holds the sign-in state and ties it to the shared User. The first shareInstance() call restores
 * both from the user defaults; later changes stay in memory until save() writes a new archive.
 * Only the sign-in flag and the user are archived, so the other fields start afresh with each run.
 */
#include "core/session/MobileSession.h"

#include "core/session/SessionArchiveReader.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"

#include <QDataStream>
#include <QIODevice>
#include <QJsonObject>
#include <QVariantMap>

const QString MobileSession::ArchiveKey = QStringLiteral("mobileSessionData");

namespace {
const QString IsLoginKey = QStringLiteral("isLogin");
const QString UserKey = QStringLiteral("user");
} // namespace

MobileSession *MobileSession::shareInstance() {
    static MobileSession session;
    return &session;
}

MobileSession::MobileSession()
    : m_user(User::shareInstance()) {
    // An unreadable archive leaves a fresh, signed-out session.
    unarchive(Utils::getNSDataForKey(ArchiveKey));
}

QByteArray MobileSession::archive() const {
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // The stream version is fixed because SessionArchiveReader parses these bytes by hand and
    // expects this layout, whichever Qt is in use.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << SessionArchiveReader::Magic << QVariantMap{{IsLoginKey, m_isLogin}, {UserKey, m_user->encode()}};
    return data;
}

bool MobileSession::unarchive(const QByteArray &data) {
    const std::optional<QVariantMap> values = SessionArchiveReader::read(data);
    if (!values)
        return false;
    // Nothing is touched until the whole archive has been read. A missing flag then reads as
    // signed out, and a missing user empties the stored fields.
    m_isLogin = values->value(IsLoginKey).toBool();
    m_user->decode(values->value(UserKey).toMap());
    return true;
}

void MobileSession::save() const {
    Utils::setNSData(archive(), ArchiveKey);
}

void MobileSession::renewCredential(const QJsonValue &result) {
    const QString credential = result.toObject().value(QLatin1StringView("userAuthStr")).toString();
    if (credential.isEmpty())
        return;
    m_user->userAuthStr = credential;
    save();
}
