#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

using WorldReading::cents;
using WorldReading::field;

namespace {

double number(const QJsonValue &object, const char *key) {
    return field(object, key).toDouble();
}

// The row of `rows` whose `key` is `value`.
QJsonObject rowOf(const QJsonValue &rows, const char *key, const QString &value) {
    for (const QJsonValue &row : rows.toArray()) {
        if (field(row, key) == value)
            return row.toObject();
    }
    return {};
}

} // namespace

// Another investor's portfolio is the world's: its return, the last day's profit, the month's return and its curve
// against the CSI 300 are read off its holdings and the world's series up to the world's day. Each legend is where its
// line ends, the figures agree with the curve and the rows, every page that shows them shows the same, they move
// with the world's days, and a day once shown keeps what it showed.
class tst_InvestorPortfolios : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    // Monday 14 December 2026, 10:00 in Shanghai: yesterday was a Sunday. Three days on, Thursday's yesterday and the
    // day before are trading days.
    static constexpr qint64 Monday = 1797213600;
    static constexpr qint64 Thursday = Monday + 3 * 86400;

    DevServer m_server{QStringLiteral(":/fixtures"), QString(), Monday};

    QJsonObject holdings(const QString &user) {
        return WorldSession::resultOf(m_server, QStringLiteral("GET"), QStringLiteral("account/GetUserHoldFund"),
                                      {{QStringLiteral("userId"), user}})
            .toObject();
    }

    // The figures agree with the lines and the rows as the world's day `today` reads them.
    static void agrees(const QJsonObject &held, const QDate &today) {
        const QJsonArray own = held["profit_rise_rate"].toArray();
        const QJsonArray index = held["hs300"].toArray();
        QVERIFY(own.size() > 20);
        QCOMPARE(own.size(), index.size());
        // The legends end their lines, on yesterday.
        QCOMPARE(field(own.last(), "point"), field(held, "count_profit"));
        QCOMPARE(field(index.last(), "hspoint"), field(held, "hs_profit"));
        QCOMPARE(field(index.last(), "Date"), today.addDays(-1).toString(QStringLiteral("MM-dd")));
        // Both lines start on the day the portfolio was bought.
        const QDate started = TradingCalendar::dayOf(field(held, "first_time").toLongLong());
        QCOMPARE(field(index.first(), "Date"), started.toString(QStringLiteral("MM-dd")));
        QCOMPARE(field(index.first(), "hspoint"), QString("0.00"));
        QVERIFY(qAbs(number(own.first(), "point")) <= 0.01);

        // Yesterday's profit is its rows', and the last step of the line when the day before was a point of it.
        const QJsonArray funds = held["fund_list"].toArray();
        qint64 rows = 0;
        qint64 worth = 0;
        for (const QJsonValue &fund : funds) {
            rows += cents(fund, "fund_last_profit");
            worth += cents(fund, "amount");
        }
        QCOMPARE(cents(held, "last_profit"), rows);
        const double cost = worth / (1 + number(held, "count_profit") / 100);
        if (field(own.at(own.size() - 2), "Date") == today.addDays(-2).toString(QStringLiteral("MM-dd"))) {
            const double step = (number(own.last(), "point") - number(own.at(own.size() - 2), "point")) / 100 * cost;
            QVERIFY2(qAbs(step - cents(held, "last_profit")) <= cost * 0.0001 + 1,
                     qPrintable(QStringLiteral("%1 against %2").arg(step).arg(field(held, "last_profit"))));
        }
        // The month's return is the line's move over the month, from its last point on or before the date a month
        // back.
        const QString monthBack = today.addDays(-1).addMonths(-1).toString(QStringLiteral("MM-dd"));
        double base = 0;
        for (const QJsonValue &point : own) {
            if (field(point, "Date") <= monthBack)
                base = number(point, "point");
        }
        const double month = ((1 + number(held, "count_profit") / 100) / (1 + base / 100) - 1) * 100;
        QVERIFY2(qAbs(month - number(held, "month_profit")) <= 0.02,
                 qPrintable(QStringLiteral("%1 against %2").arg(month).arg(field(held, "month_profit"))));
    }

