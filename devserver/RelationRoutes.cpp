/*
 * Answers the requests about who follows whom, the suggested and featured people and the viewer's
 * messages. The follow and fan lists are put together per request: rows of the world's `follows`
 * table first, then the fixed `People`, then `page` cuts out the part asked for. `People` also
 * decides which ids a batch follow may name, and its order fixes relation codes and suggestions.
 * Handlers that need a signed-in viewer ask `DevAccounts` before they read or write anything for
 * that viewer.
 */
#include "devserver/RelationRoutes.h"

#include "devserver/DevAccounts.h"
#include "devserver/DevCatalogue.h"
#include "devserver/DevPeople.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

namespace {

// Rates stay text because they are sent exactly as written. The null `earnRate` of 30003 goes out
// as an empty JSON string, not as JSON null.
struct Person {
    QString id;
    QString nickname;
    QString earnRate;
};

// Order matters here: the position picks the relation code in `row`, and positions 4 to 7 are the
// suggestions of account/GetDefaultFollow. Moving an entry changes both replies, and fewer than
// eight entries would break the second.
const QList<Person> People = {
    {QStringLiteral("30001"), QStringLiteral("青屿慢投"), QStringLiteral("8.5")},
    {QStringLiteral("30002"), QStringLiteral("明湾老周"), QStringLiteral("-3.214")},
    {QStringLiteral("30003"), QStringLiteral("禾丰定投派"), QString()},
    {QStringLiteral("30004"), QStringLiteral("星桥小鹿"), QStringLiteral("126.7")},
    {QStringLiteral("30005"), QStringLiteral("松间理财君"), QStringLiteral("12")},
    {QStringLiteral("30006"), QStringLiteral("澄岚观潮"), QStringLiteral("0.4")},
    {QStringLiteral("30007"), QStringLiteral("远帆小舟"), QStringLiteral("-0.5")},
    {QStringLiteral("30008"), QStringLiteral("云栖稳稳"), QStringLiteral("35.05")},
    {QStringLiteral("30009"), QStringLiteral("溪南定投"), QStringLiteral("2.3")},
    {QStringLiteral("30010"), QStringLiteral("石桥老林"), QStringLiteral("7.77")},
    {QStringLiteral("30011"), QStringLiteral("半山基民"), QStringLiteral("-12.1")},
    {QStringLiteral("30012"), QStringLiteral("北岸小满"), QStringLiteral("3")},
};

// Relation codes in list order: every code, one out of range, one missing (null) and one absent key.
const QList<QJsonValue> Relations = {QStringLiteral("0"),
                                     QStringLiteral("1"),
                                     QStringLiteral("2"),
                                     QStringLiteral("3"),
                                     QStringLiteral("5"),
                                     QJsonValue(QJsonValue::Null),
                                     QJsonValue(QJsonValue::Undefined)};

// Built anew for each reply from the server's current web port; everyone who goes through here
// gets the same picture.
QString avatar(const DevServer &server) {
    return QStringLiteral("http://127.0.0.1:%1/img/avatar.png").arg(server.webPort());
}

// `index` picks the relation code and wraps after seven: index 5 gives null, 6 leaves the key out,
// 7 starts again at "0", and the last of the twelve, index 11, gets "5".
QJsonObject row(const DevServer &server, const Person &person, int index) {
    QJsonObject object{{QStringLiteral("user_id"), person.id},
                       {QStringLiteral("nickname"), person.nickname},
                       {QStringLiteral("headimgurl"), avatar(server)},
                       {QStringLiteral("level"), QStringLiteral("1")},
                       {QStringLiteral("earn_rate"), person.earnRate}};
    const QJsonValue relation = Relations.at(index % Relations.size());
    // Null is not undefined, so it passes this test and is sent as JSON null; only the undefined
    // entry leaves the object without `is_follow`.
    if (!relation.isUndefined())
        object.insert(QStringLiteral("is_follow"), relation);
    return object;
}

// One page of `all`; page sizes outside 1 to 50 are refused.
DevServer::Reply page(const DevServer::Request &request, const QJsonArray &all) {
    // toInt gives 0 for a missing or non-numeric parameter, so such a request ends in the refusal
    // below and gets no default page.
    const int page = request.params.value(QStringLiteral("page")).toInt();
    const int size = request.params.value(QStringLiteral("pageSize")).toInt();
    if (page < 1 || size < 1 || size > 50)
        return DevServer::Reply::failure(QStringLiteral("-3"), QStringLiteral("分页参数错误"));
    QJsonArray items;
    // The end is capped at the list's size, so a page past the end succeeds with an empty array.
    // With 12 rows and a size of 10, page 2 covers indexes 10 and 11, and page 3 starts at 20 and
    // adds nothing.
    for (int i = (page - 1) * size; i < qMin<int>(int(all.size()), page * size); ++i)
        items.append(all.at(i));
    return DevServer::Reply::success(items);
}

// The viewer's messages of one type ("0" for all), newest first, as the world keeps them.
QJsonArray messages(const DevWorld &world, const QString &userId, const QString &type) {
    QJsonArray all;
    // The type is bound twice because each question mark takes its own value: once to test for
    // "0", which lets every type through, and once to match the column.
    const QList<QJsonObject> rows =
        world.rows(QStringLiteral("SELECT * FROM messages WHERE user_id = ? AND (? = '0' OR type = ?) ORDER BY id"),
                   {userId, type, type});
    // The columns `time` and `read` are renamed for the reply, and the numeric read mark becomes
    // the text "1" or "0".
    for (const QJsonObject &message : rows)
        all.append(
            QJsonObject{{QStringLiteral("content"), message.value(QLatin1String("content"))},
                        {QStringLiteral("create_time"), message.value(QLatin1String("time"))},
                        {QStringLiteral("type"), message.value(QLatin1String("type"))},
                        {QStringLiteral("read_status"),
                         message.value(QLatin1String("read")).toInt() ? QStringLiteral("1") : QStringLiteral("0")}});
    return all;
}

// The featured experts: every relation code, a sale among the latest trades, and the first development account.
QJsonArray experts(const DevServer &server) {
    struct Expert {
        QString id, nickname, follow, total, month, fund, code, amount, amountType;
    };
    // These relation codes are fixed for this reply and don't follow `Relations`: 30002 has "3"
    // here but "1" in the follow lists. 20001 is not in `People`, so Relate/Follows refuses that
    // id.
    const QList<Expert> list = {{QStringLiteral("30001"), QStringLiteral("青屿慢投"), QStringLiteral("0"),
                                 QStringLiteral("38.62"), QStringLiteral("4.10"), QStringLiteral("澄岚成长&价值混合"),
                                 QStringLiteral("000001"), QStringLiteral("12345.6"), QStringLiteral("1")},
                                {QStringLiteral("30002"), QStringLiteral("明湾老周"), QStringLiteral("3"),
                                 QStringLiteral("21.05"), QStringLiteral("-1.30"), QStringLiteral("青屿稳健增利债券A"),
                                 QStringLiteral("000002"), QStringLiteral("5000"), QStringLiteral("2")},
                                {QStringLiteral("30003"), QStringLiteral("禾丰定投派"), QStringLiteral("1"),
                                 QStringLiteral("9.80"), QStringLiteral("0.00"), QStringLiteral("明湾现金宝货币A"),
                                 QStringLiteral("000003"), QStringLiteral("800"), QStringLiteral("1")},
                                {QStringLiteral("20001"), QStringLiteral("定投小白"), QStringLiteral("0"),
                                 QStringLiteral("3.33"), QStringLiteral("0.50"), QStringLiteral("远帆科技&创新股票"),
                                 QStringLiteral("000004"), QStringLiteral("1000"), QStringLiteral("1")}};
    QJsonArray all;
    // Each entry's last trade is dated one day (86400 seconds) before the previous one, counted
    // from a fixed moment, so the reply does not change with the clock. The third entry, i = 2,
    // gets 1765271100.
    for (int i = 0; i < list.size(); ++i) {
        const Expert &expert = list.at(i);
        all.append(
            QJsonObject{{QStringLiteral("user_id"), expert.id},
                        {QStringLiteral("nickname"), expert.nickname},
                        {QStringLiteral("headimgurl"), avatar(server)},
                        {QStringLiteral("is_follow"), expert.follow},
                        {QStringLiteral("total_profit_rate"), expert.total},
                        {QStringLiteral("month_rise_rate"), expert.month},
                        {QStringLiteral("last_op"),
                         QJsonObject{{QStringLiteral("fund_name"), expert.fund},
                                     {QStringLiteral("fund_code"), expert.code},
                                     {QStringLiteral("amount"), expert.amount},
                                     {QStringLiteral("amount_type"), expert.amountType},
                                     {QStringLiteral("fund_money_type"), QStringLiteral("0")},
                                     {QStringLiteral("create_date"), QString::number(1765443900 - i * 86400)}}}});
    }
    return all;
}

} // namespace

