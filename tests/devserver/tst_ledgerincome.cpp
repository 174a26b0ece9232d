#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/Pricing.h"
#include "devserver/world/TradingCalendar.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <functional>

using WorldReading::cents;
using WorldReading::field;
using WorldReading::shanghai;

// A day is final, and the mornings add up. Over three weeks of the world's clock, three weekends and New Year's Day, a
// new account tops up and withdraws, buys funds by card and from its cash, buys a money fund on its own, by a
// follow-buy and in a programme, and sells part of a fund, part of the money fund and one fund of the programme.
// Read every night and every morning: the 昨日收益 of each held fund, each programme order, each category and the
// account is what its 累计收益 moved by since the same time the day before, and where no money came or went what its
// worth moved by, to the cent; 累计收益 moves only as a day ends, so the mornings' 昨日收益 add up to its move; every
// screen that shows a figure shows the same; a money fund earns its 万份收益 on its shares every calendar day, however
// it was bought, weekends and the holiday included; it sells without a fee; a value is its shares at the net value
// rounded half up once; no point of 资产变动 moves once its day is over; and the histories (the asset chart, the funds'
// profit charts and the programmes' daily profits) give each day what the next morning's 昨日收益 said.
class tst_LedgerIncome : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;
    using Session = WorldSession;

    static constexpr const char *Password = "135790";
    static constexpr const char *MoneyFund = "000000";

    // A figure as the screens show it, in cents: worth, 昨日收益 and 累计收益.
    struct Figure {
        qint64 worth = 0;
        qint64 last = 0;
        qint64 count = 0;
        bool operator==(const Figure &) const = default;
    };
    // What the account's screens show: "account", the categories "fund", "pro" and "bb", each held fund by its code
    // and each programme order by its id; the shares and worth of each programme order's money-fund part; and the
    // points of 资产变动 by day.
    struct Shown {
        QMap<QString, Figure> figures;
        QMap<QString, std::pair<qint64, qint64>> moneyParts;
        QMap<QDate, qint64> points;
        Figure value(const QString &key) const { return figures.value(key); }
    };

    static Figure figure(const QJsonValue &object) {
        return {cents(object, "countAmount"), cents(object, "lastProfit"), cents(object, "countProfit")};
    }

    static QString describe(const Figure &shown) {
        return QStringLiteral("worth %1, 昨日收益 %2, 累计收益 %3").arg(shown.worth).arg(shown.last).arg(shown.count);
    }

    // 13800138001 with its real name, a card bound and the trade password: an account with no money yet.
    static Session newAccount(DevServer &server) {
        return Session::signIn(server, QStringLiteral("13800138001"))
            .renewedBy(QStringLiteral("account/BandCard"), WorldSession::newAccountsCard(QLatin1String(Password)));
    }

    static Params withPassword(Params params) {
        params.insert(QStringLiteral("password"), QLatin1String(Password));
        return params;
    }

    // What every screen shows, each figure checked against the other screens that show it. A held fund's worth is
    // its shares at its net value, rounded half up; `halfCents` counts the rows where cutting would have read less.
    static void read(const Session &me, Shown *shown, int *halfCents) {
        const Params firstPage{{QStringLiteral("page"), QStringLiteral("1")}, {QStringLiteral("pageSize"), "50"}};
        const QJsonObject account = me.result(QStringLiteral("userAssets/getUserAssets")).toObject();
        const QJsonObject category = account.value(QLatin1String("category")).toObject();
        const QJsonObject funds = me.result(QStringLiteral("userassets/getFundAssets"), firstPage).toObject();
        const QJsonObject programmes = me.result(QStringLiteral("userassets/getProAssets"), firstPage).toObject();
        const QJsonObject cash = me.result(QStringLiteral("userassets/GetBbAssets")).toObject();
        QMap<QString, Figure> &figures = shown->figures;
        figures.clear();
        shown->moneyParts.clear();
        figures.insert(QStringLiteral("account"), figure(account.value(QLatin1String("assets"))));
        figures.insert(QStringLiteral("fund"), figure(funds.value(QLatin1String("assets"))));
        figures.insert(QStringLiteral("pro"), figure(programmes.value(QLatin1String("assets"))));
        figures.insert(QStringLiteral("bb"),
                       {cents(cash, "amount"), cents(cash, "yesincome"), cents(cash, "totalincome")});
        // 实盘账户's rows are what the categories' own pages say.
        for (const char *name : {"fund", "pro", "bb"}) {
            const QJsonValue row = category.value(QLatin1String(name));
            QCOMPARE(cents(row, "countAmount"), figures.value(QLatin1String(name)).worth);
            QCOMPARE(cents(row, "lastProfit"), figures.value(QLatin1String(name)).last);
        }
        // Each held fund's page says what its row says; the rows add up to 基金.
        Figure held;
        for (const QJsonValue &row : funds.value(QLatin1String("list")).toArray()) {
            const QString code = field(row, "code");
            QCOMPARE(figure(me.result(QStringLiteral("userassets/fundDetail"), {{QStringLiteral("fundCode"), code}})),
                     figure(row));
            const qint64 net = std::llround(field(row, "fundNet").toDouble() * 10000);
            QCOMPARE(figure(row).worth, Pricing::worth(cents(row, "share"), NetValue(net)));
            *halfCents += cents(row, "share") * net % 10000 >= 5000;
            figures.insert(code, figure(row));
            held = {held.worth + figure(row).worth, held.last + figure(row).last, held.count + figure(row).count};
        }
        QCOMPARE(describe(held), describe(figures.value(QStringLiteral("fund"))));
        // Each programme order's page says what its card says; the cards add up to 我购买的组合.
        Figure bought;
        for (const QJsonValue &card : programmes.value(QLatin1String("list")).toArray()) {
            const QString order = field(card, "orderId");
            const QJsonObject page =
                me.result(QStringLiteral("userAssets/findUserProgramme"), {{QStringLiteral("orderId"), order}})
                    .toObject();
            QCOMPARE(figure(page), figure(card));
            figures.insert(order, figure(card));
            bought = {bought.worth + figure(card).worth, bought.last + figure(card).last,
                      bought.count + figure(card).count};
            for (const QJsonValue &fund :
                 page.value(QLatin1String("detail")).toObject().value(QLatin1String("buy")).toArray()) {
                if (field(fund, "fundCode") == QLatin1String(MoneyFund))
                    shown->moneyParts.insert(order, {cents(fund, "share"), cents(fund, "currentPrice")});
            }
        }
        QCOMPARE(describe(bought), describe(figures.value(QStringLiteral("pro"))));
        // The account's profit is its categories'.
        const Figure whole = figures.value(QStringLiteral("account"));
        qint64 last = 0;
        qint64 count = 0;
        for (const char *name : {"fund", "pro", "bb"}) {
            last += figures.value(QLatin1String(name)).last;
            count += figures.value(QLatin1String(name)).count;
        }
        QCOMPARE(whole.last, last);
        QCOMPARE(whole.count, count);
        // 资产变动 ends on today's worth.
        shown->points.clear();
        for (const QJsonValue &point : me.result(QStringLiteral("userAssets/getUserAssetsProfit"))
                                           .toObject()
                                           .value(QLatin1String("dataList"))
                                           .toArray())
            shown->points.insert(QDate::fromString(field(point, "dateTime").left(10), Qt::ISODate),
                                 cents(point, "profitPrice"));
        QCOMPARE(shown->points.last(), whole.worth);
    }

    // What a money fund's series gives 10,000 shares for the calendar day `day`: the income of the last trading day
    // on or before it.
    static double incomeOf(DevServer &server, const QString &code, const QDate &day) {
        return server.world()
            .text("SELECT wan FROM money_yields WHERE code = ? AND day <= ? ORDER BY day DESC LIMIT 1",
                  {code, day.toString(Qt::ISODate)})
            .toDouble();
    }

    // One of the account's own steps, at 10:05 of a trading day once the day's figures are read: what it names, the
    // figures it moves money into or out of, and the money it brings from the card (negative: takes back to it).
    struct Step {
        QDate day;
        QString what;
        std::function<void(const Session &, QString *order)> act;
        QStringList moves;
        qint64 fromCard = 0;
    };

    static void expectSuccess(const QString &answer, const QString &what) {
        QVERIFY2(answer.startsWith(QLatin1String("100 ")), qPrintable(what + u": " + answer));
    }

    static QString orderProgramme(const Session &me, const QString &price, const QString &payType) {
        const QString order = field(
            me.posted(QStringLiteral("programme/userBuyProgramme"),
                      {{QStringLiteral("programmeId"), QStringLiteral("1001")}, {QStringLiteral("buyPrice"), price}}),
            "programmeOrderId");
        const QString paid =
            me.post(QStringLiteral("programme/payProgrammeFund"),
                    withPassword({{QStringLiteral("orderId"), order}, {QStringLiteral("payType"), payType}}));
        return paid == QStringLiteral("100 支付成功") ? order : QString();
    }

    // From yesterday's reading to today's at the same hour: every 昨日收益 is what its 累计收益 moved by; where no
    // money came or went yesterday, what its worth moved by; and a money fund's is its 万份收益 of yesterday on its
    // shares, weekends and holidays included. Counts the money fund's days of income checked.
    static void compareDays(DevServer &server, const Shown &before, const Shown &now, const QSet<QString> &moved,
                            const QDate &yesterday, int *moneyDays) {
        QSet<QString> keys;
        for (const Shown *shown : {&before, &now}) {
            for (auto it = shown->figures.cbegin(); it != shown->figures.cend(); ++it)
                keys.insert(it.key());
        }
        for (const QString &key : std::as_const(keys)) {
            const Figure was = before.value(key);
            const Figure is = now.value(key);
            const QString where = QStringLiteral("%1: %2; the day before %3").arg(key, describe(is), describe(was));
            QVERIFY2(is.last == is.count - was.count, qPrintable(where));
            if (!moved.contains(key) && key != QLatin1String("account"))
                QVERIFY2(is.last == is.worth - was.worth, qPrintable(where));
        }
        const double income = incomeOf(server, QLatin1String(MoneyFund), yesterday);
        const QString held = QLatin1String(MoneyFund);
        if (before.figures.contains(held) && !moved.contains(held) && before.value(held).worth > 0) {
            const qint64 earned = std::llround(double(before.value(held).worth) * income / 10000.0);
            QVERIFY(earned > 0);
            QCOMPARE(now.value(held).last, earned);
            ++*moneyDays;
        }
        for (auto it = now.moneyParts.cbegin(); it != now.moneyParts.cend(); ++it) {
            if (!before.moneyParts.contains(it.key()) || moved.contains(it.key()))
                continue;
            const auto [shares, worth] = before.moneyParts.value(it.key());
            const qint64 earned = std::llround(double(shares) * income / 10000.0);
            QVERIFY(earned > 0);
            QCOMPARE(it->second - worth, earned);
            QCOMPARE(it->first - shares, earned);
        }
    }

    // A sale moves worth to money on its way and leaves 累计收益 where it was: of what was sold, of its category and of
    // the account.
    static void saleLeavesProfit(const Shown &before, const Shown &after, const QString &sold, const char *category) {
        for (const QString &key : {sold, QString::fromLatin1(category), QStringLiteral("account")}) {
            QVERIFY2(after.value(key).count == before.value(key).count,
                     qPrintable(QStringLiteral("%1: %2 before the sale, %3 after")
                                    .arg(key, describe(before.value(key)), describe(after.value(key)))));
        }
        QVERIFY(after.value(sold).worth < before.value(sold).worth);
        QCOMPARE(after.value(QStringLiteral("account")).worth, before.value(QStringLiteral("account")).worth);
    }

    // The histories give each day what the next morning's reading said: the asset chart's point of a day the
    // account's worth, a fund's profit chart its 累计收益, and a programme's daily profits its 昨日收益, which add up
    // to the 累计收益 shown.
    static void historiesAreTheMornings(const Session &me, const QMap<QDate, Shown> &mornings,
                                        const QString &programme) {
        const Shown &last = mornings.last();
        QMap<QDate, Shown> closed;
        for (auto it = mornings.cbegin(); it != mornings.cend(); ++it)
            closed.insert(it.key().addDays(-1), *it);
        for (auto it = last.points.cbegin(); it != std::prev(last.points.cend()); ++it)
            QCOMPARE(*it, closed.value(it.key()).value(QStringLiteral("account")).worth);

        const QJsonArray chart =
            me.result(QStringLiteral("userassets/fundDetail"), {{QStringLiteral("fundCode"), QStringLiteral("960004")}})
                .toObject()
                .value(QLatin1String("profitChart"))
                .toArray();
        QVERIFY(chart.size() > 14);
        for (qsizetype i = 0; i + 1 < chart.size(); ++i) {
            const QDate day = TradingCalendar::dayOf(field(chart.at(i), "DATE").toLongLong());
            QVERIFY2(closed.contains(day), qPrintable(day.toString(Qt::ISODate)));
            QCOMPARE(cents(chart.at(i), "YIELD7DAY"), closed.value(day).value(QStringLiteral("960004")).count);
        }
        QCOMPARE(cents(chart.last(), "YIELD7DAY"), last.value(QStringLiteral("960004")).count);

        const QJsonObject all = me.result(QStringLiteral("userAssets/getUserAssetsCountDetail")).toObject();
        const QJsonObject one =
            me.result(QStringLiteral("userAssets/getUserAssetsDetail"), {{QStringLiteral("orderId"), programme}})
                .toObject();
        QCOMPARE(cents(all, "countProfit"), last.value(QStringLiteral("pro")).count);
        QCOMPARE(cents(one, "orderProfit"), last.value(programme).count);
        const QJsonArray allDays = all.value(QLatin1String("detail")).toArray();
        const QJsonArray oneDays = one.value(QLatin1String("detail")).toArray();
        QCOMPARE(allDays.size(), oneDays.size());
        // The programme was paid on 12-15: its first day of profit is the day it was bought at, and every day since
        // has one, the weekends' and the holiday's the income of its money fund.
        QCOMPARE(field(allDays.last(), "date"), QString("2026-12-15"));
        QCOMPARE(field(allDays.first(), "date"), mornings.lastKey().addDays(-1).toString(Qt::ISODate));
        QCOMPARE(allDays.size(), QDate(2026, 12, 15).daysTo(mornings.lastKey()));
        qint64 listed = 0;
        for (qsizetype i = 0; i < allDays.size(); ++i) {
            const QDate day = QDate::fromString(field(allDays.at(i), "date"), Qt::ISODate);
            QVERIFY2(closed.contains(day), qPrintable(day.toString(Qt::ISODate)));
            QCOMPARE(cents(allDays.at(i), "dayProfit"), closed.value(day).value(QStringLiteral("pro")).last);
            QCOMPARE(cents(oneDays.at(i), "price"), closed.value(day).value(programme).last);
            QCOMPARE(field(oneDays.at(i), "profit_time").left(10), day.toString(Qt::ISODate));
            listed += cents(allDays.at(i), "dayProfit");
        }
        QCOMPARE(listed, last.value(QStringLiteral("pro")).count);
    }

    // What the steps moved money into or out of, by the moment they moved it: as they were taken, and as the opening
    // after confirmed their shares or paid their money.
    using Moves = QMultiMap<qint64, QString>;
    static QSet<QString> movedBetween(const Moves &moves, qint64 from, qint64 to) {
        QSet<QString> keys;
        for (auto it = moves.upperBound(from); it != moves.cend() && it.key() <= to; ++it)
            keys.insert(*it);
        return keys;
    }

    // Takes a step of the road, and marks what it moved money into or out of; a sale leaves 累计收益 where it was.
    static void take(const Session &me, const Step &step, QString *programme, Moves *moves) {
        Shown before;
        int ignored = 0;
        read(me, &before, &ignored);
        step.act(me, programme);
        if (QTest::currentTestFailed())
            return;
        const QString first = step.moves.first() == QLatin1String("programme") ? *programme : step.moves.first();
        if (step.what.startsWith(QLatin1String("sell"))) {
            Shown after;
            read(me, &after, &ignored);
            saleLeavesProfit(before, after, first, first == *programme ? "pro" : "fund");
        }
        const qint64 taken = me.server.world().now();
        const qint64 confirmed = TradingCalendar::timeline(TradingCalendar::Movement::Buy, taken).settled;
        for (const qint64 moment : {taken, confirmed}) {
            for (const QString &key : step.moves) {
                if (key == QLatin1String("programme"))
                    moves->insert(moment, *programme);
                moves->insert(moment, key == QLatin1String("programme") ? QStringLiteral("pro") : key);
                if (key != QLatin1String("programme") && key != QLatin1String("bb"))
                    moves->insert(moment, QStringLiteral("fund"));
            }
        }
    }

