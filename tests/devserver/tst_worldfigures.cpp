#include "devserver/app/DevServer.h"
#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/Pricing.h"
#include "devserver/world/TradingCalendar.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WebPort.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

#include <cmath>

using WorldReading::cents;
using WorldReading::field;
using WorldReading::shanghai;

// The world tells one figure wherever it shows it: the site's fund lists and the fund pages at any clock, one fund
// to a name, a money fund's seven-day yield as the industry reckons it, the cash account's estimate of today's
// income, a programme order's worth, a fund's trading state, the clock every reply gives, and an account's books as
// they stand after every change.
class tst_WorldFigures : public QObject {
    Q_OBJECT

    using Session = WorldSession;

    // 13800138001 with its real name, a card bound and the trade password: an account with no money yet.
    static Session newAccount(DevServer &server) {
        return Session::signIn(server, QStringLiteral("13800138001"))
            .renewedBy(QStringLiteral("account/BandCard"), Session::newAccountsCard(QStringLiteral("135790")));
    }

    // Bought by card for 10,000.00, or sold, as the trade screens ask; a sale's record's numbers.
    static QString buy(const Session &me, const QString &code) {
        return me.post(QStringLiteral("fundInfo/userBuyFund"),
                       {{QStringLiteral("fundCode"), code},
                        {QStringLiteral("price"), QStringLiteral("10000.00")},
                        {QStringLiteral("payType"), QStringLiteral("2")},
                        {QStringLiteral("password"), QStringLiteral("135790")}});
    }
    static Session::Params sell(const Session &me, const QString &code, qint64 shares) {
        const QJsonObject sold = me.posted(QStringLiteral("fundInfo/redemptionFund"),
                                           {{QStringLiteral("fundCode"), code},
                                            {QStringLiteral("share"), QString::number(shares / 100.0, 'f', 2)},
                                            {QStringLiteral("password"), QStringLiteral("135790")}})
                                     .toObject();
        return {{QStringLiteral("detailId"), field(sold, "order_detail_id")},
                {QStringLiteral("ttyId"), field(sold, "third_part_order_id")}};
    }
    static qint64 held(const Session &me, const QString &code) {
        return cents(me.result(QStringLiteral("fundinfo/checkFundShare"), {{QStringLiteral("fundCode"), code}}),
                     "share");
    }
    // The fee of lots at a net value, each of its shares times its rate in ten-thousandths: their worth to the
    // hundred-millionth of a cent, rounded half up to the cent once.
    static qint64 feeOf(const QList<std::pair<qint64, qint64>> &lots, qint64 net) {
        qint64 charged = 0;
        for (const auto &[shares, rate] : lots)
            charged += shares * rate;
        return (charged * net + 50000000) / 100000000;
    }

    // The fund rows of a site page, each as "code type figure caption".
    static QStringList siteRows(const DevServer &server, const QString &path) {
        static const QRegularExpression row(
            QStringLiteral("<small>(\\d{6}) · ([^<]*)</small></a>\n<div class=\"rate\">([^<]*)<small>([^<]*)</small>"));
        QStringList rows;
        for (const QRegularExpressionMatch &match : row.globalMatch(WebPort::page(server, path)))
            rows.append(QStringList{match.captured(1), match.captured(2), match.captured(3), match.captured(4)}.join(
                QLatin1Char(' ')));
        return rows;
    }

    // The same row as the fund's own page shows the fund: its first tag names its type; a money fund shows its
    // seven-day yield, any other its year's rise.
    static QString pageRow(const Session &me, const QString &code, const QString &caption) {
        const bool money = caption == QStringLiteral("七日年化");
        const QJsonObject page =
            me.result(money ? QStringLiteral("fund/GetMoneyFundInfo") : QStringLiteral("fund/getFundInfo"),
                      {{QStringLiteral("fCode"), code}})
                .toObject();
        const QJsonObject header = page.value(QLatin1String("fundTypeInfo")).toObject();
        QString figure;
        if (money) {
            figure =
                QString::number(field(page.value(QLatin1String("sevenRateInfo")), "YIELD7DAY").toDouble(), 'f', 2) +
                u'%';
        } else {
            const QString rise = field(header, "year_income");
            figure = (rise.toDouble() > 0 ? QStringLiteral("+") : QString()) + rise + u'%';
        }
        return QStringList{code, header.value(QLatin1String("type")).toArray().first().toString(), figure, caption}
            .join(QLatin1Char(' '));
    }