// The handlers hold the server and its world by reference, so both must outlive the routes;
// `accounts` is held through a copied shared pointer.
void installRelationRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts) {
    // The viewer's own lists and another user's: twelve people, with the viewer among another user's fans.
    // Follows made in the world come first, newest first, unless the invented rows already list the person.
    const QStringList lists{QStringLiteral("relate/followlist"), QStringLiteral("relate/tafollowlist"),
                            QStringLiteral("relate/fanslist"), QStringLiteral("relate/tafanslist")};
    for (const QString &path : lists) {
        // Both flags come from the path's spelling: "relate/tafanslist" sets both,
        // "relate/followlist" neither. A path added to the list must keep this pattern. The
        // handler copies the flags, since they end with each turn of the loop.
        const bool other = path.contains(QLatin1String("/ta"));
        const bool fans = path.contains(QLatin1String("fans"));
        server.route(path, [&server, accounts, other, fans](const DevServer::Request &request) {
            if (!accounts->authorised(request))
                return DevAccounts::notSignedIn();
            // Only an empty id is refused. An id without any follows in the table still gets the
            // fixed rows.
            if (other && request.params.value(QStringLiteral("tuserId")).isEmpty())
                return DevServer::Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
            const QString viewer = request.params.value(QStringLiteral("userId"));
            // `owner` is the person whose list is read, `viewer` the one asking. They differ only
            // on the other-user paths, and the relation codes of table rows are worked out for the
            // viewer.
            const QString owner = other ? request.params.value(QStringLiteral("tuserId")) : viewer;
            QJsonArray all;
            // The join takes the other end of each follow: a fans list matches the owner as
            // followee and loads the followers, a follow list does the reverse. The descending
            // rowid puts later insertions first.
            const QString sql =
                fans
                    ? QStringLiteral("SELECT users.* FROM follows JOIN users ON users.id = follower WHERE followee = ? "
                                     "ORDER BY follows.rowid DESC")
                    : QStringLiteral("SELECT users.* FROM follows JOIN users ON users.id = followee WHERE follower = ? "
                                     "ORDER BY follows.rowid DESC");
            for (const QJsonObject &person : server.world().rows(sql, {owner})) {
                const QString id = person.value(QLatin1String("id")).toString();
                // People in the fixed list are added below anyway and would otherwise appear
                // twice. A follow of 30005 therefore leaves that person once, at the fixed place
                // and with the fixed relation code.
                if (std::any_of(People.begin(), People.end(), [&id](const Person &known) { return known.id == id; }))
                    continue;
                all.append(QJsonObject{
                    {QStringLiteral("user_id"), id},
                    {QStringLiteral("nickname"), person.value(QLatin1String("nickname"))},
                    {QStringLiteral("headimgurl"),
                     DevCatalogue::picture(server.webPort(), person.value(QLatin1String("avatar")).toString())},
                    {QStringLiteral("level"), person.value(QLatin1String("level"))},
                    {QStringLiteral("earn_rate"), person.value(QLatin1String("total_rate"))},
                    {QStringLiteral("is_follow"), QString::number(DevPeople::relation(server.world(), viewer, id))}});
            }
            // The index is the position in `People`, not in `all`, so table rows in front do not
            // shift the relation codes.
            for (int i = 0; i < People.size(); ++i)
                all.append(row(server, People.at(i), i));
            if (other) {
                // Both lists of another user get this row, since only `other` is tested. Index 0
                // gives it the relation code "0".
                QJsonObject self = row(
                    server,
                    {request.params.value(QStringLiteral("userId")), QStringLiteral("我自己"), QStringLiteral("1")}, 0);
                // Second place, whatever comes first. The rows of `People` are already in the
                // array, so index 1 is within its bounds.
                all.insert(1, self);
            }
            // Paging comes last so that the table rows and the viewer's own row count too: with no
            // table rows, another user's list has 13 entries, and page 2 at size 10 holds three.
            return page(request, all);
        });
    }

    // Four of the community, as their pages show them.
    server.route(QStringLiteral("account/GetDefaultFollow"), [&server](const DevServer::Request &) {
        QJsonArray users;
        // Positions 4 to 7, that is 30005 to 30008.
        for (int i = 4; i < 8; ++i) {
            const QString id = People.at(i).id;
            // Nickname and signature are read from the world rather than from `People`, so a
            // change stored there shows in the next reply.
            const QJsonObject person =
                server.world().row(QStringLiteral("SELECT nickname, sign FROM users WHERE id = ?"), {id});
            // The counts object is the base, and the person's fields are added to it.
            QJsonObject user = DevPeople::counts(server.world(), id);
            user.insert(QStringLiteral("userId"), id);
            user.insert(QStringLiteral("nickname"), person.value(QLatin1String("nickname")));
            user.insert(QStringLiteral("headimgurl"), avatar(server));
            user.insert(QStringLiteral("person_sign"), person.value(QLatin1String("sign")));
            users.append(user);
        }
        return DevServer::Reply::success(users);
    });

    DevWorld &world = server.world();
    server.route(QStringLiteral("Relate/Follows"), [&world, accounts](const DevServer::Request &request) {
        if (request.method != QLatin1String("POST"))
            return DevServer::Reply::failure(QStringLiteral("-2"), QStringLiteral("请求方式错误"));
        if (!accounts->authorised(request))
            return DevAccounts::notSignedIn();
        // Empty parts are dropped, so "30001,,30002," names two people. Spaces are not trimmed,
        // and an empty list passes both loops and succeeds without following anyone.
        const QStringList ids =
            request.params.value(QStringLiteral("fuserIds")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // All ids are checked before the first follow is written, so one unknown id refuses the
        // whole request and leaves the world unchanged.
        for (const QString &id : ids) {
            if (std::none_of(People.begin(), People.end(), [&id](const Person &person) { return person.id == id; }))
                return DevServer::Reply::failure(QStringLiteral("-3"), QStringLiteral("用户不存在"));
        }
        for (const QString &id : ids)
            DevPeople::follow(world, request.params.value(QStringLiteral("userId")), id, true);
        return DevServer::Reply::success(QJsonObject{}, QStringLiteral("关注成功"));
    });

    // Readable signed out; a reader who names a viewer must be that viewer.
    server.route(QStringLiteral("Account/FundDaren"), [&server, accounts](const DevServer::Request &request) {
        // Without a `userId` the sign-in test is skipped; the reply is the same for every reader.
        if (!request.params.value(QStringLiteral("userId")).isEmpty() && !accounts->authorised(request))
            return DevAccounts::notSignedIn();
        return DevServer::Reply::success(experts(server));
    });

    server.route(QStringLiteral("message/list"), [&world, accounts](const DevServer::Request &request) {
        if (!accounts->authorised(request))
            return DevAccounts::notSignedIn();
        // The messages are filtered by type before paging, so page numbers count only messages of
        // the requested type.
        return page(request, messages(world, request.params.value(QStringLiteral("userId")),
                                      request.params.value(QStringLiteral("type"))));
    });
}
