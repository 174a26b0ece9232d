#include "platform/AnalyticsKit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

AnalyticsKit *AnalyticsKit::shared()
{
    static AnalyticsKit kit;
    return &kit;
}

QString AnalyticsKit::logFilePath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/analytics.jsonl");
}

void AnalyticsKit::start(const QString &appKey, int reportPolicy, const QString &channelId)
{
    m_appKey = appKey;
    m_started = true;
    append(QStringLiteral("start"), {{QStringLiteral("version"), m_appVersion},
                                     {QStringLiteral("policy"), reportPolicy},
                                     {QStringLiteral("channel"), channelId},
                                     {QStringLiteral("encrypted"), m_encrypt}});
}

void AnalyticsKit::profileSignIn(const QString &puid, const QString &provider)
{
    append(QStringLiteral("signIn"), {{QStringLiteral("puid"), puid}, {QStringLiteral("provider"), provider}});
}

void AnalyticsKit::profileSignOff()
{
    append(QStringLiteral("signOff"), {});
}

void AnalyticsKit::beginLogPageView(const QString &page)
{
    append(QStringLiteral("pageBegin"), {{QStringLiteral("page"), page}});
}

void AnalyticsKit::endLogPageView(const QString &page)
{
    append(QStringLiteral("pageEnd"), {{QStringLiteral("page"), page}});
}

void AnalyticsKit::event(const QString &eventId, const QVariantMap &attributes)
{
    append(QStringLiteral("event"), {{QStringLiteral("id"), eventId}, {QStringLiteral("attributes"), attributes}});
}

void AnalyticsKit::append(const QString &kind, QVariantMap fields)
{
    fields.insert(QStringLiteral("kind"), kind);
    fields.insert(QStringLiteral("time"), QDateTime::currentSecsSinceEpoch());
    QDir().mkpath(QFileInfo(logFilePath()).path());
    QFile file(logFilePath());
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    file.write(QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact));
    file.write("\n");
}
