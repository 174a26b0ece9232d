/*
 * Keeps comments and replies in one table, where `target` holds the id of the post, critique or
 * comment being answered. New ones take their id from DevFeeds::nextId(). The lists all come from
 * of(), which reads one level of answers; ofFeed() calls it again for each comment to get the
 * replies, and rest() continues where ofFeed() cut them off.
 */
#include "devserver/world/DevComments.h"

#include "devserver/money/DevNumber.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QJsonObject>

using JsonField::field;

QString DevComments::add(const QString &userId, const QString &target, const QString &content, const QString &replyTo) {
    QString cid;
    // Drawing the id and using it are one transaction, so the two stand or fall together.
    m_world.transaction([&] {
        cid = DevFeeds::nextId(m_world);
        m_world.exec("INSERT INTO comments(cid, target, reply_to, user_id, created, content) VALUES "
                     "(?, ?, ?, ?, ?, ?)",
                     {cid.toLongLong(), target, replyTo, userId, m_world.now(), content});
    });
    return cid;
}

QString DevComments::authorOf(const QString &cid) const {
    // An id that is not a whole number gives null without a query, the same answer as for a
    // comment that does not exist.
    const std::optional<int> id = DevNumber::whole(cid);
    return id ? m_world.text("SELECT user_id FROM comments WHERE cid = ?", {*id}) : QString();
}

DevFeeds::Removal DevComments::remove(const QString &userId, const QString &cid) {
    const QString author = authorOf(cid);
    if (author.isNull())
        return DevFeeds::Removal::Unknown;
    if (author != userId)
        return DevFeeds::Removal::NotOwn;
    m_world.transaction([&] {
        // The id is sure to parse here, because authorOf() found a row by it. Replies go by
        // `target`, so in a critique's list those that merely name this one in `reply_to` stay,
        // with no nickname left to show for it.
        m_world.exec("DELETE FROM comments WHERE cid = ? OR target = ?", {*DevNumber::whole(cid), cid});
    });
    return DevFeeds::Removal::Removed;
}

QList<DevComments::Comment> DevComments::of(const QString &target, const QString &viewer) const {
    // `cid` is a number while `item` and `target` hold text, hence the casts. The viewer is bound
    // first because its placeholder comes first. Comments made at the same moment are ordered by
    // `cid`, which keeps the split between shown and remaining replies steady.
    const QList<QJsonObject> rows =
        m_world.rows("SELECT comments.*, users.nickname, users.avatar, (SELECT count(*) FROM praises WHERE item = "
                     "CAST(comments.cid AS TEXT)) AS praise_count, EXISTS (SELECT 1 FROM praises WHERE item = "
                     "CAST(comments.cid AS TEXT) AND user_id = ?) AS praised, (SELECT count(*) FROM comments AS "
                     "replies WHERE replies.target = CAST(comments.cid AS TEXT)) AS reply_count, (SELECT nickname "
                     "FROM comments AS answered JOIN users ON users.id = answered.user_id WHERE answered.cid = "
                     "comments.reply_to) AS answered_nickname FROM comments JOIN users ON users.id = "
                     "comments.user_id WHERE target = ? ORDER BY created, cid",
                     {viewer, target});
    QList<Comment> comments;
    comments.reserve(rows.size());
    for (const QJsonObject &row : rows)
        comments.append({field(row, "cid"), field(row, "user_id"), field(row, "nickname"), field(row, "avatar"),
                         field(row, "title"), field(row, "content"), JsonField::integer(row, "created"),
                         int(JsonField::integer(row, "reply_count")), int(JsonField::integer(row, "praise_count")),
                         JsonField::integer(row, "praised") == 1, field(row, "reply_to"),
                         field(row, "answered_nickname")});
    return comments;
}

QList<DevComments::Thread> DevComments::ofFeed(const QString &feedId, const QString &viewer) const {
    QList<Thread> threads;
    for (const Comment &comment : of(feedId, viewer))
        threads.append({comment, of(comment.cid, viewer).mid(0, RepliesShown)});
    return threads;
}

QList<DevComments::Comment> DevComments::rest(const QString &commentId) const {
    // No viewer is given, so these replies are not marked as praised for anyone.
    return of(commentId, QString()).mid(RepliesShown);
}

QList<DevComments::Comment> DevComments::ofCritique(const QString &critiqueId, const QString &viewer) const {
    return of(critiqueId, viewer);
}
