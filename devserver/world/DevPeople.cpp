#include "devserver/world/DevPeople.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

using JsonField::field;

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
        world.exec(QStringLiteral("INSERT OR IGNORE INTO follows(follower, followee, created) VALUES (?, ?, ?)"),
                   {viewer, user, world.now()});
    else
        world.exec(QStringLiteral("DELETE FROM follows WHERE follower = ? AND followee = ?"), {viewer, user});
}

bool DevPeople::exists(const DevWorld &world, const QString &userId) {
    return !userId.isEmpty() && !world.text(QStringLiteral("SELECT id FROM users WHERE id = ?"), {userId}).isNull();
}

QJsonObject DevPeople::counts(const DevWorld &world, const QString &userId) {
    const QJsonObject person = world.row(
        QStringLiteral("SELECT (SELECT count(*) FROM feeds WHERE user_id = users.id AND NOT deleted) AS posts, (SELECT "
                       "count(*) FROM follows JOIN users AS fan ON fan.id = follower WHERE followee = users.id) AS "
                       "fans, (SELECT count(*) FROM follows JOIN users AS followed ON followed.id = followee WHERE "
                       "follower = users.id) AS follows FROM users WHERE id = ?"),
        {userId});
    if (person.isEmpty())
        return person;
    return {{QStringLiteral("publicCnt"), field(person, "posts")},
            {QStringLiteral("fansCnt"), field(person, "fans")},
            {QStringLiteral("followCnt"), field(person, "follows")}};
}

QList<QJsonObject> DevPeople::related(const DevWorld &world, const QString &owner, bool fans) {
    return world.rows(fans ? QStringLiteral("SELECT users.* FROM follows JOIN users ON users.id = follower WHERE "
                                            "followee = ? ORDER BY follows.created DESC, follows.rowid DESC")
                           : QStringLiteral("SELECT users.* FROM follows JOIN users ON users.id = followee WHERE "
                                            "follower = ? ORDER BY follows.created DESC, follows.rowid DESC"),
                      {owner});
}
