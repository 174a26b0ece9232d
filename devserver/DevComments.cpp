/*
 * Stores users' comments on feeds and their replies to critiques in one table, and reads them back
 * in the two shapes the app expects. onFeed and onCritique turn the id into a prefixed target and
 * share add; ofFeed and ofCritique build the same target and share rows. Both kinds draw their ids
 * from a single sequence, so a comment id is unique across feeds and critiques.
 */
#include "devserver/DevComments.h"

#include "devserver/DevCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

namespace {

// Targets keep a feed's comments apart from a critique's replies, whose ids may be alike.
QString feedTarget(const QString &feedId) {
    // DevFeeds counts a post's comments by building this same "feed:" prefix in its SQL, so the
    // two must change together.
    return QStringLiteral("feed:") + feedId;
}

QString critiqueTarget(const QString &critiqueId) {
    return QStringLiteral("critique:") + critiqueId;
}

// Numbers reach JSON as doubles, on which toString() gives an empty string, so they are converted
// here. Going through qint64 keeps every digit: 1765500000 formatted directly as a double would
// read 1.7655e+09.
QString text(const QJsonObject &row, const char *key) {
    const QJsonValue value = row.value(QLatin1String(key));
    return value.isDouble() ? QString::number(qint64(value.toDouble())) : value.toString();
}

} // namespace

DevComments::DevComments(const DevServer &server)
    : m_world(server.world())
    , m_server(server) {}

QString DevComments::onFeed(const QString &userId, const QString &feedId, const QString &content) {
    return add(userId, feedTarget(feedId), content);
}

QString DevComments::onCritique(const QString &userId, const QString &critiqueId, const QString &content) {
    return add(userId, critiqueTarget(critiqueId), content);
}

// The first comment in an empty table gets 200001, and later ones get the highest id plus one. The
// id is bound as a number, since both this maximum and the order in rows depend on comparing ids
// by value.
QString DevComments::add(const QString &userId, const QString &target, const QString &content) {
    // Above the ids of the comments the server invents.
    const QString cid = m_world.text(QStringLiteral("SELECT coalesce(max(cid), 200000) + 1 FROM comments"));
    m_world.exec(QStringLiteral("INSERT INTO comments(cid, target, user_id, created, content) VALUES (?, ?, ?, ?, ?)"),
                 {cid.toLongLong(), target, userId, m_world.now(), content});
    return cid;
}

// Ids rise with each insert, so ordering by cid gives the oldest first without comparing times.
// The inner join drops a comment whose author has no users row, and it takes the nickname and
// avatar as they are now, not as they were when the comment was written.
QList<QJsonObject> DevComments::rows(const QString &target) const {
    return m_world.rows(QStringLiteral("SELECT comments.*, users.nickname, users.avatar FROM comments JOIN users ON "
                                       "users.id = comments.user_id WHERE target = ? ORDER BY cid"),
                        {target});
}

// create_time goes out here as seconds in text form, unlike in ofCritique. The picture address is
// built on each call because it needs the web port.
QList<QJsonObject> DevComments::ofFeed(const QString &feedId) const {
    QList<QJsonObject> list;
    for (const QJsonObject &row : rows(feedTarget(feedId)))
        list.append({{QStringLiteral("fid"), text(row, "cid")},
                     {QStringLiteral("user_id"), text(row, "user_id")},
                     {QStringLiteral("nickname"), text(row, "nickname")},
                     {QStringLiteral("headimgurl"), DevCatalogue::picture(m_server.webPort(), text(row, "avatar"))},
                     {QStringLiteral("content"), text(row, "content")},
                     {QStringLiteral("create_time"), text(row, "created")},
                     {QStringLiteral("comment_cnt"), QStringLiteral("0")},
                     {QStringLiteral("praise_cnt"), QStringLiteral("0")},
                     {QStringLiteral("is_praise"), QStringLiteral("0")},
                     {QStringLiteral("second_list"), QJsonArray()}});
    return list;
}

QList<QJsonObject> DevComments::ofCritique(const QString &critiqueId) const {
    QList<QJsonObject> list;
    // The fixed zone makes the text independent of the machine's own: midnight UTC reads 08:00
    // here.
    for (const QJsonObject &row : rows(critiqueTarget(critiqueId))) {
        // Replies carry their time as text, in the app's own zone.
        const QString time = QDateTime::fromSecsSinceEpoch(qint64(row.value(QLatin1String("created")).toDouble()),
                                                           QTimeZone(QByteArrayLiteral("Asia/Shanghai")))
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        list.append({{QStringLiteral("comment_id"), text(row, "cid")},
                     {QStringLiteral("pid"), critiqueId},
                     {QStringLiteral("uid"), text(row, "user_id")},
                     {QStringLiteral("nickname"), text(row, "nickname")},
                     {QStringLiteral("headimgurl"), DevCatalogue::picture(m_server.webPort(), text(row, "avatar"))},
                     {QStringLiteral("content"), text(row, "content")},
                     {QStringLiteral("create_time"), time},
                     {QStringLiteral("praise_cnt"), QStringLiteral("0")},
                     {QStringLiteral("haveZan"), QStringLiteral("0")},
                     {QStringLiteral("reply_comment_id"), QStringLiteral("0")},
                     {QStringLiteral("replyNickname"), QString()}});
    }
    return list;
}
