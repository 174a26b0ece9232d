#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

class DevWorld;

// Who follows whom in the development world.
namespace DevPeople {

// 0 none, 2 the viewer follows the user, 3 they follow each other.
int relation(const DevWorld &world, const QString &viewer, const QString &user);
// Applied once: following twice changes nothing.
void follow(DevWorld &world, const QString &viewer, const QString &user, bool on);
bool exists(const DevWorld &world, const QString &userId);
// What a user's page counts, as text: "publicCnt" posts, "fansCnt" fans and "followCnt" follows, each counted from
// the world's rows, so that it equals the list it counts; empty for a user the world does not hold.
QJsonObject counts(const DevWorld &world, const QString &userId);
// The users `owner` follows, or their fans, newest first: each with its id, nickname, avatar path ("avatar"),
// level and total rate ("total_rate").
QList<QJsonObject> related(const DevWorld &world, const QString &owner, bool fans);

} // namespace DevPeople
