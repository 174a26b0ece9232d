/*
 * Writes, removes and lists the posts kept in the world. Every reading method passes its own
 * condition to shown, which alone builds the query, leaves out removed posts, adds up the counts
 * and shapes the JSON. Removal marks the row instead of deleting it, so a removed post disappears
 * from lists and detail while its number stays taken.
 */
#include "devserver/DevFeeds.h"

#include "devserver/DevCatalogue.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"

QString DevFeeds::publish(const QString &userId, const QString &title, const QString &content, const QString &type,
                          const QString &fundCode) {
    // The cast compares ids as numbers; as text, "99999" would rank above "100000". In an empty
    // table IdBase stands in, so the first post becomes 100001 and isUsersOwn accepts it. Removed
    // rows still count, which keeps their ids from being given out again.
    const QString fid =
        m_world.text(QStringLiteral("SELECT coalesce(max(CAST(fid AS INTEGER)), ?) + 1 FROM feeds"), {IdBase});
    // An empty type is stored as "0", and type "16" is the one that gets a picture.
    m_world.exec(QStringLiteral("INSERT INTO feeds(fid, user_id, created, title, content, type, picture, fund_code) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                 {fid, userId, m_world.now(), title, content, type.isEmpty() ? QStringLiteral("0") : type,
                  type == QLatin1String("16") ? QStringLiteral("img/photo.png") : QString(), fundCode});
    return fid;
}

DevFeeds::Removal DevFeeds::remove(const QString &userId, const QString &fid) {
    const QString author =
        m_world.text(QStringLiteral("SELECT user_id FROM feeds WHERE fid = ? AND NOT deleted"), {fid});
    // A post already removed is filtered out by the query, so removing it a second time answers
    // Unknown, even to its author.
    if (author.isNull())
        return Removal::Unknown;
    if (author != userId)
        return Removal::NotOwn;
    m_world.exec(QStringLiteral("UPDATE feeds SET deleted = 1 WHERE fid = ?"), {fid});
    return Removal::Removed;
}

QList<QJsonObject> DevFeeds::timeline(const QString &userId) const {
    return shown(
        QStringLiteral("feeds.user_id = ? OR feeds.user_id IN (SELECT followee FROM follows WHERE follower = ?)"),
        {userId, userId});
}

// With titledOnly, a post whose title is NULL is left out as well as one with an empty title,
// because NULL <> '' is not true in SQL.
QList<QJsonObject> DevFeeds::byAuthor(const QString &userId, bool titledOnly) const {
    return shown(titledOnly ? QStringLiteral("feeds.user_id = ? AND feeds.title <> ''")
                            : QStringLiteral("feeds.user_id = ?"),
                 {userId});
}

QList<QJsonObject> DevFeeds::byFund(const QString &fundCode) const {
    return shown(QStringLiteral("feeds.fund_code = ?"), {fundCode});
}

QJsonObject DevFeeds::detail(const QString &fid) const {
    const QList<QJsonObject> found = shown(QStringLiteral("feeds.fid = ?"), {fid});
    return found.isEmpty() ? QJsonObject() : found.first();
}

// The condition is pasted into the SQL as it stands, so it must be fixed text, with anything from
// a request passed in values. The brackets around %1 matter: without them the OR in timeline would
// let removed posts of followed users through. The counts add stored base figures to the rows
// users created. Posts made in the same second are ordered by id, so 100002 comes before 100001.
QList<QJsonObject> DevFeeds::shown(const QString &where, const QVariantList &values) const {
    QList<QJsonObject> list;
    const QList<QJsonObject> rows = m_world.rows(
        QStringLiteral(
            "SELECT feeds.*, users.nickname, users.avatar, feeds.praises + (SELECT count(*) FROM feed_praises "
            "WHERE fid = feeds.fid) AS praise_count, feeds.comments + (SELECT count(*) FROM comments WHERE "
            "target = 'feed:' || feeds.fid) AS comment_count FROM feeds JOIN users ON users.id = feeds.user_id WHERE "
            "NOT "
            "feeds.deleted AND (%1) ORDER BY feeds.created DESC, CAST(feeds.fid AS INTEGER) DESC")
            .arg(where),
        values);
    for (const QJsonObject &row : rows) {
        const auto text = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
        // The small and the large image share this one address.
        const QString picture = DevCatalogue::picture(m_server.webPort(), text("picture"));
        list.append(QJsonObject{
            {QStringLiteral("fid"), text("fid")},
            {QStringLiteral("user_id"), text("user_id")},
            {QStringLiteral("nickname"), text("nickname")},
            {QStringLiteral("headimgurl"), DevCatalogue::picture(m_server.webPort(), text("avatar"))},
            {QStringLiteral("create_time"), QString::number(qint64(row.value(QLatin1String("created")).toDouble()))},
            {QStringLiteral("praise_cnt"), QString::number(row.value(QLatin1String("praise_count")).toInt())},
            {QStringLiteral("is_praise"), QStringLiteral("0")},
            {QStringLiteral("comment_cnt"), QString::number(row.value(QLatin1String("comment_count")).toInt())},
            {QStringLiteral("relay_cnt"), QStringLiteral("0")},
            {QStringLiteral("type"), text("type")},
            {QStringLiteral("title"), text("title")},
            {QStringLiteral("content"), text("content")},
            {QStringLiteral("index_img_min"), picture},
            {QStringLiteral("index_img_big"), picture}});
    }
    return list;
}
