#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QTimeZone>

#include <cmath>
#include <functional>

using WorldReading::cents;
using WorldReading::field;
using WorldReading::shanghai;

// Every profit the world shows is the change of the worth it shows. Over three weeks of the world's clock a new
// account tops up and withdraws, buys funds by card and from its cash, buys a money fund on its own, by a follow-buy
// and in a programme, sells part of a fund and one fund of the programme. Read every night and every morning, the
// 昨日收益 of each held fund, each programme order, each category and the account is what its 累计收益 moved by since
// the last priced day's morning, and where no money came or went what its worth moved by, to the cent; every screen
// that shows a figure shows the same; a money fund earns its 万份收益 on the shares held, however it was bought, once
// the next opening pays it; a sale at an unchanged price leaves 累计收益 where it was; and the histories (the funds'
// profit charts, the programmes' daily profits and the asset chart) are the same closes, day by day.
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
    // and each programme order by its id; and the shares and worth of each programme order's money-fund part.
    struct Shown {
        QMap<QString, Figure> figures;
        QMap<QString, std::pair<qint64, qint64>> moneyParts;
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

    // What every screen shows, each figure checked against the other screens that show it.
    static void read(const Session &me, Shown *shown) {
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
    }

    // What a money fund's series paid per 10,000 shares for the trading day `day`, for it and the days to the next.
    static double payment(DevServer &server, const QString &code, const QDate &day) {
        const double wan = server.world()
                               .text(QStringLiteral("SELECT wan FROM money_yields WHERE code = ? AND day = ?"),
                                     {code, day.toString(Qt::ISODate)})
                               .toDouble();
        return wan * day.daysTo(TradingCalendar::next(day));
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

    // From the last priced day's reading at 10:00 to a reading of now: every 昨日收益 is what its 累计收益 moved by;
    // where no money came or went, what its worth moved by; and a money fund's is its 万份收益 on its shares once the
    // next opening has paid them, nothing before.
    static void compareDays(DevServer &server, const Shown &before, const Shown &now, const QSet<QString> &moved,
                            const QDate &priced, bool paid) {
        QSet<QString> keys;
        for (const Shown *shown : {&before, &now}) {
            for (auto it = shown->figures.cbegin(); it != shown->figures.cend(); ++it)
                keys.insert(it.key());
        }
        for (const QString &key : std::as_const(keys)) {
            const Figure was = before.value(key);
            const Figure is = now.value(key);
            const QString where = QStringLiteral("%1: %2; on %3 at 10:00 %4")
                                      .arg(key, describe(is), priced.toString(Qt::ISODate), describe(was));
            QVERIFY2(is.last == is.count - was.count, qPrintable(where));
            if (!moved.contains(key) && key != QLatin1String("account"))
                QVERIFY2(is.last == is.worth - was.worth, qPrintable(where));
        }
        const double paying = paid ? payment(server, QLatin1String(MoneyFund), priced) : 0;
        const QString held = QLatin1String(MoneyFund);
        if (before.figures.contains(held) && !moved.contains(held) && before.value(held).worth > 0) {
            const qint64 income = std::llround(double(before.value(held).worth) * paying / 10000.0);
            QVERIFY(!paid || income > 0);
            QCOMPARE(now.value(held).last, income);
        }
        for (auto it = now.moneyParts.cbegin(); it != now.moneyParts.cend(); ++it) {
            if (!before.moneyParts.contains(it.key()) || moved.contains(it.key()))
                continue;
            const auto [shares, worth] = before.moneyParts.value(it.key());
            const qint64 income = std::llround(double(shares) * paying / 10000.0);
            QVERIFY(!paid || income > 0);
            QCOMPARE(it->second - worth, income);
            QCOMPARE(it->first - shares, income);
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

    // The histories are the same closes: the asset chart's point of a trading day is the account's worth as the next
    // day's reading found it, and a day that is no trading day the trading day's before; a fund's profit chart and a
    // programme's daily profits give each day what the next day's reading showed.
    static void historiesAreTheCloses(const Session &me, const QList<std::pair<QDate, Shown>> &days,
                                      const QString &programme) {
        QMap<QDate, Shown> closed;
        for (qsizetype i = 1; i < days.size(); ++i)
            closed.insert(TradingCalendar::previous(days.at(i).first), days.at(i).second);
        const Shown &last = days.last().second;

        QMap<QDate, qint64> points;
        for (const QJsonValue &point : me.result(QStringLiteral("userAssets/getUserAssetsProfit"))
                                           .toObject()
                                           .value(QLatin1String("dataList"))
                                           .toArray())
            points.insert(QDate::fromString(field(point, "dateTime").left(10), Qt::ISODate),
                          cents(point, "profitPrice"));
        QCOMPARE(points.firstKey(), days.first().first);
        for (auto it = points.cbegin(); it != points.cend(); ++it) {
            const QDate trading =
                TradingCalendar::isTradingDay(it.key()) ? it.key() : TradingCalendar::previous(it.key());
            if (closed.contains(trading))
                QVERIFY2(*it == closed.value(trading).value(QStringLiteral("account")).worth,
                         qPrintable(it.key().toString(Qt::ISODate)));
        }
        QCOMPARE(points.last(), last.value(QStringLiteral("account")).worth);

        for (const char *code : {"960004", MoneyFund}) {
            const QJsonArray chart =
                me.result(QStringLiteral("userassets/fundDetail"), {{QStringLiteral("fundCode"), QLatin1String(code)}})
                    .toObject()
                    .value(QLatin1String("profitChart"))
                    .toArray();
            QVERIFY(!chart.isEmpty());
            if (QLatin1String(code) == QLatin1String(MoneyFund)) {
                // A money fund's chart is its seven-day yield.
                QCOMPARE(chart.size(), 7);
                continue;
            }
            for (qsizetype i = 0; i + 1 < chart.size(); ++i) {
                const QDate day = QDateTime::fromSecsSinceEpoch(field(chart.at(i), "DATE").toLongLong(),
                                                                QTimeZone(QByteArrayLiteral("Asia/Shanghai")))
                                      .date();
                QVERIFY2(closed.contains(day), qPrintable(day.toString(Qt::ISODate)));
                QCOMPARE(cents(chart.at(i), "YIELD7DAY"), closed.value(day).value(QLatin1String(code)).count);
            }
            QCOMPARE(cents(chart.last(), "YIELD7DAY"), last.value(QLatin1String(code)).count);
        }

        const QJsonObject all = me.result(QStringLiteral("userAssets/getUserAssetsCountDetail")).toObject();
        const QJsonObject one =
            me.result(QStringLiteral("userAssets/getUserAssetsDetail"), {{QStringLiteral("orderId"), programme}})
                .toObject();
        QCOMPARE(cents(all, "countProfit"), last.value(QStringLiteral("pro")).count);
        QCOMPARE(cents(one, "orderProfit"), last.value(programme).count);
        const QJsonArray allDays = all.value(QLatin1String("detail")).toArray();
        const QJsonArray oneDays = one.value(QLatin1String("detail")).toArray();
        QCOMPARE(allDays.size(), oneDays.size());
        // The programme was paid on 12-15: its first day of profit is the day it was bought at.
        QCOMPARE(field(allDays.last(), "date"), QString("2026-12-15"));
        for (qsizetype i = 0; i < allDays.size(); ++i) {
            const QDate day = QDate::fromString(field(allDays.at(i), "date"), Qt::ISODate);
            QVERIFY2(closed.contains(day), qPrintable(day.toString(Qt::ISODate)));
            QCOMPARE(cents(allDays.at(i), "dayProfit"), closed.value(day).value(QStringLiteral("pro")).last);
            QCOMPARE(cents(oneDays.at(i), "price"), closed.value(day).value(programme).last);
            QCOMPARE(field(oneDays.at(i), "profit_time").left(10), day.toString(Qt::ISODate));
        }
    }

    // Takes a step of the road, and marks what it moved money into or out of; a sale leaves 累计收益 where it was.
    static void take(const Session &me, const Step &step, QString *programme, QSet<QString> *moved) {
        Shown before;
        read(me, &before);
        step.act(me, programme);
        if (QTest::currentTestFailed())
            return;
        const QString first = step.moves.first() == QLatin1String("programme") ? *programme : step.moves.first();
        if (step.what.startsWith(QLatin1String("sell"))) {
            Shown after;
            read(me, &after);
            saleLeavesProfit(before, after, first, first == *programme ? "pro" : "fund");
        }
        for (const QString &key : step.moves) {
            if (key == QLatin1String("programme"))
                moved->unite({*programme, QStringLiteral("pro")});
            else
                moved->unite({key, key == QLatin1String("bb") ? key : QStringLiteral("fund")});
        }
    }

private Q_SLOTS:
    void everyProfitIsTheChangeOfTheWorth() {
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
            {{2026, 12, 17},
             "sell 300.00 shares of 960004",
             [](const Session &me, QString *) {
                 expectSuccess(me.post(QStringLiteral("fundInfo/redemptionFund"),
                                       withPassword({{QStringLiteral("fundCode"), QStringLiteral("960004")},
                                                     {QStringLiteral("share"), QStringLiteral("300.00")}})),
                               QStringLiteral("sale"));
             },
             {"960004", "bb"},
             0},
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
        };

        // Each trading day's reading at 10:00, before the day's steps, and what the steps moved; the money brought
        // from the card so far.
        QString programme;
        QList<std::pair<QDate, Shown>> days;
        QMap<QDate, QSet<QString>> moved;
        qint64 fromCard = 0;
        // Every day of three weeks, at night once the day before's net values are out and at 10:00.
        for (QDate day(2026, 12, 14); day <= QDate(2027, 1, 4); day = day.addDays(1)) {
            for (const int hour : {2, 10}) {
                const qint64 moment = TradingCalendar::startOf(day) + hour * 3600;
                server.world().setNow(moment);
                Shown now;
                read(me, &now);
                if (QTest::currentTestFailed())
                    return;
                // 累计收益 is what the account is worth less the money it brought from the card.
                QCOMPARE(now.value(QStringLiteral("account")).count,
                         now.value(QStringLiteral("account")).worth - fromCard);
                const QDate priced = TradingCalendar::lastPricedDay(moment);
                const bool opened = hour == 10 && TradingCalendar::isTradingDay(day);
                if (!days.isEmpty() && days.last().first == priced)
                    compareDays(server, days.last().second, now, moved.value(priced), priced, opened);
                QVERIFY2(!QTest::currentTestFailed(), qPrintable(QDateTime::fromSecsSinceEpoch(moment).toString()));
                if (!opened)
                    continue;
                days.append({day, now});
                server.world().setNow(moment + 5 * 60);
                for (const Step &step : road) {
                    if (step.day == day)
                        take(me, step, &programme, &moved[day]);
                    QVERIFY2(!QTest::currentTestFailed(), qPrintable(step.what));
                    fromCard += step.day == day ? step.fromCard : 0;
                }
            }
        }

        // Held every way, the money fund earned: on its own and by the follow-buy, and in the programme.
        const Shown &last = days.last().second;
        QVERIFY(last.value(QLatin1String(MoneyFund)).count > 0);
        QVERIFY(last.moneyParts.value(programme).second > 20000);
        historiesAreTheCloses(me, days, programme);
    }
};

ORBELUNE_TEST_MAIN(tst_LedgerIncome)
#include "tst_ledgerincome.moc"
