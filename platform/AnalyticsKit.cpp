/*
 * Turns each report into a line of JSON, holds it in memory and appends it to a log file later.
 * Each public report goes through append(), which queues the line and has writeLater() post a
 * single event for the whole batch. That event, a request for a log path or the end of the
 * application leads to flush(), which empties the queue into the file and starts a new file when
 * the next line would not fit.
 */
#include "platform/AnalyticsKit.h"

#include "platform/AppFolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr auto WriteEvent = QEvent::User;

// Writes the reports held when the event posted to it comes.
class Writer : public QObject {
public:
    explicit Writer(QObject *parent)
        : QObject(parent) {}

protected:
    bool event(QEvent *event) override {
        // Other events must still reach QObject, which handles deferred deletion and the like.
        if (event->type() != WriteEvent)
            return QObject::event(event);
        AnalyticsKit::shared()->flush();
        return true;
    }
};

void flushShared() {
    AnalyticsKit::shared()->flush();
}

} // namespace

AnalyticsKit *AnalyticsKit::shared() {
    static AnalyticsKit kit;
    return &kit;
}

QString AnalyticsKit::path() const {
    return AppFolders::data() + QStringLiteral("/analytics.jsonl");
}

QString AnalyticsKit::previousPath() const {
    return path() + QStringLiteral(".1");
}

QString AnalyticsKit::logFilePath() {
    flush();
    return path();
}

QString AnalyticsKit::previousLogFilePath() {
    flush();
    return previousPath();
}

// The version and the encryption flag are recorded as they stand now, so their setters have to be
// called first.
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
    // Attributes are nested under a key of their own, so one called "time" or "kind" does not
    // clash with the fields append() adds.
    append(QStringLiteral("event"), {{QStringLiteral("id"), eventId}, {QStringLiteral("attributes"), attributes}});
}

void AnalyticsKit::append(const QString &kind, QVariantMap fields) {
    fields.insert(QStringLiteral("kind"), kind);
    fields.insert(QStringLiteral("time"), QDateTime::currentSecsSinceEpoch());
    m_held.append(QJsonDocument(QJsonObject::fromVariantMap(fields)).toJson(QJsonDocument::Compact) + '\n');
    writeLater();
}

void AnalyticsKit::writeLater() {
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application there is no object to post to, so the report is written at once.
    if (!app) {
        flush();
        return;
    }
    // The flag alone is not enough: a writer destroyed with its application takes its posted event
    // along, and a new one must then be made.
    if (m_writePosted && m_writer)
        return;
    if (!m_writer) {
        m_writer = new Writer(app);
        // Run as the application ends, while its folders are still known.
        qAddPostRoutine(flushShared);
    }
    m_writePosted = true;
    // Below the paints the turn has asked for, which Qt posts at low priority too: they come first.
    QCoreApplication::postEvent(m_writer, new QEvent(WriteEvent), Qt::LowEventPriority);
}

void AnalyticsKit::flush() {
    // Cleared even when nothing is held, so that the next report posts a write again.
    m_writePosted = false;
    if (m_held.isEmpty())
        return;
    const QByteArrayList lines = std::exchange(m_held, {});
    QFile file(path());
    for (const QByteArray &line : lines) {
        // With 1048500 bytes in the file, a line of 100 would pass the bound of 1048576. The file
        // is closed first, so that the line goes to the new file and not to the one moved aside.
        if (file.isOpen() && file.size() > 0 && file.size() + line.size() > MaxLogBytes)
            file.close();
        if (!file.isOpen()) {
            makeRoomFor(line.size());
            if (!AppFolders::ensurePrivateFile(file.fileName()) || !file.open(QIODevice::Append | QIODevice::Text))
                return;
        }
        file.write(line);
    }
}

void AnalyticsKit::makeRoomFor(qint64 bytes) const {
    const QFileInfo current(path());
    // A missing file has size 0 too, and needs no room made.
    if (current.size() == 0 || current.size() + bytes <= MaxLogBytes)
        return;
    // QFile::rename() does not replace an existing file, so the older log has to go first.
    QFile::remove(previousPath());
    // Should it stay where it is, the bound holds all the same.
    if (!QFile::rename(path(), previousPath()))
        QFile::remove(path());
}
