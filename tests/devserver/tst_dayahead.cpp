#include "devserver/app/DevServer.h"
#include "devserver/world/DayAhead.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundSummaries.h"
#include "devserver/world/TradingCalendar.h"
#include "tests/support/TestSetup.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <functional>

// The funds' next day of net values is made ahead of it, off the routes' turn, and written as it comes: what every
// page shows then is what bringing the series to the day shows, and the turn and the day's first reads cost the same
// however long the world's history, so the request that meets the new day holds the others no longer.
class tst_DayAhead : public QObject {
    Q_OBJECT

    using Params = QMap<QString, QString>;

    // Monday 14 December 2026, 10:00 in Shanghai: Monday's net values are due as Tuesday begins.
    static constexpr qint64 Monday = 1797213600;
    static constexpr qint64 Hour = 3600;
    static constexpr qint64 Day = 24 * Hour;

    static qint64 due() { return TradingCalendar::startOf(QDate(2026, 12, 15)); }

    // The world a few minutes before Monday's net values are due, once its day ahead is made.
    static bool madeAhead(DevWorld &world) {
        world.setNow(due() - 300);
        // Made in a fraction of a second; the bound is one no load reaches.
        return QTest::qWaitFor([&world] { return world.dayAhead().isMade(); }, 120000);
    }

    struct Cost {
        qint64 rows = 0;
        qint64 steps = 0;
        bool operator==(const Cost &) const = default;
    };

    static Cost costOf(const DevWorld &world, const std::function<void()> &work) {
        const qint64 rows = world.rowsRead();
        const qint64 steps = world.stepsRun();
        work();
        return {world.rowsRead() - rows, world.stepsRun() - steps};
    }

    // The day's pages clients read first: a list, the subjects, the recommendations, a stock fund's page and a money
    // fund's, the stock fund's net values and year's chart, the home tab, another investor's portfolio, the
    // programmes and a programme's year.
    const QList<std::pair<QString, Params>> m_pages{
        {QStringLiteral("fund/FundFilter"),
         {{QStringLiteral("type"), QStringLiteral("10100")}, {QStringLiteral("page"), QStringLiteral("1")}}},
        {QStringLiteral("fundInfo/fundList"), {{QStringLiteral("page"), QStringLiteral("1")}}},
        {QStringLiteral("home/index"), {{QStringLiteral("page"), QStringLiteral("1")}}},
        {QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), QStringLiteral("960004")}}},
        {QStringLiteral("fund/GetMoneyFundInfo"), {{QStringLiteral("fCode"), QStringLiteral("960001")}}},
        {QStringLiteral("fund/GetHisNet"),
         {{QStringLiteral("fCode"), QStringLiteral("960004")}, {QStringLiteral("Page"), QStringLiteral("1")}}},
        {QStringLiteral("fund/GetHisData"),
         {{QStringLiteral("fCode"), QStringLiteral("960004")}, {QStringLiteral("changeDate"), QStringLiteral("12")}}},
        {QStringLiteral("Index/index"), {}},
        {QStringLiteral("account/GetUserHoldFund"), {{QStringLiteral("userId"), QStringLiteral("30001")}}},
        {QStringLiteral("programme/getProgrammeList"),
         {{QStringLiteral("page"), QStringLiteral("1")}, {QStringLiteral("pageSize"), QStringLiteral("20")}}},
        {QStringLiteral("programme/programmeProfit"),
         {{QStringLiteral("programmeId"), QStringLiteral("1001")},
          {QStringLiteral("dateParam"), QStringLiteral("4")}}}};

    QByteArray page(DevServer &server, const std::pair<QString, Params> &asked) const {
        return server.answer({QStringLiteral("GET"), asked.first, asked.second, {}}).body;
    }