    // What the fund list, three fund pages, the recommendations, the subjects and the site's evaluation and
    // guaranteed fund show of the funds' histories, each keyed by where it shows.
    static QMap<QString, QString> historyFigures(DevServer &server) {
        const auto result = [&server](const char *path, const WorldSession::Params &params) {
            return Session::resultOf(server, QStringLiteral("GET"), QLatin1String(path), params);
        };
        const auto compact = [](const QJsonValue &value) {
            return QString::fromUtf8(value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                                                     : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
        };
        QMap<QString, QString> figures;
        for (int page = 1;; ++page) {
            const QJsonArray funds = result("fundInfo/index", {{QStringLiteral("page"), QString::number(page)},
                                                               {QStringLiteral("pageSize"), QStringLiteral("100")}})
                                         .toArray();
            if (funds.isEmpty())
                break;
            for (const QJsonValue &fund : funds) {
                for (const char *key : {"month_rate_3", "month_rate_6", "year_rate_1", "maxinum", "month_rise_chance"})
                    figures.insert(QStringLiteral("list %1 %2").arg(field(fund, "code"), QLatin1String(key)),
                                   field(fund, key));
            }
        }
        for (const char *code : {"960004", "960003", "960006"}) {
            const QJsonObject page =
                result("fund/getFundInfo", {{QStringLiteral("fCode"), QLatin1String(code)}}).toObject();
            const QJsonObject header = page.value(QLatin1String("fundTypeInfo")).toObject();
            for (const char *key : {"maxinum", "month_rise_chance", "rise_curr_ranking", "rise_max_ranking",
                                    "income_curr_ranking", "income_max_ranking"})
                figures.insert(QStringLiteral("page %1 %2").arg(QLatin1String(code), QLatin1String(key)),
                               field(header, key));
            figures.insert(QStringLiteral("phases %1").arg(QLatin1String(code)),
                           compact(page.value(QLatin1String("fundCowInfo"))));
        }
        figures.insert(QStringLiteral("recommendations"),
                       compact(result("home/index", {{QStringLiteral("pageSize"), QStringLiteral("100")}})));
        figures.insert(QStringLiteral("subjects"),
                       compact(result("fundInfo/fundList", {{QStringLiteral("pageSize"), QStringLiteral("100")}})));
        figures.insert(QStringLiteral("evaluation"),
                       WebPort::page(server, QStringLiteral("/wx/FundScore?fCode=960004")));
        figures.insert(QStringLiteral("guaranteed"),
                       WebPort::page(server, QStringLiteral("/guarantee/GuaraFundDetail.html?code=960002")));
        return figures;
    }

private Q_SLOTS:
    // The site's lists show each fund as its page does, whether the test moved the clock or the clock moved on by
    // itself, as the system's does, with no request in between; a guaranteed fund is named one on both.
    void siteListsShowTheFundPagesFigures_data() {
        QTest::addColumn<QString>("move");
        QTest::newRow("as seeded") << "none";
        QTest::newRow("two days on, moved by the test") << "set";
        QTest::newRow("two days on, moved by itself") << "itself";
    }
    void siteListsShowTheFundPagesFigures() {
        QFETCH(QString, move);
        DevServer server;
        QVERIFY(server.start());
        server.startOver(shanghai("2026-12-15 10:00"));
        const Session me = Session::signIn(server);
        const qint64 later = shanghai("2026-12-17 10:00");
        if (move == QLatin1String("set"))
            server.world().setNow(later);
        else if (move == QLatin1String("itself"))
            QCOMPARE(server.world().exec("UPDATE clock SET now = ?", {later}), 1);

        QStringList guaranteed;
        for (const char *path : {"/Recommend/index", "/Recommend/rank?risk=high", "/Recommend/rank?risk=middle",
                                 "/Recommend/guaranteed"}) {
            // The site first: a fund page would bring the world on to the clock itself.
            const QStringList site = siteRows(server, QLatin1String(path));
            QVERIFY2(!site.isEmpty(), path);
            QStringList pages;
            for (const QString &row : site)
                pages.append(pageRow(me, row.section(QLatin1Char(' '), 0, 0), row.section(QLatin1Char(' '), 3)));
            QCOMPARE(site, pages);
            if (QLatin1String(path).endsWith(QLatin1String("guaranteed")))
                guaranteed = site;
        }
        QVERIFY(guaranteed.first().startsWith(QStringLiteral("960002 保本型 ")));
    }

    // A money fund with no yield yet shows no figure on the site, as its own page shows none, not a yield of nought.
    void aMoneyFundWithoutAYieldShowsNone() {
        DevServer server;
        QVERIFY(server.start());
        QVERIFY(server.world().exec("DELETE FROM money_yields WHERE code = '960001'") > 0);
        QVERIFY(
            siteRows(server, QStringLiteral("/Recommend/index")).contains(QStringLiteral("960001 货币型 -- 七日年化")));
    }

    // Each of a list's buy buttons tells a reader which fund it buys: the fund of its row.
    void aListsBuyButtonsNameTheirFunds() {
        DevServer server;
        QVERIFY(server.start());
        static const QRegularExpression row(QStringLiteral(
            "<a class=\"name\"[^>]*>([^<]*)<small>.*\n.*\n<a class=\"btn\"[^>]* aria-label=\"([^\"]*)\">购买</a>"));
        for (const char *path : {"/Recommend/index", "/Recommend/rank?risk=high"}) {
            const QString page = WebPort::page(server, QLatin1String(path));
            int buttons = 0;
            for (const QRegularExpressionMatch &match : row.globalMatch(page)) {
                QCOMPARE(match.captured(2), QStringLiteral("购买") + match.captured(1));
                ++buttons;
            }
            QVERIFY2(buttons > 0, path);
            QCOMPARE(page.count(QStringLiteral(">购买</a>")), buttons);
        }
    }

    // A fund's type is named by one rule wherever it is named: search names it as the fund's own page does, and a
    // guaranteed fund is named one whatever its holdings' type.
    void searchNamesAFundsTypeAsItsPageDoes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("type");
        QTest::newRow("guaranteed") << "960002"
                                    << "保本型";
        QTest::newRow("money") << "960001"
                               << "货币型";
        QTest::newRow("shares") << "960004"
                                << "股票型";
        QTest::newRow("mixed") << "960005"
                               << "混合型";
    }
    void searchNamesAFundsTypeAsItsPageDoes() {
        QFETCH(QString, code);
        QFETCH(QString, type);
        DevServer server;
        const Session me = Session::signIn(server);
        const QString money = me.result(QStringLiteral("search/Fund"), {{QStringLiteral("text"), code}})
                                  .toArray()
                                  .first()
                                  .toObject()
                                  .value(QLatin1String("fund_money_type"))
                                  .toString();
        const QString page = pageRow(me, code, money == QLatin1String("1") ? QStringLiteral("七日年化") : QString());
        QCOMPARE(page.section(QLatin1Char(' '), 1, 1), type);
        const QJsonArray everything = me.result(QStringLiteral("search/index"), {{QStringLiteral("text"), code}})
                                          .toObject()
                                          .value(QLatin1String("data_fund"))
                                          .toArray();
        for (const QJsonArray &hits :
             {me.result(QStringLiteral("search/Fund"), {{QStringLiteral("text"), code}}).toArray(), everything}) {
            QVERIFY(!hits.isEmpty());
            QCOMPARE(field(hits.first(), "fCode"), code);
            QCOMPARE(field(hits.first(), "fund_type_first_name"), type);
        }
    }

