/*
 * Reads and changes the follows table and derives from it how two users stand to each other and
 * what their pages count. A follow is one directed row, follower to followee, so a mutual follow
 * takes two rows.
 */
#include "devserver/DevPeople.h"

#include "devserver/DevWorld.h"

// The result is seen from the viewer's side: if the user follows the viewer but not the reverse,
// it is 0, the same as for strangers. A signed-out viewer, given as an empty id, also gets 0.
int DevPeople::relation(const DevWorld &world, const QString &viewer, const QString &user) {
    const auto follows = [&world](const QString &from, const QString &to) {
        return !world.text(QStringLiteral("SELECT 1 FROM follows WHERE follower = ? AND followee = ?"), {from, to})
                    .isNull();
    };
    if (viewer.isEmpty() || !follows(viewer, user))
        return 0;
    return follows(user, viewer) ? 3 : 2;
}

void DevPeople::follow(DevWorld &world, const QString &viewer, const QString &user, bool on) {
    if (on)
        world.exec(QStringLiteral("INSERT OR IGNORE INTO follows(follower, followee) VALUES (?, ?)"), {viewer, user});
    else
        world.exec(QStringLiteral("DELETE FROM follows WHERE follower = ? AND followee = ?"), {viewer, user});
}

bool DevPeople::exists(const DevWorld &world, const QString &userId) {
    return !userId.isEmpty() && !world.text(QStringLiteral("SELECT id FROM users WHERE id = ?"), {userId}).isNull();
}

// Adds live rows to the base figures in users, which follow leaves untouched: a base of 120 fans
// and one follower row give "121". Removed posts are not counted. An unknown user gives an empty
// object.
QJsonObject DevPeople::counts(const DevWorld &world, const QString &userId) {
    const QJsonObject person = world.row(
        QStringLiteral("SELECT published + (SELECT count(*) FROM feeds WHERE user_id = users.id AND NOT deleted) AS "
                       "posts, fans + (SELECT count(*) FROM follows WHERE followee = users.id) AS fans, follows + "
                       "(SELECT count(*) FROM follows WHERE follower = users.id) AS follows FROM users WHERE id = ?"),
        {userId});
    if (person.isEmpty())
        return person;
    const auto count = [&person](const char *key) {
        return QString::number(qint64(person.value(QLatin1String(key)).toDouble()));
    };
    return {{QStringLiteral("publicCnt"), count("posts")},
            {QStringLiteral("fansCnt"), count("fans")},
            {QStringLiteral("followCnt"), count("follows")}};
}
