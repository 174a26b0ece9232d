#pragma once

#include <QString>
#include <QVariantMap>

// Usage analytics kept on the device: every report is appended as one JSON line to "analytics.jsonl"
// in the app's data folder.
class AnalyticsKit {
public:
    static AnalyticsKit *shared();

    void setAppVersion(const QString &version) { m_appVersion = version; }
    void setEncryptEnabled(bool enabled) { m_encrypt = enabled; }
    void start(const QString &appKey, int reportPolicy, const QString &channelId);

    void profileSignIn(const QString &puid, const QString &provider);
    void profileSignOff();
    void beginLogPageView(const QString &page);
    void endLogPageView(const QString &page);
    void event(const QString &eventId, const QVariantMap &attributes = {});

    QString logFilePath() const;

private:
    void append(const QString &kind, QVariantMap fields);

    QString m_appVersion;
    QString m_appKey;
    bool m_encrypt = false;
};