private Q_SLOTS:
    // The day written as made holds what the series brought to it hold, row for row, and every page and every fund's
    // summary reads the same off it.
    void aDayMadeAheadIsWhatItsSeriesMake() {
        DevServer ahead(QStringLiteral(":/fixtures"), QString(), Monday);
        DevServer brought(QStringLiteral(":/fixtures"), QString(), Monday);
        QVERIFY(madeAhead(ahead.world()));
        ahead.world().setNow(due() + 60);
        // Its clock far from the day, nothing was made: the series are brought to it as the clock passes it.
        QVERIFY(!brought.world().dayAhead().isMade());
        brought.world().setNow(due() + 60);

        for (const Sql sql :
             {Sql("SELECT code, day, net FROM fund_nets WHERE day >= '2026-12-11' ORDER BY code, day"),
              Sql("SELECT code, day, yield7, wan FROM money_yields WHERE day >= '2026-12-11' ORDER BY code, day"),
              Sql("SELECT code, last_rise, week_rise, month_rise, year_income FROM funds ORDER BY code"),
              Sql("SELECT code, day, close FROM index_closes WHERE day >= '2026-12-11' ORDER BY code, day")}) {
            const QList<QJsonObject> rows = ahead.world().rows(sql);
            QVERIFY2(!rows.isEmpty(), sql.text());
            QCOMPARE(rows, brought.world().rows(sql));
        }
        QCOMPARE(ahead.world().text("SELECT max(day) FROM fund_nets WHERE code = '960004'"), QString("2026-12-14"));
        FundSummaries made(ahead.world());
        FundSummaries read(brought.world());
        for (const QJsonObject &fund : ahead.world().rows("SELECT code FROM funds")) {
            const QString code = fund.value(QLatin1String("code")).toString();
            const FundHistory::Summary summary = made.of(code);
            const FundHistory::Summary expected = read.of(code);
            QCOMPARE(summary.threeMonthRise, expected.threeMonthRise);
            QCOMPARE(summary.sixMonthRise, expected.sixMonthRise);
            QCOMPARE(summary.yearRise, expected.yearRise);
            QCOMPARE(summary.maxDrawdown, expected.maxDrawdown);
            QCOMPARE(summary.monthRiseChance, expected.monthRiseChance);
        }
        for (const auto &asked : m_pages)
            QCOMPARE(page(ahead, asked), page(brought, asked));
    }

    // The turn of a day made ahead reads no more than the clock moving within a day, and none of the day's first
    // pages, each read the day before, reads a fund's history: in a world with 200 days more of it, each reads fewer
    // rows more than those days.
    void theDaysWorkDoesNotGrowWithTheWorldsAge() {
        struct Costs {
            Cost turn;
            Cost move;
            QList<qint64> firstReads;
            qint64 historyDays = 0;
        };
        const auto costs = [this](qint64 seeded) {
            DevServer server(QStringLiteral(":/fixtures"), QString(), seeded);
            DevWorld &world = server.world();
            Costs costs;
            if (!madeAhead(world))
                return costs;
            for (const auto &asked : m_pages)
                page(server, asked);
            costs.turn = costOf(world, [&world] { world.setNow(due() + 60); });
            costs.move = costOf(world, [&world] { world.setNow(due() + 120); });
            for (const auto &asked : m_pages)
                costs.firstReads.append(costOf(world, [&] { page(server, asked); }).rows);
            costs.historyDays = world.text("SELECT count(*) FROM fund_nets WHERE code = '960004'").toLongLong();
            return costs;
        };
        const Costs young = costs(Monday - 3 * Day);
        const Costs old = costs(Monday - 200 * Day);
        QCOMPARE(young.turn, young.move);
        QCOMPARE(old.turn, young.turn);
        QCOMPARE(young.firstReads.size(), m_pages.size());
        QCOMPARE(old.firstReads.size(), m_pages.size());
        const qint64 moreDays = old.historyDays - young.historyDays;
        QVERIFY(moreDays > 100);
        for (qsizetype n = 0; n < m_pages.size(); ++n)
            QVERIFY2(qAbs(old.firstReads.at(n) - young.firstReads.at(n)) < moreDays, qPrintable(m_pages.at(n).first));
    }

    // The app's server ends when the app does, so the next morning's launch meets Monday's net values missing from the
    // world it kept: the day is made and written, with what is read off it, before the server answers, and each of the
    // day's first pages, the list and an investor's holdings among them, asked at once, costs the rows and steps it
    // costs in a server that made the day ahead as the clock came to it.
    void aDayMissingAtAStartIsMadeBeforeItIsRead() {
        QTemporaryDir folder;
        { DevServer kept(QStringLiteral(":/fixtures"), folder.path(), Monday); }
        const qint64 morning = due() + 9 * Hour;
        QList<Cost> ahead;
        {
            DevServer server(QStringLiteral(":/fixtures"), QString(), Monday);
            QVERIFY(madeAhead(server.world()));
            server.world().setNow(morning);
            for (const auto &asked : m_pages)
                ahead.append(costOf(server.world(), [&] { page(server, asked); }));
        }
        DevServer started(QStringLiteral(":/fixtures"), folder.path(), morning);
        DevWorld &world = started.world();
        QCOMPARE(world.pricedThrough(), QDate(2026, 12, 14));
        for (qsizetype n = 0; n < m_pages.size(); ++n)
            QCOMPARE(costOf(world, [&] { page(started, m_pages.at(n)); }), ahead.at(n));
    }
};

ORBELUNE_TEST_MAIN(tst_DayAhead)
#include "tst_dayahead.moc"
