#pragma once

#include <QString>
#include <QVariantMap>

// Usage analytics kept on the device: every report is appended as one JSON line to "analytics.jsonl"
// in the app's data folder. A file that has reached MaxLogBytes becomes "analytics.jsonl.1", in place of the one
// before, and a new file begins: the newest lines are kept, and the two together never grow past twice the bound.
class AnalyticsKit {
public:
    static constexpr qint64 MaxLogBytes = 1024 * 1024;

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
    QString previousLogFilePath() const;

private:
    void append(const QString &kind, QVariantMap fields);
    // Moves a full file aside before `bytes` more would take it past the bound.
    void makeRoomFor(qint64 bytes) const;

    QString m_appVersion;
    QString m_appKey;
    bool m_encrypt = false;
};
