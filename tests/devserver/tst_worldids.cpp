/*
 * Crawls the server's replies for ids and checks that each opens, then checks that order numbers
 * are not reused. The crawl signs in, sends each path the same parameter sets through ask(), lets
 * collect() walk the JSON and has opens() request each distinct id once. It relies on the sign-in
 * coming first, since ask() adds the stored user id and auth string to its requests. A scripted
 * reply with unknown ids runs through the same collect() and opens(). The numbering test uses
 * sessions of its own and two servers, one after the other, on one folder.
 */
#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

// Every id a reply shows must open on its own route: the check asks every path the server answers, as a signed-in
// user with the parameters the app sends, and opens each user, fund and programme the replies name. An order's
// number is never given twice.
// What loses the first or the latest row of a follow-buy's and of a programme order's table.
constexpr SqlPiece LoseRow = "DELETE FROM %1 WHERE rowid = (SELECT %2(rowid) FROM %1)";
// The first index is false for a follow-buy and true for a programme, the second is true for the
// latest row: "programme" with "max" reads Lose[1][1] and deletes the highest rowid of
// programme_plans.
constexpr Sql Lose[2][2] = {
    {sqlFormat<LoseRow, "follow_buys", "min">, sqlFormat<LoseRow, "follow_buys", "max">},
    {sqlFormat<LoseRow, "programme_plans", "min">, sqlFormat<LoseRow, "programme_plans", "max">}};

class tst_WorldIds : public QObject {
    Q_OBJECT

    enum class Kind { User, Fund, Programme };

    // `where` is the route followed by the keys down to the id, such as "scripted.list.user_id",
    // and serves only the failure messages. Array positions are not part of it.
    struct Found {
        Kind kind;
        QString id;
        QString where;
    };

    // A body that is not a JSON object gives an empty object, which holds no ids and does not
    // count as a success.
    static QJsonObject result(const DevServer::Reply &reply) { return QJsonDocument::fromJson(reply.body).object(); }

    // Both the HTTP status and the reply's own code must agree. The code has to be the string
    // "100", as toString() makes a JSON number an empty string.
    static bool succeeded(const DevServer::Reply &reply) {
        return reply.status == 200 && result(reply).value(QLatin1String("code")).toString() == QLatin1String("100");
    }

    // Keys that always hold one kind of id; "code" beside a fund's name is a fund's, or a programme's when the row
    // says it is of type "2" (a banner), and no id in other types.
    static std::optional<Kind> kindOf(const QString &key, const QJsonObject &holder) {
        // Keys are matched by exact case, so another spelling of the same id needs an entry of its
        // own.
        static const QHash<QString, Kind> kinds{{QStringLiteral("userId"), Kind::User},
                                                {QStringLiteral("user_id"), Kind::User},
                                                {QStringLiteral("uid"), Kind::User},
                                                {QStringLiteral("quser_id"), Kind::User},
                                                {QStringLiteral("auser_id"), Kind::User},
                                                {QStringLiteral("fundCode"), Kind::Fund},
                                                {QStringLiteral("fund_code"), Kind::Fund},
                                                {QStringLiteral("fCode"), Kind::Fund},
                                                {QStringLiteral("SECURITYCODE"), Kind::Fund},
                                                {QStringLiteral("programmeId"), Kind::Programme},
                                                {QStringLiteral("programme_id"), Kind::Programme}};
        if (kinds.contains(key))
            return kinds.value(key);
        // The holder decides here because a reply's own status is also called "code": without the
        // fund_name condition, its "100" would be collected as a fund.
        if (key == QLatin1String("code") && holder.contains(QLatin1String("fund_name"))) {
            // A type that is missing or not a string counts as "1", so such a row is read as a
            // fund.
            const QString type = holder.value(QLatin1String("type")).toString(QStringLiteral("1"));
            if (type == QLatin1String("1"))
                return Kind::Fund;
            if (type == QLatin1String("2"))
                return Kind::Programme;
        }
        return std::nullopt;
    }

