/*
 * Reads users, their portfolios and their follows out of the world's database and writes follows
 * back. Rows that hold users go through personOf(), so lists and single lookups fill the same
 * fields. Nothing is remembered between calls: each one queries the DevWorld it is given. counts()
 * and related() join follows to users in the same way, which keeps a count equal to its list.
 */
#include "devserver/world/DevPeople.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

using JsonField::field;

namespace {

// The values stand in the order of Person's fields, which the braces rely on. Text that is no ISO
// date gives an invalid QDate, the mark of a user without a portfolio.
DevPeople::Person personOf(const QJsonObject &row) {
    return {field(row, "id"),
            field(row, "nickname"),
            field(row, "avatar"),
            field(row, "sign"),
            field(row, "sex"),
            field(row, "level"),
            QDate::fromString(field(row, "portfolio_start"), Qt::ISODate)};
}

QList<DevPeople::Person> peopleOf(const QList<QJsonObject> &rows) {
    QList<DevPeople::Person> people;
    people.reserve(rows.size());
    for (const QJsonObject &row : rows)
        people.append(personOf(row));
    return people;
}

} // namespace

std::optional<DevPeople::Person> DevPeople::person(const DevWorld &world, const QString &userId) {
    const QJsonObject row = world.row("SELECT * FROM users WHERE id = ?", {userId});
    return row.isEmpty() ? std::nullopt : std::optional(personOf(row));
}

// The ids are compared as numbers, since as text "10" would come before "9".
QList<DevPeople::Person> DevPeople::experts(const DevWorld &world) {
    return peopleOf(world.rows("SELECT * FROM users WHERE expert ORDER BY CAST(id AS INTEGER)"));
}

QList<DevPeople::Person> DevPeople::suggested(const DevWorld &world) {
    return peopleOf(world.rows("SELECT * FROM users WHERE suggested ORDER BY CAST(id AS INTEGER)"));
}

// The inner join leaves out a holding whose code has no row in funds.
QList<DevPeople::Holding> DevPeople::portfolio(const DevWorld &world, const QString &userId) {
    const QList<QJsonObject> rows =
        world.rows("SELECT portfolios.code, portfolios.amount, funds.name, funds.money_type, "
                   "funds.fee_rate FROM portfolios JOIN funds ON funds.code = portfolios.code WHERE "
                   "user_id = ? ORDER BY portfolios.seq",
                   {userId});
    QList<Holding> holdings;
    holdings.reserve(rows.size());
    for (const QJsonObject &row : rows)
        holdings.append({field(row, "code"), field(row, "name"), DevMoney::hundredths(field(row, "amount")),
                         field(row, "money_type"), field(row, "fee_rate")});
    return holdings;
}

// A follow by `user` alone counts as 0: with only 9 following 7, the relation of viewer 7 to 9 is
// 0 and that of viewer 9 to 7 is 2.
int DevPeople::relation(const DevWorld &world, const QString &viewer, const QString &user) {
    const auto follows = [&world](const QString &from, const QString &to) {
        return !world.text("SELECT 1 FROM follows WHERE follower = ? AND followee = ?", {from, to}).isNull();
    };
    if (viewer.isEmpty() || !follows(viewer, user))
        return 0;
    return follows(user, viewer) ? 3 : 2;
}

// A repeated follow is ignored rather than rewritten, so the row keeps its first `created` and its
// place in related(). After an unfollow, a new follow is a new row with the present time.
void DevPeople::follow(DevWorld &world, const QString &viewer, const QString &user, bool on) {
    if (on)
        world.exec("INSERT OR IGNORE INTO follows(follower, followee, created) VALUES (?, ?, ?)",
                   {viewer, user, world.now()});
    else
        world.exec("DELETE FROM follows WHERE follower = ? AND followee = ?", {viewer, user});
}

void DevPeople::follow(DevWorld &world, const QString &viewer, const QStringList &users) {
    world.transaction([&] {
        for (const QString &user : users)
            follow(world, viewer, user, true);
    });
}

bool DevPeople::exists(const DevWorld &world, const QString &userId) {
    return !userId.isEmpty() && !world.text("SELECT id FROM users WHERE id = ?", {userId}).isNull();
}

std::optional<DevPeople::Counts> DevPeople::counts(const DevWorld &world, const QString &userId) {
    // A user without a row in user_post_counts has 0 posts through coalesce(). The joins skip
    // follows whose other side is not in users.
    const QJsonObject person = world.row(

        "SELECT coalesce((SELECT posts FROM user_post_counts WHERE user_id = users.id), 0) AS posts, (SELECT "
        "count(*) FROM follows JOIN users AS fan ON fan.id = follower WHERE followee = users.id) AS "
        "fans, (SELECT count(*) FROM follows JOIN users AS followed ON followed.id = followee WHERE "
        "follower = users.id) AS follows FROM users WHERE id = ?",
        {userId});
    if (person.isEmpty())
        return std::nullopt;
    return Counts{int(JsonField::integer(person, "posts")), int(JsonField::integer(person, "fans")),
                  int(JsonField::integer(person, "follows"))};
}

QList<DevPeople::Person> DevPeople::related(const DevWorld &world, const QString &owner, bool fans) {
    // Follows kept at the same clock reading, as when a list is followed at once, are told apart
    // by rowid: the one inserted last comes first.
    return peopleOf(world.rows(
        fans ? Sql("SELECT users.* FROM follows JOIN users ON users.id = follower WHERE followee = ? ORDER BY "
                   "follows.created DESC, follows.rowid DESC")
             : Sql("SELECT users.* FROM follows JOIN users ON users.id = followee WHERE follower = ? ORDER BY "
                   "follows.created DESC, follows.rowid DESC"),
        {owner}));
}