    // A fund's name names one fund: searching it finds that fund alone.
    void everyFundNameNamesOneFund() {
        DevServer server;
        QStringList shared;
        for (const QJsonObject &row : server.world().rows("SELECT name FROM funds GROUP BY name HAVING count(*) > 1"))
            shared.append(row.value(QLatin1String("name")).toString());
        QCOMPARE(shared, QStringList());
        for (const QString &name : {QStringLiteral("澄岚新兴动力股票"), QStringLiteral("澄岚医疗创新混合"),
                                    QStringLiteral("青屿稳健增利债券A")}) {
            QStringList named;
            for (const QJsonValue &hit : Session::resultOf(server, QStringLiteral("GET"), QStringLiteral("search/Fund"),
                                                           {{QStringLiteral("text"), name}})
                                             .toArray()) {
                if (field(hit, "fund_name") == name)
                    named.append(field(hit, "code"));
            }
            QCOMPARE(named.size(), 1);
        }
    }

    // A money fund's seven-day yield over seven calendar days, each day that is no trading day at the income the
    // trading day before it paid for it, compounded over a year; the seven trading days the world once averaged
    // give another figure. Days the world was seeded with and days it reached as the clock moved alike.
    // Every return the world shows follows from its stored series by one rule: the latest net value against the net
    // value of the last trading day on or before the same date one period earlier (the day before, seven days back,
    // a month back, a year back); a money fund's year is what 10,000 shares earned over it, compounded.
    // Every fund, at a seeded clock, after the clock has crossed the National Day holidays and in a year of weekdays
    // only.
    void everyReturnFollowsFromTheSeries_data() {
        QTest::addColumn<QString>("seeded");
        QTest::addColumn<QString>("moved");
        QTest::newRow("as seeded") << "2026-12-23 10:00" << QString();
        QTest::newRow("moved past the holidays") << "2026-09-25 10:00"
                                                 << "2026-10-12 10:00";
        QTest::newRow("a year past the calendar's holidays") << "2027-12-15 10:00" << QString();
    }
    void everyReturnFollowsFromTheSeries() {
        QFETCH(QString, seeded);
        QFETCH(QString, moved);
        DevServer server;
        server.startOver(shanghai(qPrintable(seeded)));
        if (!moved.isEmpty())
            server.world().setNow(shanghai(qPrintable(moved)));
        const Session me = Session::signIn(server);
        DevWorld &world = server.world();
        const auto netOnOrBefore = [&world](const QString &code, const QDate &day) {
            return world.text("SELECT net FROM fund_nets WHERE code = ? AND day <= ? ORDER BY day DESC "
                              "LIMIT 1",
                              {code, day.toString(Qt::ISODate)});
        };
        const auto rise = [](const QString &latest, const QString &base) {
            return base.isEmpty() ? QString()
                                  : QString::number((latest.toDouble() / base.toDouble() - 1) * 100, 'f', 2);
        };
        const QList<QJsonObject> funds = world.rows("SELECT * FROM funds");
        QVERIFY(funds.size() > 100);
        for (const QJsonObject &fund : funds) {
            const QString code = field(fund, "code");
            const QDate latest =
                QDate::fromString(world.text("SELECT max(day) FROM fund_nets WHERE code = ?", {code}), Qt::ISODate);
            const QString net = netOnOrBefore(code, latest);
            QString year = rise(net, netOnOrBefore(code, latest.addYears(-1)));
            if (field(fund, "money_type") == QLatin1String("1")) {
                // Each day of the year earns what the trading day on or before it paid.
                double growth = 1;
                for (QDate day = latest.addYears(-1).addDays(1); day <= latest; day = day.addDays(1))
                    growth *= 1 + world.text("SELECT wan FROM money_yields WHERE code = ? AND day "
                                             "<= ? ORDER BY day DESC LIMIT 1",
                                             {code, day.toString(Qt::ISODate)})
                                          .toDouble() /
                                      10000;
                year = QString::number((growth - 1) * 100, 'f', 2);
            } else {
                QCOMPARE(field(fund, "last_rise"), rise(net, netOnOrBefore(code, latest.addDays(-1))));
                QCOMPARE(field(fund, "week_rise"), rise(net, netOnOrBefore(code, latest.addDays(-7))));
                QCOMPARE(field(fund, "month_rise"), rise(net, netOnOrBefore(code, latest.addMonths(-1))));
                // The year's chart ends on the year's return.
                const QJsonObject chart =
                    me.result(QStringLiteral("fund/GetHisData"),
                              {{QStringLiteral("fCode"), code}, {QStringLiteral("changeDate"), "12"}})
                        .toObject();
                if (!chart.isEmpty() && !year.isEmpty())
                    QCOMPARE(field(chart, "ljChangeProfit"), year);
            }
            QVERIFY2(field(fund, "year_income") == year,
                     qPrintable(QString("%1: %2, the series gives %3").arg(code, field(fund, "year_income"), year)));
        }
    }