    // Walks the value depth first and appends to `found`, repeats included. Only strings can yield
    // an id; numbers, booleans and null add nothing.
    static void collect(const QJsonValue &value, const QString &where, QList<Found> &found) {
        // The leading ? or & keeps a longer parameter name that ends in "code" from matching:
        // "?code=960001" gives 960001, "?fundcode=960001" gives nothing.
        static const QRegularExpression fundLink(QStringLiteral("[?&]code=([0-9]{6})"));
        if (value.isArray()) {
            for (const QJsonValue &item : value.toArray())
                collect(item, where, found);
        } else if (value.isObject()) {
            const QJsonObject object = value.toObject();
            for (auto it = object.begin(); it != object.end(); ++it) {
                const std::optional<Kind> kind = kindOf(it.key(), object);
                // This is empty for objects, arrays and numbers, so a container under an id's key
                // fails the digit match and is walked instead.
                const QString id = it.value().toString();
                // Empty, zero and "--" stand for no id at all.
                static const QRegularExpression anId(QStringLiteral("^[0-9]+$"));
                // The kind is tested first, so it is set when dereferenced below. The value is
                // compared as a number but kept as text: "000001" is 1 and stays with its zeros,
                // while "0" and "000000" are passed over.
                if (kind && anId.match(id).hasMatch() && id.toLongLong() != 0)
                    found.append({*kind, id, where + QLatin1Char('.') + it.key()});
                else
                    collect(it.value(), where + QLatin1Char('.') + it.key(), found);
            }
        } else if (value.isString()) {
            // One string may hold several links, so each match is taken and not just the first.
            for (const QRegularExpressionMatch &match : fundLink.globalMatch(value.toString()))
                found.append({Kind::Fund, match.captured(1), where + QStringLiteral(" (link)")});
        }
    }

    // The map is taken by value, so the caller's set stays as it was. The signed-in user replaces
    // any userId in it, which is why other users are named through tuserId and destId.
    DevServer::Reply ask(DevServer &server, const QString &path, QMap<QString, QString> params) {
        params.insert(QStringLiteral("userId"), m_userId);
        params.insert(QStringLiteral("userAuthStr"), m_auth);
        return server.answer({QStringLiteral("GET"), path, params, {}});
    }

    bool opens(DevServer &server, const Found &found) {
        switch (found.kind) {
        case Kind::User:
            return succeeded(
                ask(server, QStringLiteral("account/OtherUserInfo"), {{QStringLiteral("destId"), found.id}}));
        case Kind::Fund:
            return succeeded(ask(server, QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), found.id}}));
        case Kind::Programme:
            return succeeded(
                ask(server, QStringLiteral("programme/getProgramme"), {{QStringLiteral("programmeId"), found.id}}));
        }
        // Each kind returns inside the switch. Leaving out a default case lets the compiler warn
        // when a new kind has no route here.
        return false;
    }

    // The parameters the app sends somewhere, each path taking those it reads.
    static QList<QMap<QString, QString>> parameterSets() {
        // Map keys differ by case, so "page" and "Page" are two parameters and both are sent.
        const QMap<QString, QString> common{{QStringLiteral("page"), QStringLiteral("1")},
                                            {QStringLiteral("pageSize"), QStringLiteral("50")},
                                            {QStringLiteral("Page"), QStringLiteral("1")},
                                            {QStringLiteral("text"), QString()},
                                            {QStringLiteral("type"), QStringLiteral("0")},
                                            {QStringLiteral("level"), QStringLiteral("2")},
                                            {QStringLiteral("dateParam"), QStringLiteral("1")},
                                            {QStringLiteral("changeDate"), QStringLiteral("3")},
                                            {QStringLiteral("feedId"), QStringLiteral("70001")},
                                            {QStringLiteral("commentId"), QStringLiteral("90001")},
                                            {QStringLiteral("programmeId"), QStringLiteral("1001")}};
        QList<QMap<QString, QString>> sets;
        // Three users by three funds make nine sets, so each path is asked nine times.
        for (const QString &user : {QStringLiteral("30001"), QStringLiteral("2001"), QStringLiteral("20001")}) {
            for (const QString &fund : {QStringLiteral("960004"), QStringLiteral("960001"), QStringLiteral("000001")}) {
                QMap<QString, QString> set = common;
                for (const QString &key : {QStringLiteral("tuserId"), QStringLiteral("destId")})
                    set.insert(key, user);
                for (const QString &key : {QStringLiteral("fCode"), QStringLiteral("fundCode")})
                    set.insert(key, fund);
                sets.append(set);
            }
        }
        return sets;
    }

