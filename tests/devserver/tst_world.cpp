/*
 * Drives the development server in its own process: a test signs in, changes something through one
 * route, and reads it back through others that have to tell the same figures. Each test builds its
 * own server, so nothing passes from one to the next; those about keeping a world give two servers
 * one temporary folder. Where dates matter, the clock is set before signing in and then moved by
 * hand past the hours at which orders are priced, confirmed and paid. Amounts are compared as
 * whole cents, shares as hundredths and net values as ten-thousandths, which keeps binary
 * fractions out of the sums. Some tests near the end use the world's database directly, to check
 * transactions and prepared statements.
 */
#include "devserver/app/DevServer.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWeChat.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/Pricing.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <array>
#include <cmath>
#include <utility>

using WorldReading::field;
using WorldReading::shanghai;

// One statement more than the world keeps prepared, each its own text: "SELECT 0", "SELECT 1"...
template <std::size_t... n> constexpr std::array<Sql, sizeof...(n)> numbered(std::index_sequence<n...>) {
    // The index pack expands into one element for each number, so the array's length follows from
    // the sequence it is given and the texts are put together at compile time.
    return {sqlFormat<"SELECT %1", sqlNumber<n>>...};
}
// The indexes run from 0 to PreparedStatements::Kept inclusive. Running through them all therefore
// overfills the store by one, which aKeptStatementStartsEachUseAfresh needs to push an older
// statement out. Should the limit change, the array grows or shrinks with it.
constexpr auto Numbers = numbered(std::make_index_sequence<PreparedStatements::Kept + 1>());

// The development server's world: what one call changes, every other route reports.
class tst_World : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;
    using Session = WorldSession;

    // A row without the key, or with a value that is not a string, still adds an empty entry, so
    // the list is as long as the rows and a comparison shows which one lacks it. A reply that is
    // not an array gives an empty list.
    static QStringList column(const QJsonValue &rows, const char *key) {
        QStringList values;
        for (const QJsonValue &row : rows.toArray())
            values.append(row.toObject().value(QLatin1String(key)).toString());
        return values;
    }

    // The fund's latest net values as its history page lists them, newest first.
    static QJsonArray netDays(const Session &me, const QString &code, int count = 10) {
        // pageNum carries how many rows are wanted and Page which page of them, so this is always
        // the first page with the latest days. A day older than the count reaches is not in the
        // result.
        return me
            .result(QStringLiteral("fund/GetHisNet"), {{QStringLiteral("fCode"), code},
                                                       {QStringLiteral("Page"), QStringLiteral("1")},
                                                       {QStringLiteral("pageNum"), QString::number(count)}})
            .toArray();
    }

    // The fund's net value of a day in ten-thousandths, as its history page lists it.
    static qint64 netOf(const Session &me, const QString &code, const QString &day) {
        // Only the latest 30 listed days are searched, counted back from the server's clock at the
        // moment of the call. The value is rounded and not cut, since a text such as 1.2345 may
        // become a double just below 12345 ten-thousandths. A day that is not listed gives 0,
        // which is why callers that divide by the result check it first.
        for (const QJsonValue &row : netDays(me, code, 30)) {
            if (field(row, "DATE") == day)
                return std::llround(field(row, "PERNAV").toDouble() * 10000);
        }
        return 0;
    }

    // A new, unpaid order of programme 3107.
    static QString orderProgramme(const Session &me, const QString &price = QStringLiteral("1000.00")) {
        // Placing the order moves no money: programme/payProgrammeFund does that when it is given
        // the number returned here. The tests can so look at the account between the two calls, or
        // try to pay one order twice. The default price is 100000 cents, the figure their sums
        // use.
        return field(
            me.posted(QStringLiteral("programme/userBuyProgramme"),
                      {{QStringLiteral("programmeId"), QStringLiteral("3107")}, {QStringLiteral("buyPrice"), price}}),
            "programmeOrderId");
    }