    void sevenDayYieldIsOverCalendarDays_data() {
        QTest::addColumn<QString>("day");
        // The trading day whose income each of the seven days earns, oldest first.
        QTest::addColumn<QStringList>("paidBy");
        QTest::newRow("Monday: the weekend at Friday's income")
            << "2026-12-21" << QStringList{"12-15", "12-16", "12-17", "12-18", "12-18", "12-18", "12-21"};
        QTest::newRow("Friday: the weekend before at the Friday before's")
            << "2026-12-18" << QStringList{"12-11", "12-11", "12-14", "12-15", "12-16", "12-17", "12-18"};
        QTest::newRow("a seeded Monday") << "2026-12-14"
                                         << QStringList{"12-08", "12-09", "12-10", "12-11", "12-11", "12-11", "12-14"};
        QTest::newRow("after the National Day holidays")
            << "2026-10-08" << QStringList{"09-30", "09-30", "09-30", "09-30", "09-30", "09-30", "10-08"};
    }
    void sevenDayYieldIsOverCalendarDays() {
        QFETCH(QString, day);
        QFETCH(QStringList, paidBy);
        DevServer server;
        server.startOver(shanghai("2026-12-16 10:00"));
        server.world().setNow(shanghai("2026-12-22 10:00"));
        const Session me = Session::signIn(server);
        // The fund's published days: income per 10,000 shares and seven-day yield.
        QMap<QDate, std::pair<double, QString>> published;
        for (const QJsonValue &row :
             me.result(QStringLiteral("fund/GetSevenHisInfo"),
                       {{QStringLiteral("fCode"), QStringLiteral("960001")}, {QStringLiteral("changeDate"), "6"}})
                 .toObject()
                 .value(QLatin1String("moneyFundInfo"))
                 .toArray())
            published.insert(QDateTime::fromSecsSinceEpoch(field(row, "DATE").toLongLong(), QTimeZone(8 * 3600)).date(),
                             {field(row, "PERNAV").toDouble(), field(row, "YIELD7DAY")});
        const QDate last = QDate::fromString(day, Qt::ISODate);
        QVERIFY(published.contains(last));

        QStringList payers;
        double growth = 1;
        for (QDate covered = last.addDays(-6); covered <= last; covered = covered.addDays(1)) {
            const auto payer = std::prev(published.upperBound(covered));
            payers.append(payer.key().toString(QStringLiteral("MM-dd")));
            growth *= 1 + payer->first / 10000;
        }
        QCOMPARE(payers, paidBy);
        const QString calendarDays = QString::number((std::pow(growth, 365.0 / 7) - 1) * 100, 'f', 4);
        double sum = 0;
        auto it = published.find(last);
        for (int n = 0; n < 7; ++n, --it)
            sum += it->first;
        const QString tradingDays = QString::number(sum / 7 * 3.65, 'f', 4);

        QCOMPARE(published.value(last).second, calendarDays);
        QVERIFY2(tradingDays != calendarDays, qPrintable(tradingDays));
    }

    // A money fund's days to come are read off its latest yield, which they then make: two years on, the yield is
    // still about the one seeded.
    void aMoneyFundsYieldHoldsOverTheYears() {
        DevServer server;
        server.startOver(shanghai("2026-12-16 10:00"));
        const Session me = Session::signIn(server);
        const auto latestYield = [&me] {
            const QJsonArray days =
                me.result(QStringLiteral("fund/GetSevenHisInfo"),
                          {{QStringLiteral("fCode"), QStringLiteral("960001")}, {QStringLiteral("changeDate"), "1"}})
                    .toObject()
                    .value(QLatin1String("moneyFundInfo"))
                    .toArray();
            return days.isEmpty() ? 0.0 : field(days.first(), "YIELD7DAY").toDouble();
        };
        const double seeded = latestYield();
        QVERIFY(seeded > 0);
        server.world().setNow(shanghai("2028-12-15 10:00"));
        const double later = latestYield();
        QVERIFY2(later > seeded * 0.7 && later < seeded * 1.4,
                 qPrintable(QStringLiteral("%1 then %2").arg(seeded).arg(later)));
    }

    // Every day earns, and is paid as it ends: the estimate of today's income is one day's, on the cash that earns,
    // at the latest income published; a weekend or holiday day earns what the trading day before it published.
    void todaysEstimateIsOneDaysIncome_data() {
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("published");
        QTest::newRow("Friday") << "2026-12-18 10:00"
                                << "2026-12-17";
        QTest::newRow("Saturday") << "2026-12-19 10:00"
                                  << "2026-12-18";
        QTest::newRow("Monday") << "2026-12-21 10:00"
                                << "2026-12-18";
        QTest::newRow("the last day before the National Day holidays") << "2026-09-30 10:00"
                                                                       << "2026-09-29";
    }
    void todaysEstimateIsOneDaysIncome() {
        QFETCH(QString, now);
        QFETCH(QString, published);
        DevServer server;
        server.startOver(shanghai(qPrintable(now)));
        const Session me = Session::signIn(server);
        const QJsonObject cash = me.result(QStringLiteral("userassets/GetBbAssets")).toObject();
        const QJsonObject latest =
            me.result(QStringLiteral("fund/GetMoneyFundInfo"), {{QStringLiteral("fCode"), QStringLiteral("000000")}})
                .toObject()
                .value(QLatin1String("sevenRateInfo"))
                .toObject();
        QCOMPARE(TradingCalendar::dayOf(field(latest, "CHANGEDATE").toLongLong()).toString(Qt::ISODate), published);
        const double income = field(latest, "NVGR52W").toDouble();
        QCOMPARE(cents(cash, "esteday"), std::llround(double(cents(cash, "amount")) * income / 10000));
    }