private Q_SLOTS:
    void everyIdOfEveryReplyOpens() {
        DevServer server;
        // A level missing from the login reply gives an empty object, not an error, so a failed
        // sign-in shows up as the empty auth string tested below.
        const QJsonObject signedIn =
            result(server.answer({QStringLiteral("POST"),
                                  QStringLiteral("account/login"),
                                  {{QStringLiteral("user_mobile"), QStringLiteral("13800138000")},
                                   {QStringLiteral("pwd"), QStringLiteral("abc12345")}},
                                  {}}))
                .value(QLatin1String("data"))
                .toObject()
                .value(QLatin1String("result"))
                .toObject();
        m_userId = signedIn.value(QLatin1String("user_id")).toString();
        m_auth = signedIn.value(QLatin1String("userAuthStr")).toString();
        QVERIFY(!m_auth.isEmpty());

        const QStringList paths = server.apiPaths();
        // Two known routes show that the path list is filled before the loop relies on it.
        QVERIFY(paths.contains(QStringLiteral("account/OtherUserInfo")));
        QVERIFY(paths.contains(QStringLiteral("Index/index")));
        QList<Found> found;
        for (const QString &path : paths) {
            for (const QMap<QString, QString> &params : parameterSets())
                collect(result(ask(server, path, params)), path, found);
        }
        // Without a lower bound the test would pass on replies that name no ids at all. The count
        // includes repeats.
        QVERIFY(found.size() > 100);

        QSet<QString> checked;
        QStringList broken;
        for (const Found &id : std::as_const(found)) {
            // The kind is part of the key because users, funds and programmes may share digits:
            // fund 960001 becomes "1/960001", a user with the same digits "0/960001". Only the
            // first place an id was seen is reported.
            const QString key = QString::number(int(id.kind)) + QLatin1Char('/') + id.id;
            if (checked.contains(key))
                continue;
            checked.insert(key);
            if (!opens(server, id))
                broken.append(id.where + QStringLiteral(" = ") + id.id);
        }
        // The whole list is printed before the check ends the test, so one run shows every broken
        // id. noquote() keeps the line breaks from being escaped.
        if (!broken.isEmpty())
            qWarning().noquote() << broken.join(QLatin1Char('\n'));
        QVERIFY(broken.isEmpty());
    }

    // The check itself must see an id that does not open.
    void anUnknownIdIsCaught() {
        DevServer server;
        QList<Found> found;
        // The ids sit in an object inside an array, under a key that is not an id's, so collect()
        // has to descend to reach them.
        collect(QJsonObject{{QStringLiteral("list"),
                             QJsonArray{QJsonObject{{QStringLiteral("user_id"), QStringLiteral("999")},
                                                    {QStringLiteral("fund_code"), QStringLiteral("123456")},
                                                    {QStringLiteral("programmeId"), QStringLiteral("9")}}}}},
                QStringLiteral("scripted"), found);
        // The count comes first because the loop below would pass on an empty list.
        QCOMPARE(found.size(), 3);
        for (const Found &id : std::as_const(found))
            QVERIFY2(!opens(server, id), qPrintable(id.where));
    }

    // A programme order and a follow-buy are numbered by their rows: one that is lost from a world kept in a folder,
    // the first or the latest, leaves its number to none, and the next, made after the server started again, is a
    // number of its own that opens it.
    void orderNumbersAreNeverGivenTwice_data() {
        // The rows are fed C strings, which Qt Test stores as QString, so the columns have that
        // type.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("lost");
        // Each loss catches a different way of numbering. With rows 1 and 2, losing 1 leaves one
        // row, and counting rows plus one gives 2 again; losing 2 leaves 1 as the highest, and
        // highest plus one gives 2 again.
        for (const char *kind : {"programme", "followBuy"}) {
            QTest::addRow("%s, the first lost", kind) << kind << "min";
            QTest::addRow("%s, the latest lost", kind) << kind << "max";
        }
    }
    void orderNumbersAreNeverGivenTwice() {
        QFETCH(QString, kind);
        QFETCH(QString, lost);
        const bool programme = kind == QLatin1String("programme");
        // A new order of `price` and its number; what opening it says it cost.
        const auto place = [programme](const WorldSession &me, const char *price) {
            using WorldReading::field;
            if (programme)
                return field(me.posted(QStringLiteral("programme/userBuyProgramme"),
                                       {{QStringLiteral("programmeId"), QStringLiteral("3107")},
                                        {QStringLiteral("buyPrice"), QLatin1String(price)}}),
                             "programmeOrderId");
            return field(me.posted(QStringLiteral("fundinfo/buyFundGroup"),
                                   {{QStringLiteral("vuserId"), QStringLiteral("2001")},
                                    {QStringLiteral("price"), QLatin1String(price)},
                                    {QStringLiteral("payType"), QStringLiteral("2")},
                                    {QStringLiteral("password"), QStringLiteral("135790")}}),
                         "orderFunds");
        };
        // Returns cents for either kind. A follow-buy states its whole amount in one field.
        const auto cost = [programme](const WorldSession &me, const QString &number) {
            if (!programme)
                return WorldReading::cents(
                    me.result(QStringLiteral("userassets/BuyGroupInfo"), {{QStringLiteral("recordId"), number}}),
                    "allAmount");
            // A programme order's cost is the sum of its funds: parts of 1200.00 and 800.00 would
            // give 120000 + 80000 = 200000.
            qint64 parts = 0;
            for (const QJsonValue &fund : me.result(QStringLiteral("programme/buyProgrammeDetail"),
                                                    {{QStringLiteral("programmeOrderId"), number}})
                                              .toObject()
                                              .value(QLatin1String("fundList"))
                                              .toArray())
                parts += WorldReading::cents(fund, "price");
            return parts;
        };
        // Declared outside the inner block so that the folder outlives the first server and the
        // second one starts on the file it left.
        QTemporaryDir folder;
        QStringList given;
        {
            DevServer server(QStringLiteral(":/fixtures"), folder.path());
            server.world().setNow(WorldReading::shanghai("2026-12-14 10:00"));
            const WorldSession me = WorldSession::signIn(server);
            // A braced list is evaluated left to right, so given.first() is the earlier order.
            given = {place(me, "1000.00"), place(me, "1000.00")};
            // A null QString equals an empty one, so this catches an order that came back without
            // a number in either form.
            QVERIFY(!given.contains(QString()));
            QVERIFY(given.first() != given.last());
            // The result 1 confirms that a row really went; on an empty table the subquery is NULL
            // and nothing would be deleted.
            QCOMPARE(server.world().exec(Lose[programme][lost == QLatin1String("max")]), 1);
        }
        DevServer server(QStringLiteral(":/fixtures"), folder.path());
        const WorldSession me = WorldSession::signIn(server);
        // The price differs from the earlier 1000.00, so the cost read back below tells this order
        // from those two.
        const QString next = place(me, "2000.00");
        QVERIFY(!next.isEmpty());
        QVERIFY2(!given.contains(next), qPrintable(next));
        QCOMPARE(next.size(), given.first().size());
        // 2000.00 is 200000 cents; a number that opened one of the earlier orders would give
        // 100000.
        QCOMPARE(cost(me, next), 200000);
    }

private:
    // Filled by the sign-in in everyIdOfEveryReplyOpens() and read by ask(). The numbering test
    // does not use them.
    QString m_userId;
    QString m_auth;
};

// The Q_OBJECT class is defined in a source file, so its generated moc code is included after it;
// without that the meta-object would be missing at link time.
ORBELUNE_TEST_MAIN(tst_WorldIds)
#include "tst_worldids.moc"
