#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DevWorld;

// The people of the development world and who follows whom.
namespace DevPeople {

// A user of the world.
struct Person {
    QString id;
    QString nickname;
    // A path of the web port.
    QString avatar;
    QString sign;
    QString sex;
    QString level;
    // The trading day the user's portfolio was bought on; none for a user without one.
    QDate portfolioStart;
};

// Nothing for a user the world does not hold.
std::optional<Person> person(const DevWorld &world, const QString &userId);
// The experts, and the users the world suggests to a newcomer, in the order of their ids.
QList<Person> experts(const DevWorld &world);
QList<Person> suggested(const DevWorld &world);
// A fund of a user's portfolio: the money it was bought with on the portfolio's first day, in cents, with the fund's
// name, money type and fee.
struct Holding {
    QString code;
    QString name;
    qint64 amount = 0;
    QString moneyType;
    QString feeRate;
};
// The user's holdings in their order.
QList<Holding> portfolio(const DevWorld &world, const QString &userId);

// 0 none, 2 the viewer follows the user, 3 they follow each other.
int relation(const DevWorld &world, const QString &viewer, const QString &user);
// Applied once: following twice changes nothing.
void follow(DevWorld &world, const QString &viewer, const QString &user, bool on);
// Follows every one of `users`, or, when one cannot be kept, none.
void follow(DevWorld &world, const QString &viewer, const QStringList &users);
bool exists(const DevWorld &world, const QString &userId);
// What a user's page counts, each from the world's rows, so that it equals the list it counts.
struct Counts {
    int posts = 0;
    int fans = 0;
    int follows = 0;
};
// Nothing for a user the world does not hold.
std::optional<Counts> counts(const DevWorld &world, const QString &userId);
// The users `owner` follows, or their fans, newest first.
QList<Person> related(const DevWorld &world, const QString &owner, bool fans);

} // namespace DevPeople
