#include "devserver/world/DevComments.h"

#include "devserver/http/DevHttp.h"
#include "devserver/money/DevNumber.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/TradingCalendar.h"

#include <QDateTime>
#include <QJsonArray>

using JsonField::field;

DevComments::DevComments(DevWorld &world, const DevHttp &server)
    : m_world(world)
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
    const std::optional<int> id = DevNumber::whole(cid);
    return id ? m_world.text(QStringLiteral("SELECT user_id FROM comments WHERE cid = ?"), {*id}) : QString();
}

DevFeeds::Removal DevComments::remove(const QString &userId, const QString &cid) {
    const QString author = authorOf(cid);
    if (author.isNull())
        return DevFeeds::Removal::Unknown;
    if (author != userId)
        return DevFeeds::Removal::NotOwn;
    m_world.transaction([&] {
        m_world.exec(QStringLiteral("DELETE FROM comments WHERE cid = ? OR target = ?"), {*DevNumber::whole(cid), cid});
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
    return {{QStringLiteral("fid"), field(row, "cid")},
            {QStringLiteral("user_id"), field(row, "user_id")},
            {QStringLiteral("nickname"), field(row, "nickname")},
            {QStringLiteral("headimgurl"), DevCatalogue::picture(m_server.webPort(), field(row, "avatar"))},
            {QStringLiteral("content"), field(row, "content")},
            {QStringLiteral("create_time"), field(row, "created")}};
}

QList<QJsonObject> DevComments::ofFeed(const QString &feedId, const QString &viewer) const {
    QList<QJsonObject> list;
    for (const QJsonObject &row : rows(feedId, viewer)) {
        QJsonArray shown;
        const QList<QJsonObject> replies = rows(field(row, "cid"), viewer);
        for (qsizetype i = 0; i < qMin<qsizetype>(replies.size(), RepliesShown); ++i)
            shown.append(reply(replies.at(i)));
        QJsonObject comment = reply(row);
        comment.insert(QStringLiteral("title"), field(row, "title"));
        comment.insert(QStringLiteral("comment_cnt"), field(row, "reply_count"));
        comment.insert(QStringLiteral("praise_cnt"), field(row, "praise_count"));
        comment.insert(QStringLiteral("is_praise"),
                       field(row, "praised") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0"));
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
        const QString time =
            TradingCalendar::timeOf(JsonField::integer(row, "created")).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        const QString answered = field(row, "reply_to");
        list.append({{QStringLiteral("comment_id"), field(row, "cid")},
                     {QStringLiteral("pid"), critiqueId},
                     {QStringLiteral("uid"), field(row, "user_id")},
                     {QStringLiteral("nickname"), field(row, "nickname")},
                     {QStringLiteral("headimgurl"), DevCatalogue::picture(m_server.webPort(), field(row, "avatar"))},
                     {QStringLiteral("content"), field(row, "content")},
                     {QStringLiteral("create_time"), time},
                     {QStringLiteral("comment_cnt"), field(row, "reply_count")},
                     {QStringLiteral("praise_cnt"), field(row, "praise_count")},
                     {QStringLiteral("haveZan"),
                      field(row, "praised") == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")},
                     {QStringLiteral("reply_comment_id"), answered.isEmpty() ? QStringLiteral("0") : answered},
                     {QStringLiteral("replyNickname"), field(row, "answered_nickname")}});
    }
    return list;
}