private Q_SLOTS:
    // Three readers ask the server anew at each call: the watch list itself, the mark on a search
    // hit and the mark on the fund's page. Running the same three before and after a change shows
    // whether a route answers from something other than the shared world.
    void watchListChangesShowEverywhere() {
        DevServer server;
        const Session me = Session::signIn(server);
        const auto funds = [&me] { return column(me.result(QStringLiteral("optional/getOptionalFund")), "code"); };
        // Only the first hit is looked at, so the text has to be one whose first result is the
        // fund meant; the tests pass the whole code.
        const auto searched = [&me](const QString &text) {
            return field(me.result(QStringLiteral("search/index"), {{QStringLiteral("text"), text}})
                             .toObject()
                             .value(QLatin1String("data_fund"))
                             .toArray()
                             .first(),
                         "isAdd");
        };
        const auto page = [&me] {
            return field(
                me.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), QStringLiteral("960005")}})
                    .toObject()
                    .value(QLatin1String("fundTypeInfo")),
                "attention");
        };
        // The seeded order is not the order of the codes. Later checks rely on it: a new fund has
        // to come ahead of these four, and oneNetValueAndFeePerFund takes 960004 from the second
        // place.
        QCOMPARE(funds(), (QStringList{"960003", "960004", "960001", "960002"}));
        QCOMPARE(searched(QStringLiteral("960005")), QString("0"));
        QCOMPARE(page(), QString("0"));

        QCOMPARE(me.post(QStringLiteral("optional/addoptional"), {{QStringLiteral("code"), QStringLiteral("960005")},
                                                                  {QStringLiteral("type"), QStringLiteral("2")}}),
                 QString("100 添加自选成功"));
        // A newly added fund goes to the front of the list, not to its end.
        QCOMPARE(funds().first(), QString("960005"));
        QCOMPARE(searched(QStringLiteral("960005")), QString("1"));
        QCOMPARE(page(), QString("1"));
        // The profile counts funds and programmes together: the four seeded funds, the one just
        // added and the two seeded programmes, 1207 and 1315, make 7.
        QCOMPARE(field(me.result(QStringLiteral("account/OtherUserInfo"), {{QStringLiteral("destId"), me.userId}}),
                       "optionalCnt"),
                 QString("7"));

        // The whole list is sent in its new order, not a single move. The added fund is placed
        // second here, so that neither the seeded order nor newest-first could give the expected
        // result.
        QCOMPARE(me.post(QStringLiteral("optional/editOptional"),
                         {{QStringLiteral("codes"), QStringLiteral("960001,960005,960003,960004,960002")},
                          {QStringLiteral("type"), QStringLiteral("2")}}),
                 QString("100 保存成功"));
        QCOMPARE(funds(), (QStringList{"960001", "960005", "960003", "960004", "960002"}));

        QCOMPARE(me.post(QStringLiteral("optional/delOptional"), {{QStringLiteral("code"), QStringLiteral("960005")},
                                                                  {QStringLiteral("type"), QStringLiteral("2")}}),
                 QString("100 删除自选成功"));
        // Both sides of the removal are checked, the list and the fund page's own mark, since a
        // page that kept its mark would offer to remove what is no longer there.
        QVERIFY(!funds().contains(QStringLiteral("960005")));
        QCOMPARE(page(), QString("0"));

        // Programmes the same way; a code the world does not hold is refused.
        me.post(QStringLiteral("optional/addoptional"),
                {{QStringLiteral("code"), QStringLiteral("3107")}, {QStringLiteral("type"), QStringLiteral("1")}});
        // Type 1 names programmes and type 2 funds. The new programme goes first as a fund does,
        // and the funds' list is not what is read here.
        QCOMPARE(column(me.result(QStringLiteral("optional/getOptionalProgramme")), "code"),
                 (QStringList{"3107", "1207", "1315"}));
        QCOMPARE(field(me.result(QStringLiteral("programme/getProgramme"),
                                 {{QStringLiteral("programmeId"), QStringLiteral("3107")}}),
                       "attention"),
                 QString("1"));
        QCOMPARE(me.post(QStringLiteral("optional/addoptional"), {{QStringLiteral("code"), QStringLiteral("123456")},
                                                                  {QStringLiteral("type"), QStringLiteral("2")}}),
                 QString("-3 基金不存在"));
    }

    // A reordered list may name a code the world does not hold; the list shows only the funds it holds.
    void watchListShowsOnlyHeldFunds() {
        DevServer server;
        const Session me = Session::signIn(server);
        // Saving an order is accepted although one code is unknown, where adding that same code is
        // refused with -3. The saved list also replaces the one before: 960003 and 960004 were
        // seeded, are not named here, and are gone from the result.
        QCOMPARE(me.post(QStringLiteral("optional/editOptional"),
                         {{QStringLiteral("codes"), QStringLiteral("960001,123456,960002")},
                          {QStringLiteral("type"), QStringLiteral("2")}}),
                 QString("100 保存成功"));
        QCOMPARE(column(me.result(QStringLiteral("optional/getOptionalFund")), "code"),
                 (QStringList{"960001", "960002"}));
    }

    // Another's list is readable; changing it needs its owner's pair.
    void watchListOfAnotherIsReadOnly() {
        DevServer server;
        Session stranger = Session::signIn(server);
        // Only the secret half of the pair is spoilt; the user id stays that of the ready account.
        // The refusal therefore comes from the pair and not from an unknown user, and the read
        // that follows still finds that user's four seeded funds.
        stranger.auth = QStringLiteral("wrong");
        QCOMPARE(
            stranger.post(QStringLiteral("optional/addoptional"), {{QStringLiteral("code"), QStringLiteral("960005")},
                                                                   {QStringLiteral("type"), QStringLiteral("2")}}),
            QString("-1 请先登录"));
        QCOMPARE(column(stranger.result(QStringLiteral("optional/getOptionalFund")), "code").size(), 4);
    }

    void followChangesCountsListsAndSearch() {
        DevServer server;
        const Session me = Session::signIn(server);
        const auto fans = [&me] {
            return field(me.result(QStringLiteral("account/OtherUserInfo"),
                                   {{QStringLiteral("destId"), QStringLiteral("2001")}}),
                         "fansCnt");
        };
        // The count is kept as it stood and later figures are compared with it, so the test does
        // not depend on how many followers the seed gives this user.
        const QString before = fans();
        QCOMPARE(me.post(QStringLiteral("relate/follow"), {{QStringLiteral("fuserId"), QStringLiteral("2001")}}),
                 QString("100 关注成功"));
        QCOMPARE(fans().toInt(), before.toInt() + 1);
        // Applied once.
        me.post(QStringLiteral("relate/follow"), {{QStringLiteral("fuserId"), QStringLiteral("2001")}});
        // A second follow of the same person leaves the count one above the start, not two: the
        // relation is either there or not, and a repeated call must not count again.
        QCOMPARE(fans().toInt(), before.toInt() + 1);
        const QJsonArray follows =
            me.result(QStringLiteral("relate/followlist"), {{QStringLiteral("page"), QStringLiteral("1")},
                                                            {QStringLiteral("pageSize"), QStringLiteral("20")}})
                .toArray();
        QCOMPARE(field(follows.first(), "user_id"), QString("2001"));
        // In is_follow, 2 stands for someone the asker follows and 0 for someone not followed, as
        // the tests of user 2002 below read it. The follow list and the search have to give the
        // same mark.
        QCOMPARE(field(follows.first(), "is_follow"), QString("2"));
        const QJsonArray users =
            me.result(QStringLiteral("search/index"), {{QStringLiteral("text"), QStringLiteral("岚山")}})
                .toObject()
                .value(QLatin1String("data_user"))
                .toArray();
        QCOMPARE(field(users.first(), "is_follow"), QString("2"));

        QCOMPARE(me.post(QStringLiteral("relate/unfollow"), {{QStringLiteral("fuserId"), QStringLiteral("2001")}}),
                 QString("100 取消关注成功"));
        // Taking back one follow returns the count exactly to its start, although follow was
        // called twice. A count that had stored the second call would end one too high.
        QCOMPARE(fans(), before);
    }

    void postShowsFirstAndGoesAway() {
        DevServer server;
        // Starting over begins the world anew, so it comes before the sign-in. The second given
        // here is the one the new post must carry as its create_time further down.
        server.startOver(1796000000);
        const Session me = Session::signIn(server);
        const Params page{{QStringLiteral("page"), QStringLiteral("1")},
                          {QStringLiteral("pageSize"), QStringLiteral("10")}};
        // The parameters are taken by value, so merging the page into them leaves the caller's map
        // alone. An empty list gives an empty object, whose fid is an empty string, and the check
        // after the deletion then still holds.
        const auto first = [&me, &page](const QString &path, Params params) {
            params.insert(page);
            return me.result(path, params).toObject().value(QLatin1String("list")).toArray().first().toObject();
        };
        const auto published = [&me] {
            return field(me.result(QStringLiteral("account/OtherUserInfo"), {{QStringLiteral("destId"), me.userId}}),
                         "publicCnt")
                .toInt();
        };
        const int before = published();
        const QJsonObject sent = me.reply(QStringLiteral("POST"), QStringLiteral("feed/publish"),
                                          {{QStringLiteral("content"), QStringLiteral("第一次发动态")},
                                           {QStringLiteral("title"), QStringLiteral("你好")}});
        // The new post's number is the handle for everything that follows, so the test stops if it
        // is empty. Otherwise an empty number could match a missing fid in the feeds.
        const QString fid = sent.value(QLatin1String("data"))
                                .toObject()
                                .value(QLatin1String("result"))
                                .toObject()
                                .value(QLatin1String("fid"))
                                .toString();
        QVERIFY(!fid.isEmpty());
        QCOMPARE(published(), before + 1);

        // The user's own feed and the public list of that user's posts are separate routes. Both
        // must put the new post first and show the same content and time.
        for (const QString &path : {QStringLiteral("feed/selfFeed"), QStringLiteral("feed/getFeedByUserId")}) {
            const QJsonObject top = first(path, {{QStringLiteral("tuserId"), me.userId}});
            QCOMPARE(top.value(QLatin1String("fid")).toString(), fid);
            QCOMPARE(top.value(QLatin1String("content")).toString(), QString("第一次发动态"));
            QCOMPARE(top.value(QLatin1String("create_time")).toString(), QString("1796000000"));
        }
        QCOMPARE(field(me.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), fid}})
                           .toObject()
                           .value(QLatin1String("detail")),
                       "title"),
                 QString("你好"));

        QCOMPARE(me.post(QStringLiteral("feed/delfeed"), {{QStringLiteral("feedId"), fid}}), QString("100 删除成功"));
        // Checking the top is enough, since the post was first in this feed before it was deleted.
        // The published count has to fall back as well, or the profile would go on counting a post
        // nobody can open.
        QVERIFY(first(QStringLiteral("feed/selfFeed"), {}).value(QLatin1String("fid")).toString() != fid);
        QCOMPARE(published(), before);
    }

    // The funds' net values end on the last trading day before the server's clock, skipping weekends and holidays;
    // they move on with the clock, and back when it is set back, and the page's rise is read off them.
    void netValuesFollowTheClock() {
        DevServer server;
        // 6 October 2026 lies within the National Day holiday, so the latest net value is several
        // days old at the start.
        server.startOver(shanghai("2026-10-06 10:00"));
        const Session me = Session::signIn(server);
        const auto dates = [&me] { return column(netDays(me, QStringLiteral("960004"), 5), "DATE"); };
        // The list goes straight from 28 to 24 September because Friday the 25th is closed and a
        // weekend follows it. Five rows are thus enough to cover both kinds of gap.
        const QStringList holiday{"2026-09-30", "2026-09-29", "2026-09-28", "2026-09-24", "2026-09-23"};
        QCOMPARE(dates(), holiday);
        const QString seededNet = field(netDays(me, QStringLiteral("960004")).first(), "PERNAV");

        // At 10:00 on the 9th that day has no net value yet, so the list ends on the 8th. Exactly
        // one day is added at the front and one drops off the end of the five.
        server.world().setNow(shanghai("2026-10-09 10:00"));
        QCOMPARE(dates(), QStringList({"2026-10-08", "2026-09-30", "2026-09-29", "2026-09-28", "2026-09-24"}));
        const QJsonArray days = netDays(me, QStringLiteral("960004"));
        const QJsonObject page =
            me.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), QStringLiteral("960004")}})
                .toObject()
                .value(QLatin1String("fundTypeInfo"))
                .toObject();
        // The page's net value and rise must be those of the newest history row after the clock
        // has moved, which fails if the page keeps figures from the moment the world was seeded.
        QCOMPARE(field(page, "fund_net"), field(days.first(), "PERNAV"));
        QCOMPARE(field(page, "last_rise"), field(days.first(), "daygain"));
        QVERIFY(field(days.first(), "PERNAV") != seededNet);

        // Setting the clock back has to give the same dates and the same value for 30 September. A
        // day's net value therefore may not depend on when, or how often, the clock passed that
        // day.
        server.world().setNow(shanghai("2026-10-06 10:00"));
        QCOMPARE(dates(), holiday);
        QCOMPARE(field(netDays(me, QStringLiteral("960004")).first(), "PERNAV"), seededNet);
    }

    // The fund page, the buy terms, the watch list and the held fund tell one net value and one fee.
    void oneNetValueAndFeePerFund() {
        DevServer server;
        const Session me = Session::signIn(server);
        // Routes differ in the name they read the fund by, fCode or fundCode, and the assets list
        // also wants a page. One map with all of them serves every call of the test.
        const Params fund{{QStringLiteral("fCode"), QStringLiteral("960004")},
                          {QStringLiteral("fundCode"), QStringLiteral("960004")},
                          {QStringLiteral("page"), QStringLiteral("1")},
                          {QStringLiteral("pageSize"), QStringLiteral("10")}};
        const QJsonObject page = me.result(QStringLiteral("fund/getFundInfo"), fund)
                                     .toObject()
                                     .value(QLatin1String("fundTypeInfo"))
                                     .toObject();
        // The buy screen's terms and a follow-buy's.
        for (const char *path : {"money/MergeBuyApi", "fundInfo/fundMinPrice"}) {
            const QJsonObject terms =
                me.result(QLatin1String(path), fund).toObject().value(QLatin1String("fundMinPrice")).toObject();
            QCOMPARE(field(terms, "fund_net"), field(page, "fund_net"));
            QCOMPARE(field(terms, "fee_rate"), field(page, "fee_rate"));
        }
        // The second place in the seeded watch list is fund 960004. If the seeded order changed,
        // this line would compare two different funds.
        QCOMPARE(field(me.result(QStringLiteral("optional/getOptionalFund")).toArray().at(1), "fund_net"),
                 field(page, "fund_net"));
        const QJsonArray list = me.result(QStringLiteral("userassets/getFundAssets"), fund)
                                    .toObject()
                                    .value(QLatin1String("list"))
                                    .toArray();
        const auto held = std::find_if(list.begin(), list.end(), [](const QJsonValue &row) {
            return field(row, "code") == QLatin1String("960004");
        });
        // The iterator is used right after, so a missing holding has to stop the test here.
        QVERIFY(held != list.end());
        QCOMPARE(field(*held, "fundNet"), field(page, "fund_net"));
        QCOMPARE(field(*held, "name"), field(page, "fund_name"));
    }

    // A fund's net-value history, its charts and its estimate end on the figures its page shows.
    void historyEndsOnTheFundsPage_data() {
        // An equity fund, a bond fund and one from the generated listing: their figures are
        // checked by the same steps, so a fund whose history were made in another way would show
        // as a failing row.
        QTest::addColumn<QString>("code");
        QTest::newRow("equity") << "960004";
        QTest::newRow("bond") << "960003";
        QTest::newRow("listed") << "970001";
    }
    void historyEndsOnTheFundsPage() {
        QFETCH(QString, code);
        DevServer server;
        const Session me = Session::signIn(server);
        const QJsonObject result =
            me.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), code}}).toObject();
        const QJsonObject page = result.value(QLatin1String("fundTypeInfo")).toObject();
        const QJsonArray days =
            me.result(QStringLiteral("fund/GetHisNet"), {{QStringLiteral("fCode"), code},
                                                         {QStringLiteral("Page"), QStringLiteral("1")},
                                                         {QStringLiteral("pageNum"), QStringLiteral("15")}})
                .toArray();
        QCOMPARE(days.size(), 15);
        // The history writes its dates with hyphens and the page without, so the hyphens are taken
        // out before comparing: 2026-12-11 becomes 20261211.
        QCOMPARE(field(days.first(), "DATE").remove(QLatin1Char('-')), field(page, "fund_net_time"));
        QCOMPARE(field(days.first(), "PERNAV"), field(page, "fund_net"));
        QCOMPARE(field(days.first(), "daygain"), field(page, "last_rise"));
        // Each day's gain is read off the day before.
        QCOMPARE(
            field(days.at(1), "daygain"),
            QString::number((field(days.at(1), "PERNAV").toDouble() / field(days.at(2), "PERNAV").toDouble() - 1) * 100,
                            'f', 2));

        const auto period = [&me, &code](const QString &months) {
            return me
                .result(QStringLiteral("fund/GetHisData"),
                        {{QStringLiteral("fCode"), code}, {QStringLiteral("changeDate"), months}})
                .toObject();
        };
        // The chart's reply repeats the period it was asked for, which the month embedded in the
        // fund page does not have. Taking that key out, and checking it on the way, lets the rest
        // be compared as a whole object.
        QJsonObject month = period(QStringLiteral("1"));
        QCOMPARE(month.take(QLatin1String("changeDate")).toString(), QString("1"));
        QCOMPARE(result.value(QLatin1String("oneMonthData")).toObject(), month);
        const QJsonObject year = period(QStringLiteral("12"));
        QCOMPARE(field(year, "ljChangeProfit"), field(page, "year_income"));
        const QJsonArray yearDays = year.value(QLatin1String("profitArr")).toArray();
        // Accumulated profit is measured from the first day of the period, so that day reads 0.00
        // and the last one carries the whole gain. The last day must also be the newest of the
        // history.
        QCOMPARE(field(yearDays.first(), "ljProfit"), QString("0.00"));
        QCOMPARE(field(yearDays.last(), "date"), field(days.first(), "DATE"));

        const QJsonObject estimate =
            me.result(QStringLiteral("fund/getValue"), {{QStringLiteral("fundCode"), code}}).toObject();
        // The estimate has to end on the known net value and rise, and its last minute on that
        // same value, so that the minute chart and the page never show two prices for one fund.
        QCOMPARE(field(estimate, "currentValue"), field(page, "fund_net"));
        QCOMPARE(field(estimate, "currentRate"), field(page, "last_rise"));
        const QJsonArray minutes = estimate.value(QLatin1String("list")).toArray();
        QCOMPARE(minutes.size(), 241);
        QCOMPARE(field(minutes.last(), "value"), field(page, "fund_net"));
    }

    // Every listed fund's charts rise over 1, 3, 6 and 12 months as the all-funds list says, and its page shows the
    // list's fall, rising months and year.
    void listedFundsRiseAsTheListSays() {
        DevServer server;
        const Session me = Session::signIn(server);
        int checked = 0;
        // The number of pages is not known beforehand: the loop asks on until a page comes back
        // empty. The route must therefore answer a page past the end with no rows, for one that
        // repeated its last page would keep this loop going.
        for (int page = 1;; ++page) {
            const QJsonArray listed =
                me.result(QStringLiteral("fundInfo/index"), {{QStringLiteral("page"), QString::number(page)},
                                                             {QStringLiteral("pageSize"), QStringLiteral("100")}})
                    .toArray();
            if (listed.isEmpty())
                break;
            for (const QJsonValue &fund : listed) {
                // Each period in months is paired with the key under which the list states that
                // rise. The chart is worked out by another route, and its total has to match the
                // list to the last printed digit.
                for (const auto &[months, key] : {std::pair{"1", "month_rise"}, std::pair{"3", "month_rate_3"},
                                                  std::pair{"6", "month_rate_6"}, std::pair{"12", "year_rate_1"}}) {
                    // An empty figure means the list states no rise for this fund over the period,
                    // so there is nothing to compare the chart with.
                    if (field(fund, key).isEmpty())
                        continue;
                    const QJsonObject trend = me.result(QStringLiteral("fund/GetHisData"),
                                                        {{QStringLiteral("fCode"), field(fund, "code")},
                                                         {QStringLiteral("changeDate"), QLatin1String(months)}})
                                                  .toObject();
                    QCOMPARE(field(trend, "ljChangeProfit"), field(fund, key));
                }
                const QJsonObject page =
                    me.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), field(fund, "code")}})
                        .toObject()
                        .value(QLatin1String("fundTypeInfo"))
                        .toObject();
                // The list gives the largest fall as a plain number and the page gives it with a
                // minus sign: a listed 12.34 has to read -12.34 on the page.
                QCOMPARE(field(page, "maxinum"), QString(QLatin1Char('-') + field(fund, "maxinum")));
                QCOMPARE(field(page, "month_rise_chance"), field(fund, "month_rise_chance"));
                QCOMPARE(field(page, "year_income"), field(fund, "year_rate_1"));
                // The count is compared with the world's own number of funds after the loop.
                // Without it an empty list, or paging that skipped a fund, would pass with nothing
                // checked.
                ++checked;
            }
        }
        // Every ordinary fund of the world.
        QCOMPARE(QString::number(checked),
                 server.world().text("SELECT count(*) FROM funds WHERE money_type <> '1' AND type <> '10400'"));
    }

    // A money fund's page, its yield chart and the list show one latest yield and income.
    void moneyFundYieldsAgree() {
        DevServer server;
        const Session me = Session::signIn(server);
        const QJsonArray listed =
            me.result(QStringLiteral("fundInfo/index"), {{QStringLiteral("fundType"), QStringLiteral("10400")}})
                .toArray();
        QVERIFY(!listed.isEmpty());
        for (const QJsonValue &fund : listed) {
            const Params code{{QStringLiteral("fCode"), field(fund, "code")}};
            const QJsonObject page = me.result(QStringLiteral("fund/GetMoneyFundInfo"), code).toObject();
            const QJsonObject latest = page.value(QLatin1String("sevenRateInfo")).toObject();
            QCOMPARE(field(latest, "NVGR52W"), field(fund, "wan_per_nav"));
            // The yields are compared as numbers because the two routes may print them with
            // different digits: 1.5 and 1.50 are the same yield. The income line above is compared
            // as text and so has to be printed alike.
            QCOMPARE(field(latest, "YIELD7DAY").toDouble(), field(fund, "yield_7day").toDouble());
            Params threeMonths = code;
            threeMonths.insert(QStringLiteral("changeDate"), QStringLiteral("3"));
            // The chart runs from the oldest day to the newest, the other way round from a
            // net-value history, so its last element is the one that meets the page's latest
            // yield.
            const QJsonArray days = me.result(QStringLiteral("fund/GetSevenHisInfo"), threeMonths)
                                        .toObject()
                                        .value(QLatin1String("moneyFundInfo"))
                                        .toArray();
            // From the last trading day on or before the same date three months back.
            const auto dayOf = [](const QJsonValue &day) {
                // Dates come as seconds here, and the day they belong to depends on the zone. A
                // fixed offset of eight hours gives the Shanghai date whatever zone the machine is
                // in.
                return QDateTime::fromSecsSinceEpoch(field(day, "DATE").toLongLong(), QTimeZone(8 * 3600)).date();
            };
            const QDate start = dayOf(days.last()).addMonths(-3);
            QVERIFY(days.size() > 55);
            // The chart has to start on the nearest day at or before the same date three months
            // back. With a last day of 11 December the start is 11 September: the first day may be
            // that date or earlier, and the second must be later, or the chart began too early.
            QVERIFY(dayOf(days.first()) <= start && dayOf(days.at(1)) > start);
            QCOMPARE(field(days.last(), "YIELD7DAY"), field(latest, "YIELD7DAY"));
            QCOMPARE(field(days.last(), "PERNAV"), field(latest, "NVGR52W"));
            QCOMPARE(field(days.last(), "DATE"), field(latest, "CHANGEDATE"));
        }
    }

    // Every fund holds its own securities, as its type holds them: a bond fund no shares, an equity fund its ten
    // largest; the detail page is sent the same holdings under the fund's own code.
    void holdingsAreEachFundsOwn_data() {
        // The flag says whether the fund holds shares at all. It decides between two sets of
        // expectations below, so a new row needs the right flag for its type of fund.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("shares");
        QTest::newRow("bond") << "970100" << false;
        QTest::newRow("equity") << "970001" << true;
        QTest::newRow("money") << "960001" << false;
        QTest::newRow("seeded equity") << "960004" << true;
    }
    void holdingsAreEachFundsOwn() {
        QFETCH(QString, code);
        QFETCH(bool, shares);
        DevServer server;
        const Session me = Session::signIn(server);
        const QJsonObject holdings =
            me.result(QStringLiteral("fund/GetPortfolio"), {{QStringLiteral("fCode"), code}}).toObject();
        const QJsonObject assets = holdings.value(QLatin1String("fundAssetInfo")).toObject();
        QCOMPARE(field(assets, "SECURITYCODE"), code);
        QCOMPARE(holdings.value(QLatin1String("tenStock")).toArray().isEmpty(), !shares);
        QCOMPARE(field(assets, "SIPCTNV").toDouble() > 0, shares);
        // The listed shares are a part of all the shares held, so their percentages together may
        // not exceed SIPCTNV. For a fund without shares both sides are 0 and the check still
        // holds.
        double stocks = 0;
        for (const QJsonValue &stock : holdings.value(QLatin1String("tenStock")).toArray())
            stocks += field(stock, "pctnv").toDouble();
        QVERIFY(stocks <= field(assets, "SIPCTNV").toDouble());
        // Shares and bonds are parts of the same net value, so together they can reach 100 % but
        // not pass it; what is left is held in other ways.
        QVERIFY(field(assets, "SIPCTNV").toDouble() + field(assets, "BCTNV").toDouble() <= 100);
        const QJsonObject page =
            me.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), code}}).toObject();
        QCOMPARE(page.value(QLatin1String("tenStock")), holdings.value(QLatin1String("tenStock")));
        // The fund page sends this information as an array and the portfolio route as a single
        // object, hence the step to the first element. The code inside must be this fund's own in
        // both.
        QCOMPARE(field(page.value(QLatin1String("fundAssetInfo")).toArray().first(), "SECURITYCODE"), code);
        // Another fund of the same type holds other securities.
        const QString other = code == QLatin1String("970001") ? QStringLiteral("970002") : QStringLiteral("970001");
        // The other fund is 970001, unless that is the one being tested, when it is 970002. Only
        // the equity rows are compared, because two funds without shares would both have an empty
        // list and look alike.
        if (shares)
            QVERIFY(me.result(QStringLiteral("fund/GetPortfolio"), {{QStringLiteral("fCode"), other}})
                        .toObject()
                        .value(QLatin1String("tenStock")) != holdings.value(QLatin1String("tenStock")));
    }

    // The home tab's recommended funds, experts and posts show what their pages show, a new follower and praise
    // included.
    void homeTabAgreesWithThePages() {
        DevServer server;
        const Session me = Session::signIn(server);
        // The home tab is asked again at each use, since the follow and the praise below have to
        // show in its next reply.
        const auto home = [&me] { return me.result(QStringLiteral("Index/index")).toObject(); };
        for (const QJsonValue &fund : home().value(QLatin1String("recommendFund")).toArray()) {
            const QJsonObject page =
                me.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), field(fund, "fundCode")}})
                    .toObject()
                    .value(QLatin1String("fundTypeInfo"))
                    .toObject();
            QCOMPARE(field(fund, "fundName"), field(page, "fund_name"));
            QCOMPARE(field(fund, "fid"), field(page, "fundId"));
            const QJsonObject month =
                me.result(QStringLiteral("fund/GetHisData"), {{QStringLiteral("fCode"), field(fund, "fundCode")},
                                                              {QStringLiteral("changeDate"), QStringLiteral("1")}})
                    .toObject();
            // riseName tells which period the recommended figure is for, so it is compared with
            // the page's year or with the month's chart accordingly. A fund that carries another
            // label has only its name and number checked.
            if (field(fund, "riseName") == QStringLiteral("近一年"))
                QCOMPARE(field(fund, "riseNum"), field(page, "year_income"));
            if (field(fund, "riseName") == QStringLiteral("近一月"))
                QCOMPARE(field(fund, "riseNum"), field(month, "ljChangeProfit"));
        }

        // The expert as shown before the follow is kept for comparison. The second reading again
        // takes the first entry, so the test counts on a new follower not changing who comes
        // first.
        const QJsonObject expert = home().value(QLatin1String("daren")).toArray().first().toObject();
        const Params user{{QStringLiteral("destId"), field(expert, "userId")}};
        QCOMPARE(field(expert, "fansCnt"), field(me.result(QStringLiteral("account/OtherUserInfo"), user), "fansCnt"));
        // Only the three digits of the code are taken from the "code message" text, as the wording
        // does not matter here.
        QCOMPARE(
            me.post(QStringLiteral("relate/follow"), {{QStringLiteral("fuserId"), field(expert, "userId")}}).left(3),
            QString("100"));
        const QJsonObject followed = home().value(QLatin1String("daren")).toArray().first().toObject();
        QCOMPARE(field(followed, "fansCnt").toInt(), field(expert, "fansCnt").toInt() + 1);
        QCOMPARE(field(followed, "fansCnt"),
                 field(me.result(QStringLiteral("account/OtherUserInfo"), user), "fansCnt"));

        // The community's posts, praised on the home tab, as their detail shows them.
        const QJsonObject post = home().value(QLatin1String("feed")).toArray().first().toObject();
        // The post is praised through the home tab's own number for it. Both the mark and the
        // count have to change there, and then the detail is compared with the home tab's entry as
        // a whole object, so that no field of the post may differ between the two.
        QCOMPARE(me.post(QStringLiteral("feed/praisefeed"), {{QStringLiteral("feedId"), field(post, "fid")}}).left(3),
                 QString("100"));
        const QJsonObject praised = home().value(QLatin1String("feed")).toArray().first().toObject();
        QCOMPARE(field(praised, "is_praise"), QString("1"));
        QCOMPARE(field(praised, "praise_cnt").toInt(), field(post, "praise_cnt").toInt() + 1);
        QCOMPARE(me.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), field(post, "fid")}})
                     .toObject()
                     .value(QLatin1String("detail"))
                     .toObject(),
                 praised);
    }

    void unknownFundHasNoHistory() {
        DevServer server;
        const Session me = Session::signIn(server);
        // These routes do not all read the fund under the same name, so both names are sent with
        // the same unknown code. Each must answer -3 and not a success with an empty chart, which
        // would look like a fund without history.
        for (const char *path :
             {"fund/GetHisNet", "fund/GetHisData", "fund/GetSevenHisInfo", "fund/getValue", "fund/GetPortfolio"}) {
            const QJsonObject reply = me.reply(QStringLiteral("GET"), QLatin1String(path),
                                               {{QStringLiteral("fCode"), QStringLiteral("123456")},
                                                {QStringLiteral("fundCode"), QStringLiteral("123456")},
                                                {QStringLiteral("changeDate"), QStringLiteral("3")}});
            QCOMPARE(field(reply, "code"), QString("-3"));
        }
    }

    // A buy waits for the partner: the next trading day confirms it as shares at the fund's net value of the day it
    // was placed; a sale confirmed the next trading day pays the cash account. A weekend lies between.
    void buyConfirmsByTheServersClock() {
        DevServer server;
        // 11 December 2026 is a Friday, and 10:00 is before the 15:00 cut. The order thus counts
        // on Friday and is confirmed on Monday.
        server.startOver(shanghai("2026-12-11 10:00"));
        const Session me = Session::signIn(server);
        const Params fund{{QStringLiteral("fundCode"), QStringLiteral("960005")},
                          {QStringLiteral("password"), QStringLiteral("135790")},
                          {QStringLiteral("page"), QStringLiteral("1")},
                          {QStringLiteral("pageSize"), QStringLiteral("10")}};
        // The cash less the income it was paid since the test began.
        const auto cents = [](const QJsonValue &object, const char *key) {
            return std::llround(field(object, key).toDouble() * 100);
        };
        // Moving the clock over several days also pays the cash account its daily income. The
        // total at the start is kept so that cash() can take away what was added since: if the
        // balance rose by 12 cents of income alone, cash() still gives the old figure, and a
        // difference comes from orders only.
        const qint64 income = cents(me.result(QStringLiteral("userassets/GetBbAssets")), "totalincome");
        const auto cash = [&me, &cents, income] {
            return cents(me.result(QStringLiteral("money/GetWithdrawData")), "amount") -
                   (cents(me.result(QStringLiteral("userassets/GetBbAssets")), "totalincome") - income);
        };
        // A fund that is not held gives an empty object. The return type is written out because
        // the two returns would not agree on one by themselves.
        const auto held = [&me, &fund]() -> QJsonObject {
            for (const QJsonValue &row : me.result(QStringLiteral("userassets/getFundAssets"), fund)
                                             .toObject()
                                             .value(QLatin1String("list"))
                                             .toArray()) {
                if (field(row, "code") == QLatin1String("960005"))
                    return row.toObject();
            }
            return {};
        };
        const auto lastOrder = [&me, &fund] {
            return me.result(QStringLiteral("userAssets/getBuyOrderFund"), fund).toArray().first().toObject();
        };
        const qint64 before = cash();
        Params buy = fund;
        buy.insert(
            {{QStringLiteral("price"), QStringLiteral("1000.00")}, {QStringLiteral("payType"), QStringLiteral("1")}});
        QCOMPARE(me.post(QStringLiteral("fundInfo/userBuyFund"), buy), QString("100 购买成功"));
        // The money leaves the cash account when the order is placed, 100000 cents, and shows as
        // unconfirmed in the holding until the shares arrive. It is never counted in both places.
        QCOMPARE(cash(), before - 100000);
        QCOMPARE(field(held(), "unconfirm"), QString("1000.00"));
        QCOMPARE(field(lastOrder(), "fundName"), QString("澄岚医疗创新混合"));
        QCOMPARE(field(lastOrder(), "odStatus"), QString("1"));

        // Saturday: Friday's net value is known, the shares are not.
        server.world().setNow(shanghai("2026-12-12 10:00"));
        // The order goes through three states: 1 when placed, 2 once the net value of its day is
        // known, and 3 when the shares are confirmed. The weekend separates the last two, so the
        // status changes on Saturday while the holding still shows the money as unconfirmed.
        QCOMPARE(field(lastOrder(), "odStatus"), QString("2"));
        QCOMPARE(field(held(), "unconfirm"), QString("1000.00"));
        // Monday as the exchanges open: 1000.00 less the 0.15 % fee at Friday's net value.
        server.world().setNow(shanghai("2026-12-14 09:30"));
        const qint64 friday = netOf(me, QStringLiteral("960005"), QStringLiteral("2026-12-11"));
        QVERIFY(friday > 0);
        // The fee comes off first, 150 of 100000 cents, and the rest is divided by the net value
        // in ten-thousandths, which gives hundredths of a share. The division cuts what is left
        // over: at a net value of 1.2500, 99850 * 10000 / 12500 is 79880, or 798.80 shares.
        const qint64 shares = (100000 - 150) * 10000 / friday;
        QCOMPARE(field(held(), "share"), QString::number(shares / 100.0, 'f', 2));
        QCOMPARE(field(held(), "fundNet"), QString::number(friday / 10000.0, 'f', 4));
        QCOMPARE(field(held(), "unconfirm"), QString("0.00"));
        QCOMPARE(field(lastOrder(), "odStatus"), QString("3"));

        Params sale = fund;
        // The sale is placed on Monday at 09:30, the first minute the bought shares exist, and
        // counts on Monday. It needs a net value low enough for 1000.00 to have bought at least
        // 500 shares.
        sale.insert(QStringLiteral("share"), QStringLiteral("500.00"));
        QCOMPARE(me.post(QStringLiteral("fundInfo/redemptionFund"), sale), QString("100 赎回申请已提交"));
        // Shares leave the holding when the sale is asked for, though its money comes a trading
        // day later. They could otherwise be sold a second time while the first sale waits.
        QCOMPARE(field(held(), "share"), QString::number((shares - 50000) / 100.0, 'f', 2));
        // Tuesday's opening pays 500 shares at Monday's net value, rounded half up, less the sale fee of shares held
        // under seven days, 1.50 %, rounded likewise.
        server.world().setNow(shanghai("2026-12-15 09:29"));
        // One minute before the opening nothing has been paid; the next step moves the clock to
        // the exact minute. The pair shows that the payout hangs on the opening hour and not
        // merely on the day.
        QCOMPARE(cash(), before - 100000);
        server.world().setNow(shanghai("2026-12-15 09:30"));
        const qint64 gross =
            Pricing::worth(50000, NetValue(netOf(me, QStringLiteral("960005"), QStringLiteral("2026-12-14"))));
        // Adding 5000 before dividing by 10000 rounds half a cent upwards. With a gross of 62345
        // cents the fee is 935.175 cents, and (62345 * 150 + 5000) / 10000 gives 935.
        QCOMPARE(cash(), before - 100000 + gross - (gross * 150 + 5000) / 10000);
    }

    // The order kinds, list filters and pay sources the routes read are the ones the app sends; any other is
    // refused in the API's envelope with a word a person reads, and the books stay as they were.
    void unknownOrderKindIsRefused_data() {
        QTest::addColumn<QString>("path");
        // Each row carries a complete request in which only the kind is out of range, so the other
        // fields give no other reason for a refusal. The password and fund code are valid for the
        // ready account.
        QTest::addColumn<Params>("params");
        QTest::addColumn<QString>("message");
        QTest::newRow("the orders' filter") << "userAssets/getBuyOrderFund" << Params{{"type", "3"}} << "类型错误";
        QTest::newRow("the cash records' list") << "userassets/GetBbLog" << Params{{"type", "4"}} << "类型错误";
        QTest::newRow("a programme order's record")
            << "userAssets/buyOrderFundDetail" << Params{{"orderId", "880001"}, {"type", "4"}} << "交易类型错误";
        QTest::newRow("a cancel's kind") << "userAssets/cancel"
                                         << Params{{"amountType", "buy"},
                                                   {"third_part_order_id", "TT1"},
                                                   {"password", "135790"}}
                                         << "交易类型错误";
        QTest::newRow("a buy's pay source")
            << "fundInfo/userBuyFund"
            << Params{{"fundCode", "960004"}, {"price", "1000.00"}, {"payType", "3"}, {"password", "135790"}}
            << "支付方式错误";
    }
    void unknownOrderKindIsRefused() {
        QFETCH(QString, path);
        QFETCH(Params, params);
        QFETCH(QString, message);
        DevServer server;
        const Session me = Session::signIn(server);
        // A buy, which a cancel names by its own number in place of the row's.
        QCOMPARE(
            me.post(QStringLiteral("fundInfo/userBuyFund"), {{QStringLiteral("fundCode"), QStringLiteral("960004")},
                                                             {QStringLiteral("price"), QStringLiteral("1000.00")},
                                                             {QStringLiteral("payType"), QStringLiteral("1")},
                                                             {QStringLiteral("password"), QStringLiteral("135790")}}),
            QString("100 购买成功"));
        // The number the buy was given is only known once the server has placed it, so it is read
        // from the newest order.
        const QString ttyId = field(
            me.result(QStringLiteral("userAssets/getBuyOrderFund"), {{QStringLiteral("type"), QStringLiteral("-1")}})
                .toArray()
                .first(),
            "ttyId");
        // The number in the table only holds the place. With the real order's number put in, a
        // cancel names an order that exists, and the refusal can only be about the kind. The other
        // rows have no such field and stay as they are.
        if (params.contains(QStringLiteral("third_part_order_id")))
            params.insert(QStringLiteral("third_part_order_id"), ttyId);
        // The snapshot is taken after the buy, so it holds at least that order. Comparing the full
        // list afterwards shows whether a refused request still added, cancelled or altered one.
        const QJsonValue before = me.result(QStringLiteral("userAssets/getBuyOrderFund"));
        const QJsonObject reply = me.reply(QStringLiteral("POST"), path, params);
        QCOMPARE(reply.value(QLatin1String("code")).toString(), QString("201"));
        QCOMPARE(reply.value(QLatin1String("message")).toString(), message);
        QCOMPARE(me.result(QStringLiteral("userAssets/getBuyOrderFund")), before);
    }

    // The ready account's holding is what its records bought and sold, valued at the fund's net value; its profit so
    // far is that worth and the money its sales brought, less what its buys cost.
    void seededHoldingAgreesWithTheRecords() {
        DevServer server;
        const Session me = Session::signIn(server);
        // Four sums in whole units are built from the records: shares bought and sold in
        // hundredths, and money paid and brought in cents. The holding has to follow from them
        // alone.
        qint64 bought = 0;
        qint64 sold = 0;
        qint64 paid = 0;
        qint64 brought = 0;
        for (const QJsonValue &row :
             me.result(QStringLiteral("userAssets/getBuyOrderFund"), {{QStringLiteral("type"), QStringLiteral("-1")}})
                 .toArray()) {
            // The list row says whether the order is finished, while the fund's code and the
            // confirmed share and amount are read from its detail, so each row is opened.
            const QJsonObject detail = me.result(QStringLiteral("userassets/transactionDetail"),
                                                 {{QStringLiteral("detailId"), field(row, "detailId")},
                                                  {QStringLiteral("ttyId"), field(row, "ttyId")}})
                                           .toObject();
            // Orders of other funds are passed over, and so are unfinished ones: their shares are
            // not confirmed yet and do not belong to the holding.
            if (field(detail, "fund_code") != QLatin1String("960004") || field(row, "isFinish") != QLatin1String("1"))
                continue;
            const bool buy = field(detail, "amount_type") == QLatin1String("1");
            (buy ? bought : sold) += std::llround(field(detail, "confirm_share").toDouble() * 100);
            (buy ? paid : brought) += std::llround(field(detail, "confirm_amount").toDouble() * 100);
        }
        // Both kinds have to occur, or the sums below would not show that sales lower the holding
        // and add to the profit.
        QVERIFY(bought > 0 && sold > 0);
        const QJsonObject held =
            me.result(QStringLiteral("userassets/fundDetail"), {{QStringLiteral("fundCode"), QStringLiteral("960004")}})
                .toObject();
        QCOMPARE(std::llround(field(held, "share").toDouble() * 100), bought - sold);
        const double value = field(held, "share").toDouble() * field(held, "fundNet").toDouble();
        // The worth is cut to whole cents. The small addition guards against binary fractions: an
        // exact 123456 cents can come out of the product as 123455.99999999, which would otherwise
        // be cut to a cent less.
        QCOMPARE(field(held, "countAmount"), QString::number(std::floor(value * 100 + 1e-6) / 100, 'f', 2));
        // A holding worth 900.00 whose sales brought 300.00 and whose buys cost 1000.00 has a
        // profit of 200.00. The sum is made of rounded cents, so it has to be exact.
        QCOMPARE(std::llround(field(held, "countProfit").toDouble() * 100),
                 std::llround(field(held, "countAmount").toDouble() * 100) + brought - paid);
    }

    // An account that never moved money has a history of one day, today, at zero.
    void emptyAccountChartStartsToday() {
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        // The second account is signed in here, the one without money movements, and not the ready
        // account that other tests use.
        const QJsonObject chart = Session::signIn(server, QStringLiteral("13800138001"))
                                      .result(QStringLiteral("userAssets/getUserAssetsProfit"))
                                      .toObject();
        QCOMPARE(field(chart, "marketCap"), QString("0.00"));
        // A flat line still has an axis of a thousand.
        QCOMPARE(field(chart, "min"), QString("0"));
        // With one point at zero the lowest and highest values are the same, and a chart cannot be
        // scaled over a range of nothing. The fixed range from 0 to 1000 takes its place.
        QCOMPARE(field(chart, "max"), QString("1000"));
        const QJsonArray points = chart.value(QLatin1String("dataList")).toArray();
        QCOMPARE(points.size(), 1);
        QCOMPARE(field(points.first(), "dateTime").left(10), QString("2026-12-14"));
        QCOMPARE(field(points.first(), "profitPrice"), QString("0.00"));
    }

    // A programme order paid from the cash account waits for its funds' shares as money on its way; from the next
    // opening of the exchanges the account's programmes hold them at the funds' net values, and the totals, the
    // personal centre and the asset chart count them.
    void programmeOrderCountsInTheAccount() {
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        const Session me = Session::signIn(server);
        const auto cents = [](const QJsonValue &object, const char *key) {
            return std::llround(field(object, key).toDouble() * 100);
        };
        const auto assets = [&me] { return me.result(QStringLiteral("userAssets/getUserAssets")).toObject(); };
        // The name is looked up in the category object of the assets given, so the helper works on
        // replies from before and after the clock moved without asking the server again.
        const auto category = [](const QJsonObject &assets, const char *name) {
            return assets.value(QLatin1String("category")).toObject().value(QLatin1String(name));
        };
        const auto total = [&cents](const QJsonObject &assets) {
            return cents(assets.value(QLatin1String("assets")), "countAmount");
        };
        // Pay type 1 takes the money from the cash account and 2 from the bank card. The reply is
        // the code followed by the message, which lets one comparison check both.
        const auto pay = [&me](const QString &orderId, const QString &payType) {
            return me.post(QStringLiteral("programme/payProgrammeFund"),
                           {{QStringLiteral("orderId"), orderId},
                            {QStringLiteral("password"), QStringLiteral("135790")},
                            {QStringLiteral("payType"), payType}});
        };
        const QJsonObject before = assets();
        QCOMPARE(pay(orderProgramme(me), QStringLiteral("1")), QString("100 支付成功"));
        const QJsonObject paid = assets();
        // Paying shifts 100000 cents from the cash to the money on its way, and the total must not
        // move. If either side changed alone, the account would seem to gain or lose the price of
        // the order.
        QCOMPARE(cents(paid, "amount"), cents(before, "amount") - 100000);
        QCOMPARE(cents(paid, "unfirm"), cents(before, "unfirm") + 100000);
        QCOMPARE(total(paid), total(before));

        // Wednesday: both the seeded order and this one hold their shares, at Tuesday's net values.
        server.world().setNow(shanghai("2026-12-16 10:00"));
        // The same reading as before, now with both orders turned into shares. The programme route
        // and the category inside the assets have to agree on worth and on the last day's profit.
        const QJsonObject after = assets();
        const QJsonObject held =
            me.result(QStringLiteral("userassets/getProAssets"), {{QStringLiteral("page"), QStringLiteral("1")}})
                .toObject()
                .value(QLatin1String("assets"))
                .toObject();
        QCOMPARE(category(after, "pro").toObject().value(QLatin1String("countAmount")),
                 held.value(QLatin1String("countAmount")));
        QCOMPARE(category(after, "pro").toObject().value(QLatin1String("lastProfit")),
                 held.value(QLatin1String("lastProfit")));
        // The two orders cost 600000 cents: this one 100000 and the seeded one 500000. A worth of
        // exactly that would mean the programmes are shown at cost and not at net value. Worth
        // less profit has to come back to the cost to the cent.
        QVERIFY(cents(held, "countAmount") != 600000);
        QCOMPARE(cents(held, "countAmount") - cents(held, "countProfit"), 600000);
        QCOMPARE(cents(after, "unfirm"), 0);
        const QJsonObject totals = after.value(QLatin1String("assets")).toObject();
        // Nothing may be counted twice or left out: funds, programmes, the cash account and the
        // money on its way make up the total. The last is 0 here and belongs in the sum all the
        // same, as it does not lie in one of the categories.
        QCOMPARE(total(after), cents(category(after, "fund"), "countAmount") +
                                   cents(category(after, "pro"), "countAmount") +
                                   cents(category(after, "bb"), "countAmount") + cents(after, "unfirm"));

        const QJsonObject profile = me.result(QStringLiteral("account/userInfo")).toObject();
        QCOMPARE(field(profile, "assets"), field(totals, "countAmount"));
        QCOMPARE(field(profile.value(QLatin1String("TrueAssets")), "TotalProfit"), field(totals, "countProfit"));
        const QJsonObject chart = me.result(QStringLiteral("userAssets/getUserAssetsProfit")).toObject();
        QCOMPARE(field(chart, "marketCap"), field(totals, "countAmount"));
        // The chart splits the account into what was put in and what it earned, so the investment
        // and the total profit have to give the whole account again.
        QCOMPARE(cents(chart, "countInvestment") + cents(totals, "countProfit"), total(after));
        QCOMPARE(field(chart.value(QLatin1String("dataList")).toArray().last(), "profitPrice"),
                 field(totals, "countAmount"));

        // More than the cash leaves the order unpaid; the card pays it without touching the cash.
        const QString large = orderProgramme(me, QStringLiteral("20000.00"));
        // The refused payment leaves the order open and moves no money, which is why the same
        // number can be paid by card right after. Then the cash stays as it was and all 2000000
        // cents are on their way.
        QCOMPARE(pay(large, QStringLiteral("1")), QString("201 账户余额不足"));
        QCOMPARE(cents(assets(), "unfirm"), 0);
        QCOMPARE(pay(large, QStringLiteral("2")), QString("100 支付成功"));
        QCOMPARE(field(assets(), "amount"), field(after, "amount"));
        QCOMPARE(cents(assets(), "unfirm"), 2000000);
    }

    // A programme's payment and its redemption are records of the trade books: the payment holds the funds' shares
    // from the next opening of the exchanges, the redemption pays their money, less the sale fee, into the cash
    // account at the opening after it, and meanwhile counts as money on its way.
    void programmeRedemptionReturnsTheMoney() {
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        const Session me = Session::signIn(server);
        const auto cents = [](const QJsonValue &object, const char *key) {
            return std::llround(field(object, key).toDouble() * 100);
        };
        // Here the cash is read with its income included. The two are kept as separate readers so
        // that the income can be taken off only over the stretch of time in question.
        const auto cash = [&me, &cents] { return cents(me.result(QStringLiteral("money/GetWithdrawData")), "amount"); };
        const auto income = [&me, &cents] {
            return cents(me.result(QStringLiteral("userassets/GetBbAssets")), "totalincome");
        };
        const auto records = [&me] {
            return me.result(QStringLiteral("userAssets/getBuyOrderFund"), {{QStringLiteral("type"), "-1"}}).toArray();
        };
        // The order is placed before the helpers that follow, since they hold a reference to its
        // number and read it at each call.
        const QString order = orderProgramme(me);
        const auto worth = [&me, &order, &cents] {
            return cents(
                me.result(QStringLiteral("userAssets/findUserProgramme"), {{QStringLiteral("orderId"), order}}),
                "countAmount");
        };
        // The same order number names two records: type 1 opens the payment and type 2 the
        // redemption. Asking again after the clock has moved shows how the record's amounts
        // change.
        const auto record = [&me, &order](const char *type) {
            return me.result(QStringLiteral("userAssets/buyOrderFundDetail"),
                             {{QStringLiteral("orderId"), order}, {QStringLiteral("type"), QLatin1String(type)}});
        };
        const Params pay{{QStringLiteral("orderId"), order},
                         {QStringLiteral("password"), QStringLiteral("135790")},
                         {QStringLiteral("payType"), QStringLiteral("1")}};
        QCOMPARE(me.post(QStringLiteral("programme/payProgrammeFund"), pay), QString("100 支付成功"));
        const QJsonValue bought = records().first();
        QCOMPARE(field(bought, "amountType"), QString("1"));
        QCOMPARE(field(bought, "orderId"), order);
        QCOMPARE(field(bought, "amount"), QString("1000.00"));
        // The payment is in the books at once but not finished. It stays at what was paid until
        // the next opening brings the shares.
        QCOMPARE(field(bought, "isFinish"), QString("0"));
        // Awaiting its shares the order is worth what was paid; once sold, its money is on its way to the cash.
        QCOMPARE(worth(), 100000);

        server.world().setNow(shanghai("2026-12-15 10:00"));
        QCOMPARE(field(records().first(), "isFinish"), QString("1"));
        const qint64 value = worth();
        // On Tuesday at 10:00 the latest net values are Monday's, the same at which the shares
        // were bought. The price therefore cannot have moved, and what is missing from 100000 is
        // only the rounding of shares and worths, less than ten cents in all.
        QVERIFY(value > 99990 && value <= 100000);
        // Cash and income are noted after the payment and before the redemption. From here on
        // cash() less the rise in income may differ from this figure only by what the redemption
        // pays.
        const qint64 paidCash = cash();
        const qint64 paidIncome = income();
        QCOMPARE(me.post(QStringLiteral("userAssets/postRedemptionOrderFund"), pay), QString("100 赎回申请已提交"));
        const auto statuses = [&me, &order] {
            QStringList all;
            for (const QJsonValue &fund :
                 me.result(QStringLiteral("userAssets/redemptionOrderFundList"), {{QStringLiteral("orderId"), order}})
                     .toObject()
                     .value(QLatin1String("fundList"))
                     .toArray())
                all.append(field(fund, "status"));
            return all;
        };
        // The programme consists of two funds and the sale has one entry for each. Status 4 is a
        // sale still waiting and 5 one that has been paid out.
        QCOMPARE(statuses(), QStringList(2, QStringLiteral("4")));
        QCOMPARE(cash(), paidCash);
        // Redeeming takes the shares away at once, so the programme is worth nothing while the
        // cash has not risen yet. The money in between counts as on its way.
        QCOMPARE(worth(), 0);
        const QJsonValue sale = records().first();
        QCOMPARE(field(sale, "amountType"), QString("2"));
        QCOMPARE(field(sale, "isFinish"), QString("0"));
        QCOMPARE(field(sale, "canRevoke"), QString("0"));
        QCOMPARE(me.post(QStringLiteral("userAssets/cancel"), pay), QString("201 订单不存在或不可撤销"));
        // The records open each on what it moved: the payment's money, the sale's worth at the latest net values.
        for (const auto &[type, amount] : {std::pair{"1", qint64(100000)}, std::pair{"2", value}}) {
            qint64 funds = 0;
            for (const QJsonValue &fund : record(type).toObject().value(QLatin1String("fundList")).toArray())
                funds += cents(fund, "fundAmount");
            QCOMPARE(cents(record(type), "amount"), amount);
            QCOMPARE(funds, amount);
        }

        // As Tuesday ends its net values price the sale: each fund's shares bring their worth less the fee of shares
        // held under seven days, none on the money fund; the record lists that money from then, and Wednesday's
        // opening pays it.
        QMap<QString, qint64> shares;
        // The shares of each fund are noted by code, in hundredths, while the sale is waiting.
        // They are needed after midnight to work out what each fund should bring.
        for (const QJsonValue &fund :
             me.result(QStringLiteral("userAssets/redemptionOrderFundList"), {{QStringLiteral("orderId"), order}})
                 .toObject()
                 .value(QLatin1String("fundList"))
                 .toArray())
            shares.insert(field(fund, "fundCode"), cents(fund, "share"));
        // Tuesday's net values are known since midnight, but the opening is still a minute away.
        // The record already lists the final money while the cash has none of it.
        server.world().setNow(shanghai("2026-12-16 09:29"));
        qint64 proceeds = 0;
        for (const QJsonValue &fund : record("2").toObject().value(QLatin1String("fundList")).toArray()) {
            const QString code = field(fund, "fundCode");
            const qint64 gross =
                Pricing::worth(shares.value(code), NetValue(netOf(me, code, QStringLiteral("2026-12-15"))));
            // The sale fee is 1.50 %, rounded half up to a cent, and fund 000000 pays none. It is
            // worked out for each fund on its own, because rounding the sum of both could differ
            // by a cent from the sum of the rounded fees.
            const qint64 fee = code == QLatin1String("000000") ? 0 : (gross * 150 + 5000) / 10000;
            QCOMPARE(cents(fund, "fundAmount"), gross - fee);
            proceeds += gross - fee;
        }
        QCOMPARE(cash() - (income() - paidIncome), paidCash);
        server.world().setNow(shanghai("2026-12-16 09:30"));
        QCOMPARE(statuses(), QStringList(2, QStringLiteral("5")));
        QCOMPARE(cents(record("2"), "amount"), proceeds);
        // Over the same minute the two entries turn to status 5, the cash rises by exactly the sum
        // of the funds' proceeds, and the record of the sale becomes finished.
        QCOMPARE(cash() - (income() - paidIncome), paidCash + proceeds);
        QCOMPARE(field(records().first(), "isFinish"), QString("1"));
    }

    // The simulated account's last day's profit is the last priced day's move on the shares held through it: trades
    // made today change its money and holdings, not that profit; the next day the shares bought count.
    void simulatedLastProfitStandsThroughTrades() {
        DevServer server;
        server.startOver(shanghai("2026-12-15 10:00"));
        const Session me = Session::signIn(server);
        const auto lastProfit = [&me] {
            return field(me.result(QStringLiteral("simulation/index"), {{QStringLiteral("userId"), me.userId}}),
                         "last_profit");
        };
        const QString before = lastProfit();
        // A last profit of zero would also survive a wrong calculation, so the comparison after
        // the trades only means something if the figure differs from it.
        QVERIFY(before != QLatin1String("0.00"));
        for (const auto &[code, price] : {std::pair{"960005", "1000.00"}, std::pair{"960004", "5000.00"}})
            QCOMPARE(me.post(QStringLiteral("simulation/userBuyFund"),
                             {{QStringLiteral("fundCode"), QLatin1String(code)}, {QStringLiteral("price"), price}}),
                     QString("100 操作成功"));
        QCOMPARE(me.post(QStringLiteral("simulation/redemptionFund"),
                         {{QStringLiteral("fundCode"), QStringLiteral("960004")}, {QStringLiteral("share"), "100.00"}}),
                 QString("100 操作成功"));
        // A fund not held before was bought, and one already held was both bought and sold. None
        // of it may touch Monday's profit, as these shares were not held, or not sold, while
        // Monday's net value was made.
        QCOMPARE(lastProfit(), before);

        server.world().setNow(shanghai("2026-12-16 10:00"));
        const QJsonObject bought =
            me.result(QStringLiteral("simulation/userFund"), {{QStringLiteral("fundCode"), QStringLiteral("960005")}})
                .toObject();
        const qint64 shares = std::llround(field(bought, "share").toDouble() * 100);
        // On Wednesday the last priced day is Tuesday, so the move is Tuesday's net value less
        // Monday's, in ten-thousandths.
        const qint64 move = netOf(me, QStringLiteral("960005"), QStringLiteral("2026-12-15")) -
                            netOf(me, QStringLiteral("960005"), QStringLiteral("2026-12-14"));
        // Hundredths of a share times ten-thousandths of a net value, divided by 10000, gives
        // cents: 80000 * 125 / 10000 is 1000, or 10.00. The whole-number division cuts towards
        // zero, for a loss as for a gain.
        QCOMPARE(field(bought, "fund_last_profit"), QString::number(shares * move / 10000 / 100.0, 'f', 2));
        // The profits of the single funds are added in whole cents after each was rounded, and the
        // account's figure has to be that same sum. An account worked out from unrounded parts
        // could be off by a cent.
        qint64 sum = 0;
        for (const QJsonValue &held :
             me.result(QStringLiteral("simulation/index"), {{QStringLiteral("userId"), me.userId}})
                 .toObject()
                 .value(QLatin1String("fund_list"))
                 .toArray())
            sum += std::llround(field(held, "fund_last_profit").toDouble() * 100);
        QCOMPARE(QString::number(sum / 100.0, 'f', 2), lastProfit());
    }

    // The simulated account values its holdings at the funds' net values: its gain is its holdings' gain.
    void simulatedAccountUsesTheFundsNetValue() {
        DevServer server;
        const Session me = Session::signIn(server);
        const QJsonObject page =
            me.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), QStringLiteral("960004")}})
                .toObject()
                .value(QLatin1String("fundTypeInfo"))
                .toObject();
        const Params fund{{QStringLiteral("fundCode"), QStringLiteral("960004")}};
        const QJsonObject holding = me.result(QStringLiteral("simulation/userFund"), fund).toObject();
        QCOMPARE(field(holding, "fund_net"), field(page, "fund_net"));
        // The holding must have gained or lost something, or an account that values it at cost
        // would pass as well.
        QVERIFY(field(holding, "sum_profit") != QLatin1String("0.00"));
        const QJsonObject account =
            me.result(QStringLiteral("simulation/index"), {{QStringLiteral("userId"), me.userId}}).toObject();
        const double assets = field(account, "assets").toDouble();
        QCOMPARE(assets, field(account, "av_money").toDouble() + field(holding, "amount").toDouble());
        // The simulated account starts with 100000, and the seed has put part of it into one fund.
        // As nothing else was traded, what the account has gained is exactly what that holding has
        // gained.
        QCOMPARE(QString::number(assets - 100000, 'f', 2), field(holding, "sum_profit"));
        // The gain as a percentage of the starting 100000: dividing by 1000 does both steps at
        // once, so assets of 101250 read 1.25.
        QCOMPARE(field(account, "count_profit"), QString::number((assets - 100000) / 1000, 'f', 2));
        const QJsonObject row = account.value(QLatin1String("fund_list")).toArray().first().toObject();
        QCOMPARE(field(row, "amount"), field(holding, "amount"));
        QCOMPARE(field(row, "profit_rate"),
                 QString::number(
                     field(holding, "sum_profit").toDouble() / field(holding, "hold_price").toDouble() * 100, 'f', 2));

        // A buy takes its cash at once and its shares at the net value.
        const Params buy{{QStringLiteral("fundCode"), QStringLiteral("960005")},
                         {QStringLiteral("price"), QStringLiteral("1000.00")}};
        QCOMPARE(me.post(QStringLiteral("simulation/userBuyFund"), buy), QString("100 操作成功"));
        const QJsonObject bought =
            me.result(QStringLiteral("simulation/userFund"), {{QStringLiteral("fundCode"), QStringLiteral("960005")}})
                .toObject();
        QCOMPARE(field(bought, "hold_price"), QString("1000.00"));
        // The simulated buy has no fee, so the full 1000.00 is divided by the net value and cut to
        // hundredths of a share: at 3.0000 it gives 333.33.
        QCOMPARE(field(bought, "share"),
                 QString::number(std::floor(1000 / field(bought, "fund_net").toDouble() * 100) / 100, 'f', 2));
    }

    // Orders, holdings, cash, programme orders, follow-buys and the simulated account live in the world: a folder
    // keeps them between runs.
    void moneyKeptBetweenRuns() {
        QTemporaryDir folder;
        const Params buy{{QStringLiteral("fundCode"), QStringLiteral("960005")},
                         {QStringLiteral("password"), QStringLiteral("135790")},
                         {QStringLiteral("price"), QStringLiteral("1000.00")},
                         {QStringLiteral("payType"), QStringLiteral("1")}};
        // The helper signs in on whichever server it is given, so the same question can go to the
        // first server, to the one that reads the folder again and to a fresh one.
        const auto share = [](DevServer &server, const char *path) {
            return field(Session::signIn(server).result(QLatin1String(path),
                                                        {{QStringLiteral("fundCode"), QStringLiteral("960005")}}),
                         "share");
        };
        const auto programmeOrders = [](DevServer &server) {
            return column(
                Session::signIn(server)
                    .result(QStringLiteral("userassets/getProAssets"),
                            {{QStringLiteral("page"), QStringLiteral("1")}, {QStringLiteral("pageSize"), "10"}})
                    .toObject()
                    .value(QLatin1String("list")),
                "orderId");
        };
        // These are filled in the inner scope and compared after it. The first server is gone by
        // then, so the second can have the values only from the folder.
        QStringList programmes;
        QString followBuy;
        QString followAmount;
        QString shares;
        QString cash;
        {
            // Seeded on the day it starts, whatever the system's date: its net values reach back a year from then.
            DevServer server(QStringLiteral(":/fixtures"), folder.path(), shanghai("2026-12-14 10:00"));
            const Session me = Session::signIn(server);
            QCOMPARE(me.post(QStringLiteral("fundInfo/userBuyFund"), buy), QString("100 购买成功"));
            // Two days bring the clock to Wednesday 10:00. The buy of Monday was confirmed on
            // Tuesday's opening, so there are shares to compare and not only an open order.
            server.world().advance(2 * 86400);
            // 1000.00 less the 0.15 % fee at Monday's net value.
            const qint64 mondayNet = netOf(me, QStringLiteral("960005"), QStringLiteral("2026-12-14"));
            QVERIFY(mondayNet > 0);
            // Same reckoning as a confirmed buy elsewhere: hundredths of a share, cut in whole
            // numbers, and only then turned into the text the route sends.
            shares = QString::number((100000 - 150) * 10000 / mondayNet / 100.0, 'f', 2);
            QCOMPARE(share(server, "userassets/fundDetail"), shares);
            QCOMPARE(me.post(QStringLiteral("simulation/userBuyFund"), buy), QString("100 操作成功"));
            const QString order = orderProgramme(me);
            // The payment takes its password and pay type from the fund buy. It names the
            // programme by order number, so the fund code is taken out.
            Params pay = buy;
            pay.insert(QStringLiteral("orderId"), order);
            pay.remove(QStringLiteral("fundCode"));
            QCOMPARE(me.post(QStringLiteral("programme/payProgrammeFund"), pay), QString("100 支付成功"));
            // Newest first, before the one the account was seeded with.
            programmes = programmeOrders(server);
            QCOMPARE(programmes.size(), 2);
            // The account comes with one programme order and this adds the second. The list puts
            // the newer first, which the last check of the test uses to tell the two apart.
            QCOMPARE(programmes.first(), order);
            Params follow = buy;
            follow.insert(QStringLiteral("vuserId"), QStringLiteral("2001"));
            followBuy = field(me.reply(QStringLiteral("POST"), QStringLiteral("fundinfo/buyFundGroup"), follow)
                                  .value(QLatin1String("data"))
                                  .toObject()
                                  .value(QLatin1String("result")),
                              "orderFunds");
            // An empty amount would compare equal to the empty answer of a server that had lost
            // the follow-buy, so it is ruled out before the restart.
            followAmount =
                field(me.result(QStringLiteral("userassets/BuyGroupInfo"), {{QStringLiteral("recordId"), followBuy}}),
                      "allAmount");
            QVERIFY(!followAmount.isEmpty());
            // The cash is read last, after the fund, the programme and the follow-buy have each
            // taken their money, so one figure covers them all.
            cash = field(me.result(QStringLiteral("money/GetWithdrawData")), "amount");
        }
        // No start time is given, as the kept world is to be carried on and not seeded again.
        DevServer again(QStringLiteral(":/fixtures"), folder.path());
        const Session me = Session::signIn(again);
        QCOMPARE(share(again, "userassets/fundDetail"), shares);
        // The fund, the programme and the follow-buy were paid from the cash account.
        QCOMPARE(field(me.result(QStringLiteral("money/GetWithdrawData")), "amount"), cash);
        QCOMPARE(field(me.result(QStringLiteral("simulation/userFund"),
                                 {{QStringLiteral("fundCode"), QStringLiteral("960005")}}),
                       "hold_price"),
                 QString("1000.00"));
        QCOMPARE(programmeOrders(again), programmes);
        QCOMPARE(field(me.result(QStringLiteral("userassets/BuyGroupInfo"), {{QStringLiteral("recordId"), followBuy}}),
                       "allAmount"),
                 followAmount);
        // A server without a folder shows what the seed alone holds: no shares of this fund, and
        // the programme orders without the first, the one placed above. This rules out that the
        // second server's matching figures came from the seed.
        DevServer fresh(QStringLiteral(":/fixtures"), QString(), shanghai("2026-12-16 10:00"));
        QCOMPARE(share(fresh, "userassets/fundDetail"), QString());
        QCOMPARE(programmeOrders(fresh), programmes.mid(1));
    }

    // Whether the ready account follows user 2002.
    static QString follows(DevServer &server) {
        // Gives "2" when followed and "0" when not. The function stands among the test slots, but
        // QTest does not run it as a test, because it takes a parameter and returns a value.
        return field(Session::signIn(server).result(QStringLiteral("account/OtherUserInfo"),
                                                    {{QStringLiteral("destId"), QStringLiteral("2002")}}),
                     "is_follow");
    }

    void keptBetweenRunsOnlyWithAFolder() {
        QTemporaryDir folder;
        {
            DevServer server(QStringLiteral(":/fixtures"), folder.path());
            Session::signIn(server).post(QStringLiteral("relate/follow"),
                                         {{QStringLiteral("fuserId"), QStringLiteral("2002")}});
            // Read on the first server too, so that a follow which failed there is not mistaken
            // for one that was not kept.
            QCOMPARE(follows(server), QString("2"));
        }
        DevServer again(QStringLiteral(":/fixtures"), folder.path());
        QCOMPARE(follows(again), QString("2"));
        // This server has no folder and must not see the change, which shows that what is kept
        // lies in the folder and not in something the servers of one process share.
        DevServer fresh;
        QCOMPARE(follows(fresh), QString("0"));
    }

    // A sign-up is in the world as soon as it is answered: a server killed right after it, before any other call,
    // leaves an account that signs in by its number and password, and through WeChat with its WeChat user.
    void aSignUpOutlivesAKill_data() {
        QTest::addColumn<bool>("throughWeChat");
        QTest::newRow("by number") << false;
        QTest::newRow("through WeChat") << true;
    }

    void aSignUpOutlivesAKill() {
        QFETCH(bool, throughWeChat);
        QTemporaryDir folder;
        DevServer server(QStringLiteral(":/fixtures"), folder.path());
        const QString phone = QStringLiteral("13912345678");
        // The calls go straight to the server without a session, for the new person has no user id
        // or pair yet.
        const auto post = [&server](const QString &path, const Params &params) {
            return QJsonDocument::fromJson(server.answer({QStringLiteral("POST"), path, params, {}}).body).object();
        };
        // The code has to be asked for first: the sign-up takes it from what the server sent to
        // this number.
        QCOMPARE(
            field(post(QStringLiteral("account/GetCodeForRegister"), {{QStringLiteral("user_mobile"), phone}}), "code"),
            QString("100"));
        Params signUp{{QStringLiteral("user_mobile"), phone},
                      {QStringLiteral("code"), DevAccounts::DevelopmentSmsCode},
                      {QStringLiteral("pwd"), QStringLiteral("abc12345")},
                      {QStringLiteral("nickname"), QStringLiteral("岚新人")}};
        const DevWeChat::Credential weChat = DevWeChat::authoriseNewUser();
        // The server and the credential are parameters because the same step runs twice: on the
        // first server with the new user's credential, and on the later one with another for the
        // same WeChat user.
        const auto signInByWeChat = [](DevServer &at, const DevWeChat::Credential &credential) {
            return Session::resultOf(
                at, QStringLiteral("POST"), QStringLiteral("account/loginWx"),
                {{QStringLiteral("access_token"), credential.token}, {QStringLiteral("open_id"), credential.openId}});
        };
        QString userId;
        if (throughWeChat) {
            // Signing in through WeChat for the first time already gives a user id and a pair,
            // though no number or password. The sign-up's third step hands these back, so that the
            // phone number is joined to that user and not to a second one.
            const QJsonValue user = signInByWeChat(server, weChat);
            userId = field(user, "user_id");
            signUp.insert(QStringLiteral("userId"), userId);
            signUp.insert(QStringLiteral("userAuthStr"), field(user, "userAuthStr"));
            QCOMPARE(field(post(QStringLiteral("account/WxRegisterStep3"), signUp), "code"), QString("100"));
        } else {
            const QJsonObject reply = post(QStringLiteral("account/register"), signUp);
            QCOMPARE(field(reply, "code"), QString("100"));
            userId = field(reply.value(QLatin1String("data")).toObject().value(QLatin1String("result")), "user_id");
        }
        QVERIFY(!userId.isEmpty());

        // The server never stops: the next one reads the world from its file as after a kill.
        DevServer later(QStringLiteral(":/fixtures"), folder.path());
        const QJsonValue signedIn = Session::resultOf(
            later, QStringLiteral("POST"), QStringLiteral("account/login"),
            {{QStringLiteral("user_mobile"), phone}, {QStringLiteral("pwd"), QStringLiteral("abc12345")}});
        QCOMPARE(field(signedIn, "user_id"), userId);
        // A new authorisation is asked for with the same open id, as a person would do when
        // signing in again later. It must lead to the user created before the stop.
        if (throughWeChat)
            QCOMPARE(field(signInByWeChat(later, DevWeChat::authorise(weChat.openId)), "user_id"), userId);
    }

    // What a keyed change did to an account is in the world with its key, so the reply the key keeps tells the truth:
    // a server killed right after it, before any other call, leaves the account changed.
    void anAccountChangeOutlivesAKill_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("oldSecret");
        QTest::addColumn<QString>("changed");
        // The password that signs in afterwards is a column of its own, since changing the trade
        // password leaves the sign-in password as it was.
        QTest::addColumn<QString>("signInWith");
        QTest::newRow("sign-in password") << "account/changePwd"
                                          << "abc12345"
                                          << "ab246810"
                                          << "ab246810";
        QTest::newRow("trade password") << "account/changeTradePwd"
                                        << "135790"
                                        << "246810"
                                        << "abc12345";
    }

    void anAccountChangeOutlivesAKill() {
        QFETCH(QString, path);
        QFETCH(QString, oldSecret);
        QFETCH(QString, changed);
        QFETCH(QString, signInWith);
        QTemporaryDir folder;
        DevServer server(QStringLiteral(":/fixtures"), folder.path());
        // The request carries a key, which makes it a change whose reply the server keeps for a
        // repeated call. The reply and the change have to be stored together: with the reply
        // alone, a repeat would report a success that the account does not show.
        QVERIFY(Session::signIn(server)
                    .post(path, {{QStringLiteral("pwd"), oldSecret},
                                 {QStringLiteral("new_pwd"), changed},
                                 {DevServer::RequestKeyField, QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0")}})
                    .startsWith(QLatin1String("100")));

        // The server never stops: the next one reads the world from its file as after a kill.
        DevServer later(QStringLiteral(":/fixtures"), folder.path());
        const QJsonValue signedIn = Session::resultOf(
            later, QStringLiteral("POST"), QStringLiteral("account/login"),
            {{QStringLiteral("user_mobile"), QStringLiteral("13800138000")}, {QStringLiteral("pwd"), signInWith}});
        // An accepted sign-in gives a non-empty pair. For the sign-in password this already proves
        // the change; for the trade password it only opens the way to the next step.
        QVERIFY(!field(signedIn, "userAuthStr").isEmpty());
        // The changed secret is the one the account now asks for.
        const Session session{later, field(signedIn, "user_id"), field(signedIn, "userAuthStr")};
        // The change is made in reverse: the new secret is given as the current one. It is
        // accepted only if the world read from the folder holds that secret, which proves the
        // trade password as well.
        QVERIFY(session.post(path, {{QStringLiteral("pwd"), changed}, {QStringLiteral("new_pwd"), oldSecret}})
                    .startsWith(QLatin1String("100")));
    }

    // A world kept by a server whose tables were laid out otherwise, the layout before this one's included, is not
    // read as this one's: it is set aside beside the fresh world that begins.
    void aWorldOfAnotherLayoutIsSetAside_data() {
        QTest::addColumn<int>("version");
        QTest::newRow("a layout of no version") << 0;
        QTest::newRow("the layout whose funds' posts had no times") << 7;
    }

    void aWorldOfAnotherLayoutIsSetAside() {
        QFETCH(int, version);
        QTemporaryDir folder;
        {
            // The first server leaves behind a real world with a change in it. The scope ends
            // before the folder is opened again, so the altered version is what the second server
            // meets.
            DevServer server(QStringLiteral(":/fixtures"), folder.path());
            Session::signIn(server).post(QStringLiteral("relate/follow"),
                                         {{QStringLiteral("fuserId"), QStringLiteral("2002")}});
            QCOMPARE(follows(server), QString("2"));
            // SQLite's user_version is overwritten to make the file look like one of another
            // layout, while its tables stay as they are. What is tested is thus the decision by
            // version number, not a failure to read the tables.
            QVERIFY(server.world().exec(version == 0 ? Sql("PRAGMA user_version = 0")
                                                     : Sql("PRAGMA user_version = 7")) >= 0);
        }
        // The warning has to be announced before the server that logs it is built. QTest also
        // fails the test if the message never comes, so this line checks that setting a world
        // aside is reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another layout")));
        DevServer again(QStringLiteral(":/fixtures"), folder.path());
        // The follow is gone because the world is new, and the old file still exists under another
        // name, so nothing kept was deleted.
        QCOMPARE(follows(again), QString("0"));
        QVERIFY(QFile::exists(QDir(folder.path()).filePath(QStringLiteral("world.sqlite.old"))));
    }

    // What one test changed or scripted is gone for the next.
    void aFailedStepLeavesTheWorldAsItWas_data() {
        QTest::addColumn<QString>("failure");
        QTest::newRow("a failed statement") << "statement";
        QTest::newRow("a failed statement in a transaction inside") << "inner";
        QTest::newRow("a failed row of many") << "rows";
    }

    // One failed statement has to undo everything its transaction did, even if the code inside
    // takes no notice of the failure. Each row fails in a different place, always by a manager
    // without a name, which the table refuses.
    void aFailedStepLeavesTheWorldAsItWas() {
        QFETCH(QString, failure);
        DevWorld world;
        const QString user = world.text("SELECT id FROM users ORDER BY id LIMIT 1");
        const QString nickname = world.text("SELECT nickname FROM users WHERE id = ?", {user});
        // The one changed row is checked inside the helper. It serves first in a transaction that
        // fails and later in one that holds.
        const auto rename = [&] { QCOMPARE(world.exec("UPDATE users SET nickname = '改名' WHERE id = ?", {user}), 1); };
        const Sql addManager = "INSERT INTO managers(id, name) VALUES (?, ?)";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("NOT NULL constraint failed")));
        // The result says whether the changes were kept. It is the only sign the caller gets, as
        // the block itself returns nothing.
        const bool held = world.transaction([&] {
            // A change that works comes first, so that there is something to roll back. The
            // nickname would keep its new value if only the failed statement were dropped.
            rename();
            // The three cases fail by a single statement, by a transaction within this one, and by
            // the second row of a batch. The inner one has to report its own failure and bring the
            // outer one down too; in the batch the first row is good and must go as well.
            if (failure == QLatin1String("statement"))
                world.exec(addManager, {QStringLiteral("m-new"), QVariant()});
            else if (failure == QLatin1String("inner"))
                QVERIFY(!world.transaction([&] { world.exec(addManager, {QStringLiteral("m-new"), QVariant()}); }));
            else
                world.execEach(addManager, {{QStringLiteral("m-new"), QStringLiteral("新经理")},
                                            {QStringLiteral("m-other"), QVariant()}});
        });
        QVERIFY(!held);
        QCOMPARE(world.text("SELECT nickname FROM users WHERE id = ?", {user}), nickname);
        // In the batch case m-new was a valid row, so its absence shows that the rows before the
        // bad one were undone.
        QCOMPARE(world.text("SELECT count(*) FROM managers WHERE id = 'm-new'"), QStringLiteral("0"));
        // The next transaction starts clean and holds.
        QVERIFY(world.transaction(rename));
        QCOMPARE(world.text("SELECT nickname FROM users WHERE id = ?", {user}), QStringLiteral("改名"));
    }

    // A statement is prepared once and kept: each use starts afresh with only its own values bound and counts its
    // own steps, one stopped after its first row holds no change back, and past the statements kept the least
    // recently used is prepared again.
    void aKeptStatementStartsEachUseAfresh() {
        DevWorld world;
        const Sql pair = "SELECT ?1 AS first, ?2 AS second";
        QCOMPARE(world.rows(pair, {1, 2}).constFirst().value(QLatin1String("second")).toInt(), 2);
        // The second use binds only one value. SQLite keeps bindings when a statement is reset, so
        // without clearing them the 2 of the first use would come back; an unbound parameter reads
        // as null.
        QVERIFY(world.rows(pair, {3}).constFirst().value(QLatin1String("second")).isNull());

        const Sql users = "SELECT id FROM users";
        // The step count runs on over the life of the world, so the cost of one query is the
        // difference between two readings. The second run of the same statement has to add the
        // same amount: twice in total, not the first run's steps counted over again.
        const qint64 before = world.stepsRun();
        const qsizetype count = world.rows(users).size();
        const qint64 once = world.stepsRun() - before;
        QVERIFY(count > 1);
        QCOMPARE(world.rows(users).size(), count);
        QCOMPARE(world.stepsRun() - before, 2 * once);

        QVERIFY(world.exec("CREATE TABLE scratch(x)") >= 0);
        QCOMPARE(world.exec("INSERT INTO scratch VALUES (1), (2)"), 2);
        // The query would give two rows, but exec looks at no further than the first. If the
        // statement were left standing there, SQLite would hold the table as in use and refuse to
        // drop it on the next line.
        QVERIFY(world.exec("SELECT x FROM scratch") >= 0);
        QVERIFY(world.exec("DROP TABLE scratch") >= 0);
        QCOMPARE(world.text("SELECT count(*) FROM sqlite_master WHERE name = 'scratch'"), QStringLiteral("0"));

        for (int n = 0; n <= PreparedStatements::Kept; ++n)
            QCOMPARE(world.text(Numbers[n]), QString::number(n));
        // One statement more than is kept has just been run, so those used longest ago, this one
        // and the users query below, have lost their places. Both must be prepared again without
        // the caller noticing.
        QCOMPARE(world.text("SELECT 0"), QStringLiteral("0"));
        QCOMPARE(world.rows(users).size(), count);
        QCOMPARE(world.failedChanges(), 0u);
    }

    void aChangeThatDidNotHoldIsNoSuccess() {
        DevServer server;
        // The second of the two inserts breaks the rule that a manager has a name. The handler
        // holds its own copy of the statement and a reference to the server, and runs only when
        // the route is answered.
        const Sql addManager = "INSERT INTO managers(id, name) VALUES (?, ?)";
        server.route(QStringLiteral("test/addManagers"), [&server, addManager](const DevServer::Request &) {
            server.world().transaction([&] {
                server.world().exec(addManager, {QStringLiteral("m-new"), QStringLiteral("新经理")});
                server.world().exec(addManager, {QStringLiteral("m-other"), QVariant()});
            });
            // The handler reports success without looking at what the transaction returned. The
            // server has to notice for itself that a change failed and answer with another code,
            // so that a route which forgets to check cannot tell the app that something was saved.
            return DevServer::Reply::success(QJsonObject{});
        });
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("NOT NULL constraint failed")));
        const QJsonObject reply =
            QJsonDocument::fromJson(
                server.answer({QStringLiteral("POST"), QStringLiteral("test/addManagers"), {}, {}}).body)
                .object();
        QVERIFY(reply.value(QLatin1String("code")).toString() != QLatin1String("100"));
        // The reply still needs a message, since it is what the person using the app would see.
        // The first manager, valid by itself, must be gone too.
        QVERIFY(!reply.value(QLatin1String("message")).toString().isEmpty());
        QCOMPARE(server.world().text("SELECT count(*) FROM managers WHERE id = 'm-new'"), QStringLiteral("0"));
    }

    void startingOverForgetsChangesAndScripts() {
        DevServer server;
        // Within this test the name stands for a helper tied to the one server, in place of the
        // class's function of that name. It signs in again each time, because starting over also
        // resets the world the session belonged to.
        const auto follows = [&server] {
            return field(Session::signIn(server).result(QStringLiteral("account/OtherUserInfo"),
                                                        {{QStringLiteral("destId"), QStringLiteral("2002")}}),
                         "is_follow");
        };
        Session::signIn(server).post(QStringLiteral("relate/follow"),
                                     {{QStringLiteral("fuserId"), QStringLiteral("2002")}});
        server.script(QStringLiteral("account/OtherUserInfo"), DevServer::Reply::httpError(500));
        // The scripted error replaces the route's answer, so there is no is_follow to read and the
        // text is empty. The follow made above is hidden behind it.
        QCOMPARE(follows(), QString());

        server.startOver();
        // One answer covers both: a script still in place would give an empty text, and a follow
        // still remembered would give 2. Only a world without either gives 0.
        QCOMPARE(follows(), QString("0"));
    }
};

ORBELUNE_TEST_MAIN(tst_World)
#include "tst_world.moc"
