#include "platform/AnalyticsKit.h"

#include "platform/AppFolders.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

AnalyticsKit *AnalyticsKit::shared() {
    static AnalyticsKit kit;
    return &kit;
}

QString AnalyticsKit::logFilePath() const {
    return AppFolders::data() + QStringLiteral("/analytics.jsonl");
}

QString AnalyticsKit::previousLogFilePath() const {
    return logFilePath() + QStringLiteral(".1");
}

void AnalyticsKit::start(const QString &appKey, int reportPolicy, const QString &channelId) {
    m_appKey = appKey;
    append(QStringLiteral("start"), {{QStringLiteral("version"), m_appVersion},
                                     {QStringLiteral("policy"), reportPolicy},
                                     {QStringLiteral("channel"), channelId},
                                     {QStringLiteral("encrypted"), m_encrypt}});
}

void AnalyticsKit::profileSignIn(const QString &puid, const QString &provider) {
    append(QStringLiteral("signIn"), {{QStringLiteral("puid"), puid}, {QStringLiteral("provider"), provider}});
}

void AnalyticsKit::profileSignOff() {
    append(QStringLiteral("signOff"), {});
}

void AnalyticsKit::beginLogPageView(const QString &page) {
    append(QStringLiteral("pageBegin"), {{QStringLiteral("page"), page}});
}

void AnalyticsKit::endLogPageView(const QString &page) {
    append(QStringLiteral("pageEnd"), {{QStringLiteral("page"), page}});
}

void AnalyticsKit::event(const QString &eventId, const QVariantMap &attributes) {
    append(QStringLiteral("event"), {{QStringLiteral("id"), eventId}, {QStringLiteral("attributes"), attributes}});
}

void AnalyticsKit::append(const QString &kind, QVariantMap fields) {
    fields.insert(QStringLiteral("kind"), kind);
    fields.insert(QStringLiteral("time"), QDateTime::currentSecsSinceEpoch());
    const QByteArray line = QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact) + '\n';
    makeRoomFor(line.size());
    QFile file(logFilePath());
    if (!AppFolders::ensurePrivateFile(file.fileName()) || !file.open(QIODevice::Append | QIODevice::Text))
        return;
    file.write(line);
}

void AnalyticsKit::makeRoomFor(qint64 bytes) const {
    const QFileInfo current(logFilePath());
    if (current.size() == 0 || current.size() + bytes <= MaxLogBytes)
        return;
    QFile::remove(previousLogFilePath());
    // Should it stay where it is, the bound holds all the same.
    if (!QFile::rename(logFilePath(), previousLogFilePath()))
        QFile::remove(logFilePath());
}
