/*
 * Reads the messages kept for a user and works out the notices of what others did. Messages are
 * rows of their own, while notices are gathered on each call from comments, praises, follows and
 * questions. Nothing is stored for a notice, so it disappears once the praise is withdrawn or the
 * post deleted.
 */
#include "devserver/world/DevMessages.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

using JsonField::field;

namespace {

// Each kind of notice, about the user ?1, and the doer's nickname.
constexpr char Notices[] = R"(
SELECT notices.*, users.nickname FROM (
SELECT comments.user_id AS actor, '评论了你的动态' AS what, comments.created AS time, comments.content AS text,
    feeds.fid AS post, feeds.user_id AS author
    FROM comments JOIN feeds ON feeds.fid = comments.target
    WHERE feeds.user_id = ?1 AND comments.user_id <> ?1 AND NOT feeds.deleted
UNION ALL
SELECT replies.user_id, '回复了你的评论', replies.created, replies.content, feeds.fid, feeds.user_id
    FROM comments AS replies JOIN comments AS mine
        ON (replies.target = CAST(mine.cid AS TEXT) OR replies.reply_to = CAST(mine.cid AS TEXT))
    JOIN feeds ON feeds.fid = mine.target
    WHERE mine.user_id = ?1 AND replies.user_id <> ?1 AND NOT feeds.deleted
UNION ALL
SELECT praises.user_id, '赞了你的动态', praises.created, '', feeds.fid, feeds.user_id
    FROM praises JOIN feeds ON feeds.fid = praises.item
    WHERE feeds.user_id = ?1 AND praises.user_id <> ?1 AND NOT feeds.deleted
UNION ALL
SELECT praises.user_id, '赞了你的评论', praises.created, '', feeds.fid, feeds.user_id
    FROM praises JOIN comments AS mine ON CAST(mine.cid AS TEXT) = praises.item
    JOIN feeds ON feeds.fid = mine.target
    WHERE mine.user_id = ?1 AND praises.user_id <> ?1 AND NOT feeds.deleted
UNION ALL
SELECT follower, '关注了你', created, '', '', '' FROM follows WHERE followee = ?1
UNION ALL
SELECT asker, '向你提问', created, text, '', '' FROM questions WHERE asked = ?1 AND asker <> ?1
) AS notices JOIN users ON users.id = notices.actor ORDER BY time DESC
)";

} // namespace

QList<DevMessages::Message> DevMessages::messages(const DevWorld &world, const QString &userId,
                                                  const std::optional<QString> &type) {
    // No type means every type, while an empty string is still a type to match. The order is by id
    // because the time is kept as the seed wrote it.
    const QList<QJsonObject> rows =
        type ? world.rows("SELECT content, time, type, read FROM messages WHERE user_id = ? AND type = ? "
                          "ORDER BY id",
                          {userId, *type})
             : world.rows("SELECT content, time, type, read FROM messages WHERE user_id = ? ORDER BY id", {userId});
    QList<Message> messages;
    messages.reserve(rows.size());
    for (const QJsonObject &row : rows)
        messages.append(
            {field(row, "content"), field(row, "time"), field(row, "type"), JsonField::integer(row, "read") != 0});
    return messages;
}

QList<DevMessages::Notice> DevMessages::notices(const DevWorld &world, const QString &userId) {
    // Every branch refers to ?1, so the user is bound once. The column names read below come from
    // the first SELECT of the union; the other branches match it by place and put '' where they
    // have no text or post. A comment on the user's post that also replies to their comment there
    // fits two branches and gives two notices.
    const QList<QJsonObject> rows = world.rows(Notices, {userId});
    QList<Notice> notices;
    notices.reserve(rows.size());
    for (const QJsonObject &row : rows)
        notices.append({field(row, "actor"), field(row, "nickname"), field(row, "what"),
                        JsonField::integer(row, "time"), field(row, "text"), field(row, "post"), field(row, "author")});
    return notices;
}
