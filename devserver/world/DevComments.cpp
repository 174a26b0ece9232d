#include "devserver/world/DevComments.h"

#include "devserver/http/DevServer.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevWorld.h"

#include <QDateTime>
#include <QJsonArray>
#include <QTimeZone>

namespace {

QString text(const QJsonObject &row, const char *key) {
    const QJsonValue value = row.value(QLatin1String(key));
    return value.isDouble() ? QString::number(qint64(value.toDouble())) : value.toString();
}

} // namespace

DevComments::DevComments(const DevServer &server)
    : m_world(server.world())
    , m_server(server) {}

QString DevComments::add(const QString &userId, const QString &target, const QString &content, const QString &replyTo) {
    QString cid;
    m_world.transaction([&] {
        cid = DevFeeds::nextId(m_world);
        m_world.exec(QStringLiteral("INSERT INTO comments(cid, target, reply_to, user_id, created, content) VALUES "
                                    "(?, ?, ?, ?, ?, ?)"),
                     {cid.toLongLong(), target, replyTo, userId, m_world.now(), content});
    });
    return cid;
}

QString DevComments::authorOf(const QString &cid) const {
    return m_world.text(QStringLiteral("SELECT user_id FROM comments WHERE cid = ?"), {cid.toLongLong()});
}

DevFeeds::Removal DevComments::remove(const QString &userId, const QString &cid) {
    const QString author = authorOf(cid);
    if (author.isNull())
        return DevFeeds::Removal::Unknown;
    if (author != userId)
        return DevFeeds::Removal::NotOwn;
    m_world.transaction([&] {
        m_world.exec(QStringLiteral("DELETE FROM comments WHERE cid = ? OR target = ?"), {cid.toLongLong(), cid});
    });
    return DevFeeds::Removal::Removed;
}

QList<QJsonObject> DevComments::rows(const QString &target, const QString &viewer) const {
    return m_world.rows(
        QStringLiteral("SELECT comments.*, users.nickname, users.avatar, (SELECT count(*) FROM praises WHERE item = "
                       "CAST(comments.cid AS TEXT)) AS praise_count, EXISTS (SELECT 1 FROM praises WHERE item = "
                       "CAST(comments.cid AS TEXT) AND user_id = ?) AS praised, (SELECT count(*) FROM comments AS "
                       "replies WHERE replies.target = CAST(comments.cid AS TEXT)) AS reply_count, (SELECT nickname "
                       "FROM comments AS answered JOIN users ON users.id = answered.user_id WHERE answered.cid = "
                       "comments.reply_to) AS answered_nickname FROM comments JOIN users ON users.id = "
                       "comments.user_id WHERE target = ? ORDER BY created, cid"),
        {viewer, target});
}

QJsonObject DevComments::reply(const QJsonObject &row) const {
    return {{QStringLiteral("fid"), text(row, "cid")},
            {QStringLiteral("user_id"), text(row, "user_id")},
            {QStringLiteral("nickname"), text(row, "nickname")},
            {QStringLiteral("headimgurl"), DevCatalogue::picture(m_server.webPort(), text(row, "avatar"))},
            {QStringLiteral("content"), text(row, "content")},
            {QStringLiteral("create_time"), text(row, "created")}};
}

QList<QJsonObject> DevComments::ofFeed(const QString &feedId, const QString &viewer) const {
    QList<QJsonObject> list;
    for (const QJsonObject &row : rows(feedId, viewer)) {
        QJsonArray shown;
        const QList<QJsonObject> replies = rows(text(row, "cid"), viewer);
        for (qsizetype i = 0; i < qMin<qsizetype>(replies.size(), RepliesShown); ++i)
            shown.append(reply(replies.at(i)));
        QJsonObject comment = reply(row);
        comment.insert(QStringLiteral("title"), text(row, "title"));
        comment.insert(QStringLiteral("comment_cnt"), text(row, "reply_count"));
        comment.insert(QStringLiteral("praise_cnt"), text(row, "praise_count"));
        comment.insert(QStringLiteral("is_praise"),
                       text(row, "praised") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
        comment.insert(QStringLiteral("second_list"), shown);
        list.append(comment);
    }
    return list;
}

QList<QJsonObject> DevComments::rest(const QString &commentId) const {
    QList<QJsonObject> list;
    for (const QJsonObject &row : rows(commentId, QString()).mid(RepliesShown))
        list.append(reply(row));
    return list;
}

QList<QJsonObject> DevComments::ofCritique(const QString &critiqueId, const QString &viewer) const {
    QList<QJsonObject> list;
    for (const QJsonObject &row : rows(critiqueId, viewer)) {
        // Replies carry their time as text, in the app's own zone.
        const QString time = QDateTime::fromSecsSinceEpoch(qint64(row.value(QLatin1String("created")).toDouble()),
                                                           QTimeZone(QByteArrayLiteral("Asia/Shanghai")))
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString answered = text(row, "reply_to");
        list.append({{QStringLiteral("comment_id"), text(row, "cid")},
                     {QStringLiteral("pid"), critiqueId},
                     {QStringLiteral("uid"), text(row, "user_id")},
                     {QStringLiteral("nickname"), text(row, "nickname")},
                     {QStringLiteral("headimgurl"), DevCatalogue::picture(m_server.webPort(), text(row, "avatar"))},
                     {QStringLiteral("content"), text(row, "content")},
                     {QStringLiteral("create_time"), time},
                     {QStringLiteral("comment_cnt"), text(row, "reply_count")},
                     {QStringLiteral("praise_cnt"), text(row, "praise_count")},
                     {QStringLiteral("haveZan"),
                      text(row, "praised") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")},
                     {QStringLiteral("reply_comment_id"), answered.isEmpty() ? QStringLiteral("0") : answered},
                     {QStringLiteral("replyNickname"), text(row, "answered_nickname")}});
    }
    return list;
}