    // On a Saturday the day's income is the one published Friday, on the same cash: Sunday's 昨日收益 is the estimate.
    void weekendsEstimateIsWhatTheNextMorningSays() {
        DevServer server;
        server.startOver(shanghai("2026-12-19 10:00"));
        const Session me = Session::signIn(server);
        const qint64 estimate = cents(me.result(QStringLiteral("userassets/GetBbAssets")), "esteday");
        QVERIFY(estimate > 0);
        server.world().setNow(shanghai("2026-12-20 08:00"));
        QCOMPARE(cents(me.result(QStringLiteral("userassets/GetBbAssets")), "yesincome"), estimate);
    }

    // A programme order is worth one figure wherever it is shown: its page's total is its funds' rows, its card and
    // the holdings' total say the same as the account's programmes, and what it bought is what its record paid. Paid
    // today it is worth what was paid, with nothing earned; confirmed, what its shares are worth at the net value they
    // were bought at; a day on, what they are worth after the price moved.
    void programmeOrderIsOneFigure_data() {
        QTest::addColumn<QString>("seen");
        QTest::addColumn<bool>("moved");
        QTest::newRow("the day it is paid") << "2026-12-14 11:00" << false;
        QTest::newRow("its shares confirmed") << "2026-12-15 10:00" << false;
        QTest::newRow("a price move on") << "2026-12-16 10:00" << true;
    }
    void programmeOrderIsOneFigure() {
        QFETCH(QString, seen);
        QFETCH(bool, moved);
        DevServer server;
        server.startOver(shanghai("2026-12-14 10:00"));
        const Session me = Session::signIn(server);
        const QString order = field(me.posted(QStringLiteral("programme/userBuyProgramme"),
                                              {{QStringLiteral("programmeId"), QStringLiteral("3107")},
                                               {QStringLiteral("buyPrice"), QStringLiteral("1000.00")}}),
                                    "programmeOrderId");
        QCOMPARE(me.post(QStringLiteral("programme/payProgrammeFund"), {{QStringLiteral("orderId"), order},
                                                                        {QStringLiteral("payType"), "1"},
                                                                        {QStringLiteral("password"), "135790"}}),
                 QString("100 支付成功"));
        server.world().setNow(shanghai(qPrintable(seen)));

        const QJsonObject page =
            me.result(QStringLiteral("userAssets/findUserProgramme"), {{QStringLiteral("orderId"), order}}).toObject();
        const QJsonObject detail = page.value(QLatin1String("detail")).toObject();
        QCOMPARE(detail.value(QLatin1String("unpay")).toArray().size(), 0);
        qint64 rows = 0;
        for (const QJsonValue &fund : detail.value(QLatin1String("buy")).toArray())
            rows += cents(fund, "currentPrice");
        const qint64 worth = cents(page, "countAmount");
        QCOMPARE(worth, rows);
        QCOMPARE(cents(page, "haveBuy"), 100000);
        QCOMPARE(worth - cents(page, "countProfit"), cents(page, "haveBuy"));
        if (moved)
            QVERIFY(cents(page, "countProfit") != 0);
        else
            QVERIFY2(worth >= 99998 && worth <= 100000, qPrintable(field(page, "countAmount")));

        const QJsonObject holdings = me.result(QStringLiteral("userassets/getProAssets"),
                                               {{QStringLiteral("page"), "1"}, {QStringLiteral("pageSize"), "50"}})
                                         .toObject();
        qint64 cards = 0;
        int matched = 0;
        for (const QJsonValue &card : holdings.value(QLatin1String("list")).toArray()) {
            cards += cents(card, "countAmount");
            if (field(card, "orderId") == order) {
                ++matched;
                QCOMPARE(cents(card, "countAmount"), worth);
                QCOMPARE(field(card, "haveBuy"), field(page, "haveBuy"));
                QCOMPARE(field(card, "countProfit"), field(page, "countProfit"));
            }
        }
        QCOMPARE(matched, 1);
        QCOMPARE(cents(holdings.value(QLatin1String("assets")), "countAmount"), cards);

        qint64 recorded = 0;
        for (const QJsonValue &fund : me.result(QStringLiteral("userAssets/buyOrderFundDetail"),
                                                {{QStringLiteral("orderId"), order}, {QStringLiteral("type"), "1"}})
                                          .toObject()
                                          .value(QLatin1String("fundList"))
                                          .toArray())
            recorded += cents(fund, "fundAmount");
        QCOMPARE(recorded, cents(page, "haveBuy"));

        // The account's programmes are the holdings' total; what their parts awaiting shares were paid is pending
        // too, and the total counts it once.
        const QJsonObject account = me.result(QStringLiteral("userAssets/getUserAssets")).toObject();
        const QJsonObject category = account.value(QLatin1String("category")).toObject();
        const QJsonValue programmes = category.value(QLatin1String("pro"));
        QCOMPARE(cents(programmes, "countAmount"), cards);
        QCOMPARE(cents(account.value(QLatin1String("assets")), "countAmount"),
                 cents(category.value(QLatin1String("fund")), "countAmount") + cards +
                     cents(category.value(QLatin1String("bb")), "countAmount") + cents(account, "unfirm") -
                     cents(programmes, "buying"));
    }

