#pragma once

#include <QByteArrayList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

// Usage analytics kept on the device: every report is appended as one JSON line to "analytics.jsonl"
// in the app's data folder. A file that has reached MaxLogBytes becomes "analytics.jsonl.1", in place of the one
// before, and a new file begins: the newest lines are kept, and the two together never grow past twice the bound.
// Reports are held and written in their order once the event loop has painted the frames already asked for, so a
// tap that opens a screen shows it before its reports touch the disk; what is held is written as the application
// ends.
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

    // Writes every report held.
    void flush();
    // The files, with every report held written first: who asks for them is about to read them.
    QString logFilePath();
    QString previousLogFilePath();

private:
    AnalyticsKit() = default;
    QString path() const;
    QString previousPath() const;
    void append(const QString &kind, QVariantMap fields);
    void writeLater();
    // Moves a full file aside before `bytes` more would take it past the bound.
    void makeRoomFor(qint64 bytes) const;

    QString m_appVersion;
    QString m_appKey;
    bool m_encrypt = false;
    QByteArrayList m_held;
    // Receives the write posted for the reports held, while one is on its way.
    QPointer<QObject> m_writer;
    bool m_writePosted = false;
};