private Q_SLOTS:
    void everyDayIsFinalAndTheMorningsAddUp() {
        DevServer server;
        server.startOver(shanghai("2026-12-14 09:00"));
        const Session me = newAccount(server);
        const auto buy = [](const char *code, const char *price, const char *payType) {
            return [=](const Session &me, QString *) {
                expectSuccess(me.post(QStringLiteral("fundInfo/userBuyFund"),
                                      withPassword({{QStringLiteral("fundCode"), QLatin1String(code)},
                                                    {QStringLiteral("price"), QLatin1String(price)},
                                                    {QStringLiteral("payType"), QLatin1String(payType)}})),
                              QStringLiteral("buy"));
            };
        };
        const auto transfer = [](bool in, const char *money) {
            return [=](const Session &me, QString *) {
                expectSuccess(me.post(in ? QStringLiteral("money/ReCharge") : QStringLiteral("money/Withdraw"),
                                      {{QStringLiteral("pwd"), QLatin1String(Password)},
                                       {in ? QStringLiteral("reChargeMoney") : QStringLiteral("withdrawMoney"),
                                        QLatin1String(money)}}),
                              QStringLiteral("transfer"));
            };
        };
        // The sale of the money fund's shares, kept to read its confirmation.
        QJsonObject moneySale;
        const auto sell = [](const char *code, const char *shares, QJsonObject *sale) {
            return [=](const Session &me, QString *) {
                const QJsonObject answer = me.reply(QStringLiteral("POST"), QStringLiteral("fundInfo/redemptionFund"),
                                                    withPassword({{QStringLiteral("fundCode"), QLatin1String(code)},
                                                                  {QStringLiteral("share"), QLatin1String(shares)}}));
                expectSuccess(answer.value(QLatin1String("code")).toString() + u' ', QStringLiteral("sale"));
                if (sale)
                    *sale = answer.value(QLatin1String("data")).toObject().value(QLatin1String("result")).toObject();
            };
        };
        // "programme" names the programme order the road pays.
        const QList<Step> road{
            {{2026, 12, 14}, "top up 5,000.00", transfer(true, "5000.00"), {"bb"}, 500000},
            {{2026, 12, 14}, "buy 960004 for 3,000.00 by card", buy("960004", "3000.00", "2"), {"960004"}, 300000},
            {{2026, 12, 14},
             "buy the money fund on its own for 1,000.00 by card",
             buy(MoneyFund, "1000.00", "2"),
             {MoneyFund},
             100000},
            {{2026, 12, 15},
             "programme 1001 for 2,000.00 by card, a tenth of it in the money fund",
             [](const Session &me, QString *order) {
                 *order = orderProgramme(me, QStringLiteral("2000.00"), QStringLiteral("2"));
                 QVERIFY(!order->isEmpty());
             },
             {"programme"},
             200000},
            {{2026, 12, 16},
             "follow-buy 2001 for 1,000.00 by card, a part of it in the money fund",
             [](const Session &me, QString *) {
                 expectSuccess(me.post(QStringLiteral("fundinfo/buyFundGroup"),
                                       withPassword({{QStringLiteral("vuserId"), QStringLiteral("2001")},
                                                     {QStringLiteral("price"), QStringLiteral("1000.00")},
                                                     {QStringLiteral("payType"), QStringLiteral("2")}})),
                               QStringLiteral("follow-buy"));
             },
             {MoneyFund, "510301", "520101"},
             100000},
            {{2026, 12, 17}, "sell 300.00 shares of 960004", sell("960004", "300.00", nullptr), {"960004", "bb"}, 0},
            {{2026, 12, 18}, "buy 960005 for 800.00 from cash", buy("960005", "800.00", "1"), {"960005", "bb"}, 0},
            {{2026, 12, 22},
             "sell the programme's 510301",
             [](const Session &me, QString *order) {
                 expectSuccess(me.post(QStringLiteral("userAssets/postRedemptionOrderFund"),
                                       withPassword({{QStringLiteral("orderId"), *order},
                                                     {QStringLiteral("fundCode"), QStringLiteral("510301")}})),
                               QStringLiteral("programme sale"));
             },
             {"programme", "bb"},
             0},
            {{2026, 12, 23}, "withdraw 600.00", transfer(false, "600.00"), {"bb"}, -60000},
            {{2026, 12, 24},
             "sell 500.00 shares of the money fund",
             sell(MoneyFund, "500.00", &moneySale),
             {MoneyFund, "bb"},
             0},
        };

        // Each day's readings at 02:00 and 10:00, before the day's steps, and what the steps moved; the money brought
        // from the card so far.
        QString programme;
        QMap<int, QMap<QDate, Shown>> readings;
        Moves moves;
        QMap<QDate, qint64> finalPoints;
        qint64 fromCard = 0;
        int moneyDays = 0;
        int moneyWeekendDays = 0;
        int halfCents = 0;
        for (QDate day(2026, 12, 14); day <= QDate(2027, 1, 4); day = day.addDays(1)) {
            for (const int hour : {2, 10}) {
                const qint64 moment = TradingCalendar::startOf(day) + hour * 3600;
                server.world().setNow(moment);
                Shown now;
                read(me, &now, &halfCents);
                const QString when = QDateTime::fromSecsSinceEpoch(moment, TradingCalendar::zone()).toString();
                QVERIFY2(!QTest::currentTestFailed(), qPrintable(when));
                // 累计收益 is what the account is worth less the money it brought from the card.
                QCOMPARE(now.value(QStringLiteral("account")).count,
                         now.value(QStringLiteral("account")).worth - fromCard);
                // Nothing but a day's end moves 累计收益: the morning's is the night's.
                if (hour == 10 && readings[2].contains(day)) {
                    for (auto it = now.figures.cbegin(); it != now.figures.cend(); ++it)
                        QVERIFY2(it->count == readings[2].value(day).value(it.key()).count,
                                 qPrintable(it.key() + u": " + when));
                }
                // A point of 资产变动 whose day is over never moves.
                for (auto it = now.points.cbegin(); it != now.points.cend() && it.key() < day; ++it) {
                    if (finalPoints.contains(it.key()))
                        QVERIFY2(finalPoints.value(it.key()) == *it, qPrintable(it.key().toString(Qt::ISODate)));
                    finalPoints.insert(it.key(), *it);
                }
                const QDate yesterday = day.addDays(-1);
                if (readings[hour].contains(yesterday)) {
                    int earned = 0;
                    compareDays(server, readings[hour].value(yesterday), now,
                                movedBetween(moves, moment - 86400, moment), yesterday, &earned);
                    moneyDays += hour == 10 ? earned : 0;
                    moneyWeekendDays += hour == 10 && yesterday.dayOfWeek() > 5 ? earned : 0;
                }
                QVERIFY2(!QTest::currentTestFailed(), qPrintable(when));
                readings[hour].insert(day, now);
                if (hour == 2 || !TradingCalendar::isTradingDay(day))
                    continue;
                server.world().setNow(moment + 5 * 60);
                for (const Step &step : road) {
                    if (step.day == day)
                        take(me, step, &programme, &moves);
                    QVERIFY2(!QTest::currentTestFailed(), qPrintable(step.what));
                    fromCard += step.day == day ? step.fromCard : 0;
                }
            }
        }

        // The mornings' 昨日收益 add up to what 累计收益 moved by since the first morning, at every level.
        const QMap<QDate, Shown> &mornings = readings[10];
        const Shown &first = mornings.first();
        const Shown &last = mornings.last();
        for (auto it = last.figures.cbegin(); it != last.figures.cend(); ++it) {
            qint64 added = 0;
            for (auto morning = std::next(mornings.cbegin()); morning != mornings.cend(); ++morning)
                added += morning->value(it.key()).last;
            QVERIFY2(added == it->count - first.value(it.key()).count, qPrintable(it.key()));
        }
        // Held every way, the money fund earned every day, the weekends' and the holiday's too.
        QVERIFY(last.value(QLatin1String(MoneyFund)).count > 0);
        QVERIFY(last.moneyParts.value(programme).second > 20000);
        QCOMPARE(moneyDays, 18);
        QCOMPARE(moneyWeekendDays, 6);
        // Values are rounded: some rows read a cent more than cutting would have.
        QVERIFY(halfCents > 0);
        // The money fund's shares sold for what they were worth, without a fee, with the income they earned on their
        // trade day, Thursday 24 December.
        const QJsonObject sold = me.result(QStringLiteral("userassets/transactionDetail"),
                                           {{QStringLiteral("detailId"), field(moneySale, "order_detail_id")},
                                            {QStringLiteral("ttyId"), field(moneySale, "third_part_order_id")}})
                                     .toObject();
        QCOMPARE(field(sold, "poundage"), QString("0.00"));
        const qint64 income =
            std::llround(50000 * incomeOf(server, QLatin1String(MoneyFund), {2026, 12, 24}) / 10000.0);
        QVERIFY(income > 0);
        QCOMPARE(cents(sold, "confirm_amount"), 50000 + income);
        historiesAreTheMornings(me, mornings, programme);
    }
};

ORBELUNE_TEST_MAIN(tst_LedgerIncome)
#include "tst_ledgerincome.moc"