    // Money topped up earns from the trading day after its trade day, as the daily income has it: until then today's
    // estimate does not count it, from then it does. A weekend's estimate is what Monday then pays. Each moment is
    // seen in two worlds alike but for the top-up.
    void todaysEstimateCountsTheMoneyThatEarns_data() {
        QTest::addColumn<QString>("toppedUp");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<bool>("earns");
        QTest::addColumn<bool>("weekend");
        QTest::newRow("Friday morning, seen that afternoon") << "2026-12-18 10:00"
                                                             << "2026-12-18 14:00" << false << false;
        QTest::newRow("Friday morning, seen Saturday") << "2026-12-18 10:00"
                                                       << "2026-12-19 10:00" << false << true;
        QTest::newRow("Saturday, seen Sunday") << "2026-12-19 10:00"
                                               << "2026-12-20 10:00" << false << true;
        QTest::newRow("Thursday morning, seen Friday") << "2026-12-17 10:00"
                                                       << "2026-12-18 10:00" << true << false;
        QTest::newRow("Thursday morning, seen Saturday") << "2026-12-17 10:00"
                                                         << "2026-12-19 10:00" << true << true;
    }
    void todaysEstimateCountsTheMoneyThatEarns() {
        QFETCH(QString, toppedUp);
        QFETCH(QString, seen);
        QFETCH(bool, earns);
        QFETCH(bool, weekend);
        DevServer plain;
        DevServer topped;
        const auto estimate = [](const Session &me) {
            return cents(me.result(QStringLiteral("userassets/GetBbAssets")), "esteday");
        };
        qint64 estimates[2] = {};
        for (DevServer *server : {&plain, &topped}) {
            // The account's history is made as its books are first read: alike in both.
            server->startOver(shanghai("2026-12-17 09:00"));
            const Session me = Session::signIn(*server);
            QVERIFY(estimate(me) > 0);
            server->world().setNow(shanghai(qPrintable(toppedUp)));
            if (server == &topped)
                QCOMPARE(me.post(QStringLiteral("money/ReCharge"),
                                 {{QStringLiteral("pwd"), QStringLiteral("135790")},
                                  {QStringLiteral("reChargeMoney"), QStringLiteral("600.00")}})
                             .left(3),
                         QString("100"));
            server->world().setNow(shanghai(qPrintable(seen)));
            estimates[server == &topped] = estimate(me);
        }
        if (earns)
            QVERIFY(estimates[1] > estimates[0]);
        else
            QCOMPARE(estimates[1], estimates[0]);
        if (weekend) {
            topped.world().setNow(shanghai("2026-12-21 10:00"));
            QCOMPARE(cents(Session::signIn(topped).result(QStringLiteral("userassets/GetBbAssets")), "yesincome"),
                     estimates[1]);
        }
    }

