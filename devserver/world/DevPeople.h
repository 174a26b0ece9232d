#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class DevWorld;

// The people of the development world and who follows whom.
namespace DevPeople {

// The user's row: "id", "nickname", "avatar" (a path of the web port), "sign", "sex", "level", "total_rate",
// "month_rate", "hs300_rate"; empty for a user the world does not hold.
QJsonObject person(const DevWorld &world, const QString &userId);
// The experts, and the users the world suggests to a newcomer, each as person() has them, in the order of their ids.
QList<QJsonObject> experts(const DevWorld &world);
QList<QJsonObject> suggested(const DevWorld &world);
// The funds the user's page shows them holding, in their order: "code", "amount", "last_profit" and the fund's
// "name", "money_type" and "fee_rate".
QList<QJsonObject> portfolio(const DevWorld &world, const QString &userId);

// 0 none, 2 the viewer follows the user, 3 they follow each other.
int relation(const DevWorld &world, const QString &viewer, const QString &user);
// Applied once: following twice changes nothing.
void follow(DevWorld &world, const QString &viewer, const QString &user, bool on);
// Follows every one of `users`, or, when one cannot be kept, none.
void follow(DevWorld &world, const QString &viewer, const QStringList &users);
bool exists(const DevWorld &world, const QString &userId);
// What a user's page counts, as text: "publicCnt" posts, "fansCnt" fans and "followCnt" follows, each counted from
// the world's rows, so that it equals the list it counts; empty for a user the world does not hold.
QJsonObject counts(const DevWorld &world, const QString &userId);
// The users `owner` follows, or their fans, newest first: each with its id, nickname, avatar path ("avatar"),
// level and total rate ("total_rate").
QList<QJsonObject> related(const DevWorld &world, const QString &owner, bool fans);

} // namespace DevPeople