private Q_SLOTS:
    void legendsLinesAndFiguresAgreeAndMoveWithTheDays() {
        const QString user = QStringLiteral("2003");
        const QJsonObject monday = holdings(user);
        agrees(monday, TradingCalendar::dayOf(Monday));
        const QMap<QString, QString> nets{{"960003", m_server.world().fundNet(QStringLiteral("960003"))},
                                          {"510301", m_server.world().fundNet(QStringLiteral("510301"))}};

        m_server.world().setNow(Thursday);
        const QJsonObject thursday = holdings(user);
        agrees(thursday, TradingCalendar::dayOf(Thursday));
        QVERIFY(field(thursday, "count_profit") != field(monday, "count_profit"));
        QVERIFY(field(thursday, "hs_profit") != field(monday, "hs_profit"));
        QCOMPARE(field(thursday, "first_time"), field(monday, "first_time"));

        // A day shown on Monday shows the same on Thursday; only Sunday, Monday's yesterday, is no point of
        // Thursday's lines, which go on to Wednesday.
        const QJsonArray ownBefore = monday["profit_rise_rate"].toArray();
        const QJsonArray indexBefore = monday["hs300"].toArray();
        const QJsonArray ownAfter = thursday["profit_rise_rate"].toArray();
        const QJsonArray indexAfter = thursday["hs300"].toArray();
        QCOMPARE(ownAfter.size(), ownBefore.size() + 2);
        for (qsizetype i = 0; i + 1 < ownBefore.size(); ++i) {
            QCOMPARE(ownAfter.at(i), ownBefore.at(i));
            QCOMPARE(indexAfter.at(i), indexBefore.at(i));
        }

        // Each fund's worth moves with its net value: the same shares at Wednesday's as at Friday's; the money fund
        // has earned.
        for (const QJsonValue &fund : thursday["fund_list"].toArray()) {
            const QString code = field(fund, "fund_code");
            const QJsonObject before = rowOf(monday["fund_list"], "fund_code", code);
            if (nets.contains(code)) {
                const double then = nets.value(code).toDouble();
                const double now = m_server.world().fundNet(code).toDouble();
                const double shares = number(before, "amount") / then;
                QVERIFY2(qAbs(number(fund, "amount") / now - shares) <= 0.005 / then + 0.005 / now, qPrintable(code));
            } else if (code == QLatin1String("000000")) {
                QVERIFY(cents(fund, "amount") > cents(before, "amount"));
            }
        }
    }

    // The latest change of a portfolio is the newest its list of changes holds, never before the portfolio began; no
    // change counts as unseen, the world being told of no reader opening them.
    void latestChangeIsTheNewestListed() {
        for (const QString user : {"2001", "2003", "30001"}) {
            const QJsonObject held = holdings(user);
            const QJsonArray changes =
                WorldSession::resultOf(m_server, QStringLiteral("GET"), QStringLiteral("simulation/recordListHer"),
                                       {{QStringLiteral("tuserId"), user},
                                        {QStringLiteral("page"), QStringLiteral("1")},
                                        {QStringLiteral("pageSize"), QStringLiteral("10")}})["data_list"]
                    .toArray();
            QVERIFY(!changes.isEmpty());
            QCOMPARE(field(held, "last_time"), field(changes.first(), "create_date"));
            QVERIFY(field(held, "last_time").toLongLong() >= field(held, "first_time").toLongLong());
            QCOMPARE(field(held, "unread"), QString("0"));
        }
    }

    // A fund's chart is measured against the same CSI 300: over its three months the index rises as the closes the
    // portfolio's line shows for those days do.
    void aFundsChartAndAPortfolioShareTheIndex() {
        QHash<QString, double> closes;
        for (const QJsonValue &point : holdings(QStringLiteral("2001"))["hs300"].toArray())
            closes.insert(field(point, "Date"), number(point, "Close"));
        const QJsonArray chart =
            WorldSession::resultOf(m_server, QStringLiteral("GET"), QStringLiteral("fund/GetHisData"),
                                   {{QStringLiteral("fCode"), QStringLiteral("960004")},
                                    {QStringLiteral("changeDate"), QStringLiteral("3")}})["profitArr"]
                .toArray();
        QVERIFY(chart.size() > 50);
        const auto closeOf = [&closes](const QJsonValue &point) {
            return closes.value(QDate::fromString(field(point, "date"), Qt::ISODate).toString(QStringLiteral("MM-dd")));
        };
        const double first = closeOf(chart.first());
        QVERIFY(first > 0);
        for (const QJsonValue &point : chart)
            QCOMPARE(field(point, "hzProfit"), QString::number((closeOf(point) / first - 1) * 100, 'f', 2));
    }

    // The profile, the experts, the lists of people, the home tab and the follow-buy show each investor's portfolio
    // as the investor's own page does.
    void everyPageShowsThePortfolioAsItsPageDoes() {
        const WorldSession me = WorldSession::signIn(m_server);
        for (const QJsonValue &expert : me.result(QStringLiteral("Account/FundDaren")).toArray()) {
            const QJsonObject held = holdings(field(expert, "user_id"));
            QCOMPARE(field(expert, "total_profit_rate"), field(held, "count_profit"));
            QCOMPARE(field(expert, "month_rise_rate"), field(held, "month_profit"));
        }
        const QJsonArray home = me.result(QStringLiteral("Index/index"))["recommendProgramme"].toArray();
        QCOMPARE(home.size(), 3);
        for (const QJsonValue &programme : home) {
            const QJsonObject held = holdings(field(programme, "userId"));
            QCOMPARE(field(programme, "totalRise"), field(held, "count_profit"));
            QCOMPARE(field(programme, "monthRise"), field(held, "month_profit"));
            QCOMPARE(field(programme, "createTime"), field(held, "first_time"));
        }
        const QJsonArray followed = me.result(QStringLiteral("relate/followlist"),
                                              {{QStringLiteral("page"), "1"}, {QStringLiteral("pageSize"), "50"}})
                                        .toArray();
        QVERIFY(!followed.isEmpty());
        for (const QJsonValue &person : followed) {
            const QJsonObject held = holdings(field(person, "user_id"));
            QCOMPARE(field(person, "earn_rate"), field(held, "count_profit"));
        }
        for (const QString &user : {QStringLiteral("2003"), QStringLiteral("30001")}) {
            const QJsonObject held = holdings(user);
            const QJsonObject profile =
                me.result(QStringLiteral("account/OtherUserInfo"), {{QStringLiteral("destId"), user}}).toObject();
            QCOMPARE(field(profile, "TotalProfitRate"), field(held, "count_profit"));
            QCOMPARE(field(profile, "TotalHs300Rate"), field(held, "hs_profit"));
            // The follow-buy splits an amount as the portfolio is made up, the rounding's rest on the first fund.
            const QJsonArray parts =
                me.posted(QStringLiteral("account/buyOtherPlan"), {{QStringLiteral("tuserId"), user}})["fund_list"]
                    .toArray();
            QCOMPARE(parts.size(), held["fund_list"].toArray().size() - 1);
            for (const QJsonValue &part : parts) {
                const QJsonObject row = rowOf(held["fund_list"], "fund_code", field(part, "fund_code"));
                QVERIFY2(qAbs(number(part, "hold_rate") - number(row, "hold_rate")) <= 0.02,
                         qPrintable(field(part, "fund_code")));
            }
        }
        // An investor without a portfolio shows no figures.
        QCOMPARE(field(holdings(QStringLiteral("2004")), "first_time"), QString());
        QCOMPARE(field(me.result(QStringLiteral("account/OtherUserInfo"), {{QStringLiteral("destId"), "2004"}}),
                       "TotalProfitRate"),
                 QString());
    }
};

ORBELUNE_TEST_MAIN(tst_InvestorPortfolios)
#include "tst_investorportfolios.moc"
