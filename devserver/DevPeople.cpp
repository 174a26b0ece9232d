#include "devserver/DevPeople.h"

#include "devserver/DevWorld.h"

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