    // A fund's tags tell its trading state as its page's state does: a fund open for buying is not tagged
    // "暂停申购", one whose buying stopped is, on its page and in search.
    void tradingStateTagFollowsTheFundsState_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("tagged");
        QTest::newRow("open, as the world sells it") << "0" << false;
        QTest::newRow("buying and selling stopped") << "2" << true;
        QTest::newRow("only selling stopped") << "6" << false;
    }
    void tradingStateTagFollowsTheFundsState() {
        QFETCH(QString, status);
        QFETCH(bool, tagged);
        DevServer server;
        if (status != QLatin1String("0"))
            QCOMPARE(server.world().exec("UPDATE funds SET status = ? WHERE code = '960005'", {status}), 1);
        const Session me = Session::signIn(server);
        const QJsonObject header =
            me.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), QStringLiteral("960005")}})
                .toObject()
                .value(QLatin1String("fundTypeInfo"))
                .toObject();
        QCOMPARE(field(header, "fund_status"), status);
        QCOMPARE(header.value(QLatin1String("type")).toArray().contains(QStringLiteral("暂停申购")), tagged);
        const QJsonArray hits =
            me.result(QStringLiteral("search/index"), {{QStringLiteral("text"), QStringLiteral("960005")}})
                .toObject()
                .value(QLatin1String("data_fund"))
                .toArray();
        QCOMPARE(hits.first().toObject().value(QLatin1String("label")), header.value(QLatin1String("type")));
    }

    // A moment the world keeps is told in all its digits: each recommendation's date is the second it was added,
    // which the home page reads back to its day.
    void recommendationsAreDatedToTheSecond() {
        DevServer server;
        const QJsonArray seeded = server.world().reference(QStringLiteral("recommendations")).toArray();
        const QJsonArray shown = Session::resultOf(server, QStringLiteral("GET"), QStringLiteral("home/index"),
                                                   {{QStringLiteral("pageSize"), QStringLiteral("100")}})
                                     .toObject()
                                     .value(QLatin1String("fund"))
                                     .toArray();
        QCOMPARE(shown.size(), seeded.size());
        for (qsizetype i = 0; i < shown.size(); ++i)
            QCOMPARE(field(shown.at(i), "add_time"),
                     QString::number(seeded.at(i).toObject().value(QLatin1String("added")).toInteger()));
    }

    // The recommendations and the subjects are made a page at a time, each page as the whole list shows it.
    void recommendationPagesMakeTheWholeList_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("key");
        QTest::newRow("recommendations") << "home/index"
                                         << "fund";
        QTest::newRow("subjects") << "fundInfo/fundList"
                                  << "";
    }
    void recommendationPagesMakeTheWholeList() {
        QFETCH(QString, path);
        QFETCH(QString, key);
        DevServer server;
        const auto page = [&](const QString &number, const QString &size) {
            const QJsonValue result =
                Session::resultOf(server, QStringLiteral("GET"), path,
                                  {{QStringLiteral("page"), number}, {QStringLiteral("pageSize"), size}});
            return key.isEmpty() ? result.toArray() : result.toObject().value(key).toArray();
        };
        const QJsonArray whole = page(QStringLiteral("1"), QStringLiteral("100"));
        QVERIFY(whole.size() > 4);
        QJsonArray paged;
        for (int number = 1; paged.size() < whole.size(); ++number) {
            const QJsonArray items = page(QString::number(number), QStringLiteral("4"));
            QVERIFY(!items.isEmpty());
            for (const QJsonValue &item : items)
                paged.append(item);
        }
        QCOMPARE(paged, whole);
        QVERIFY(page(QStringLiteral("1000"), QStringLiteral("4")).isEmpty());
    }

    // Every reply gives the world's clock as its time, a refusal's too, and moves with it.
    void repliesGiveTheWorldsClock() {
        DevServer server;
        server.startOver(shanghai("2026-12-18 10:00"));
        const Session me = Session::signIn(server);
        const auto systime = [&me](const QString &path, const WorldSession::Params &params) {
            return me.reply(QStringLiteral("POST"), path, params).value(QLatin1String("systime")).toString();
        };
        QCOMPARE(systime(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), QStringLiteral("960004")}}),
                 QString::number(shanghai("2026-12-18 10:00")));
        server.world().advance(3 * 3600);
        const QString refused =
            systime(QStringLiteral("fundInfo/userBuyFund"), {{QStringLiteral("fundCode"), QStringLiteral("960004")},
                                                             {QStringLiteral("price"), QStringLiteral("100.00")},
                                                             {QStringLiteral("payType"), QStringLiteral("1")},
                                                             {QStringLiteral("password"), QStringLiteral("000000")}});
        QCOMPARE(refused, QString::number(shanghai("2026-12-18 13:00")));
    }

    // What the pages show of the funds' histories is read once for each state of the series, and follows the clock
    // on and back as a server that has just opened the same world reads it.
    void historyFiguresFollowTheClock() {
        QTemporaryDir folder;
        const qint64 before = shanghai("2026-12-14 10:00");
        const qint64 later = shanghai("2027-01-14 10:00");
        QMap<QString, QString> then;
        QMap<QString, QString> now;
        {
            DevServer server(QStringLiteral(":/fixtures"), folder.path(), before);
            QVERIFY(server.start());
            then = historyFigures(server);
            server.world().setNow(later);
            now = historyFigures(server);
            server.world().setNow(before);
            QCOMPARE(historyFigures(server), then);
            server.world().setNow(later);
            QCOMPARE(historyFigures(server), now);
        }
        // Each place shows some figure the month moved, so a figure kept past its day would show here.
        QSet<QString> moved;
        for (auto it = now.cbegin(); it != now.cend(); ++it) {
            if (it.value() != then.value(it.key()))
                moved.insert(it.key().section(QLatin1Char(' '), 0, 0));
        }
        QCOMPARE(moved,
                 QSet<QString>({"list", "page", "phases", "recommendations", "subjects", "evaluation", "guaranteed"}));
        DevServer reopened(QStringLiteral(":/fixtures"), folder.path());
        QVERIFY(reopened.start());
        QCOMPARE(historyFigures(reopened), now);
    }

    // A fund added to the world joins its type's list and its peers' rankings at once.
    void anAddedFundJoinsItsListAndItsPeers() {
        DevServer server;
        QVERIFY(server.start());
        const QMap<QString, QString> before = historyFigures(server);
        server.world().addFund({{"code", "960097"},
                                {"name", "澄岚新锐股票"},
                                {"type", "10100"},
                                {"net", "1.3000"},
                                {"yearIncome", "12.34"}});
        const QMap<QString, QString> after = historyFigures(server);
        QVERIFY(after.contains(QStringLiteral("list 960097 maxinum")));
        for (const char *key : {"income_max_ranking", "rise_max_ranking"})
            QCOMPARE(after.value(QStringLiteral("page 960004 %1").arg(QLatin1String(key))).toInt(),
                     before.value(QStringLiteral("page 960004 %1").arg(QLatin1String(key))).toInt() + 1);
    }

    // A sale pays the fee its fund's page publishes (基金档案's 费率信息) for the calendar days from its shares'
    // confirmation to the sale's trade day, each band from its first day to before the next's, a year 365 days: the
    // bond fund's and the stock fund's, each side of every band.
    void saleFeeIsTheBandItsPagePublishes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("band");
        QTest::addColumn<QString>("rate");
        const auto row = [](const char *code, int days, const char *band, const char *rate) {
            QTest::addRow("%s held %d days", code, days)
                << QString::fromLatin1(code) << days << QString::fromUtf8(band) << QString::fromLatin1(rate);
        };
        row("960003", 6, "N<7天", "1.50");
        row("960003", 7, "7天≤N<30天", "0.10");
        row("960003", 29, "7天≤N<30天", "0.10");
        row("960003", 30, "N≥30天", "0.00");
        row("960004", 6, "N<7天", "1.50");
        row("960004", 7, "7天≤N<1年", "0.50");
        row("960004", 364, "7天≤N<1年", "0.50");
        row("960004", 365, "1年≤N<2年", "0.25");
        row("960004", 729, "1年≤N<2年", "0.25");
        row("960004", 730, "N≥2年", "0.00");
    }
    void saleFeeIsTheBandItsPagePublishes() {
        QFETCH(QString, code);
        QFETCH(int, days);
        QFETCH(QString, band);
        QFETCH(QString, rate);
        // Sold on a trading day of March 2027 whose shares were confirmed `days` before, on a trading day, the
        // morning after the day they were bought.
        QDate sold(2027, 3, 1);
        while (!TradingCalendar::isTradingDay(sold) || !TradingCalendar::isTradingDay(sold.addDays(-days)))
            sold = sold.addDays(1);
        DevServer server;
        server.startOver(TradingCalendar::startOf(TradingCalendar::previous(sold.addDays(-days))) + 10 * 3600);
        const Session me = newAccount(server);
        QCOMPARE(buy(me, code), QString("100 购买成功"));
        server.world().setNow(TradingCalendar::startOf(sold) + 10 * 3600);
        const qint64 shares = held(me, code);
        QVERIFY(shares > 0);
        const Session::Params sale = sell(me, code, shares);
        server.world().setNow(TradingCalendar::openingOf(TradingCalendar::next(sold)));
        const QJsonValue record = me.result(QStringLiteral("userassets/transactionDetail"), sale);
        QCOMPARE(field(record, "marking_status"), QString("3"));
        const qint64 net = std::llround(field(record, "confirm_net").toDouble() * 10000);
        const qint64 fee = feeOf({{shares, std::llround(rate.toDouble() * 100)}}, net);
        QCOMPARE(cents(record, "poundage"), fee);
        QCOMPARE(cents(record, "confirm_amount"), Pricing::worth(shares, NetValue(net)) - fee);
        QStringList published;
        for (const QJsonValue &shown : me.result(QStringLiteral("fund/GetFundBasic"), {{QStringLiteral("fCode"), code}})
                                           .toObject()
                                           .value(QLatin1String("saleInfo"))
                                           .toArray())
            published.append(field(shown, "RANGE") + u' ' + field(shown, "RATET"));
        QVERIFY2(published.contains(band + u' ' + rate), qPrintable(published.join(QStringLiteral(", "))));
    }

    // The first bought is the first sold, each lot at the band of its own days: of 960004 bought on 1 March 2027 and
    // again on 11 March, a sale on 15 March takes the first lot's shares, held 13 days, at 0.50 % and the second's,
    // held 3, at 1.50 %.
    void firstBoughtIsFirstSold_data() {
        QTest::addColumn<int>("secondLotSold");
        QTest::newRow("the first lot") << 0;
        QTest::newRow("and half the second") << 1;
        QTest::newRow("both lots") << 2;
    }
    void firstBoughtIsFirstSold() {
        QFETCH(int, secondLotSold);
        const QString code = QStringLiteral("960004");
        DevServer server;
        server.startOver(shanghai("2027-03-01 10:00"));
        const Session me = newAccount(server);
        QCOMPARE(buy(me, code), QString("100 购买成功"));
        server.world().setNow(shanghai("2027-03-11 10:00"));
        const qint64 first = held(me, code);
        QCOMPARE(buy(me, code), QString("100 购买成功"));
        server.world().setNow(shanghai("2027-03-15 10:00"));
        const qint64 second = held(me, code) - first;
        QVERIFY(first > 0 && second > 0);
        const qint64 fromSecond = second * secondLotSold / 2;
        const Session::Params sale = sell(me, code, first + fromSecond);
        server.world().setNow(shanghai("2027-03-16 09:30"));
        const QJsonValue record = me.result(QStringLiteral("userassets/transactionDetail"), sale);
        const qint64 net = std::llround(field(record, "confirm_net").toDouble() * 10000);
        QCOMPARE(cents(record, "poundage"), feeOf({{first, 50}, {fromSecond, 150}}, net));
    }

    // An account's books are read from what the world holds after every change: an order placed by other books over
    // the same world, books read inside a transaction that was then rolled back, and the clock set on and back.
    void accountBooksFollowEveryChange() {
        DevServer server(QStringLiteral(":/fixtures"), QString(), shanghai("2026-12-14 10:00"));
        QVERIFY(server.start());
        const Session me = Session::signIn(server);
        const auto books = [&me] {
            QStringList read;
            for (const char *path : {"userAssets/getUserAssets", "userAssets/getUserAssetsProfit",
                                     "userAssets/getBuyOrderFund", "userassets/GetBbLog"})
                read.append(QString::fromUtf8(QJsonDocument(me.reply(QStringLiteral("GET"), QLatin1String(path)))
                                                  .toJson(QJsonDocument::Compact)));
            return read;
        };
        const auto firstOrder = [&me] {
            return field(me.result(QStringLiteral("userAssets/getBuyOrderFund")).toArray().first(), "ttyId");
        };
        DevWorld &world = server.world();
        const auto accounts = std::make_shared<DevAccounts>(world);
        DevTrade::TradeBooks others(accounts, std::make_shared<ProgrammeOrders>(world));
        const auto buy = [&] {
            return others.placeFund(me.userId, QStringLiteral("960004"), DevTrade::OrderKind::Buy, 20000,
                                    DevTrade::PaySource::Cash);
        };

        const QStringList first = books();
        const DevTrade::Order placed = buy();
        const QStringList bought = books();
        QCOMPARE(firstOrder(), placed.ttyId);
        QVERIFY(bought != first);

        QVERIFY(!world.transaction([&] {
            const DevTrade::Order undone = buy();
            QCOMPARE(firstOrder(), undone.ttyId);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no such table")));
            world.exec("INSERT INTO no_such_table VALUES (1)");
        }));
        QCOMPARE(books(), bought);

        world.setNow(shanghai("2026-12-16 10:00"));
        const QStringList later = books();
        QVERIFY(later != bought);
        world.setNow(shanghai("2026-12-14 10:00"));
        QCOMPARE(books(), bought);
        world.setNow(shanghai("2026-12-16 10:00"));
        QCOMPARE(books(), later);
    }
};

ORBELUNE_TEST_MAIN(tst_WorldFigures)
#include "tst_worldfigures.moc"
