#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>
#include <QJsonObject>

using WorldReading::field;

namespace {

double number(const QJsonValue &object, const char *key) {
    return field(object, key).toDouble();
}

} // namespace

// A programme's trend is the world's: its funds bought with its weights on the period's first trading day and held,
// against the CSI 300 closes the world keeps, to the last day priced; each legend is where its line ends, and the
// programme's page, the lists and the watch list show the figures its trends end on.
class tst_ProgrammeTrends : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    // Monday 14 December 2026, 10:00 in Shanghai: the last day priced is Friday the 11th. Three days on, Wednesday.
    static constexpr qint64 Monday = 1797213600;
    static constexpr qint64 Thursday = Monday + 3 * 86400;

    DevServer m_server{QStringLiteral(":/fixtures"), QString(), Monday};

    QJsonObject trend(const QString &programme, int period) {
        return WorldSession::resultOf(
                   m_server, QStringLiteral("GET"), QStringLiteral("programme/programmeProfit"),
                   {{QStringLiteral("programmeId"), programme}, {QStringLiteral("dateParam"), QString::number(period)}})
            .toObject();
    }

    // A series of the world by day: a fund's net values or the index's closes.
    QMap<QString, double> series(Sql sql, const QString &code) {
        QMap<QString, double> byDay;
        for (const QJsonObject &row : m_server.world().rows(sql, {code}))
            byDay.insert(row.value(QLatin1String("day")).toString(), row.value(QLatin1String("value")).toDouble());
        return byDay;
    }

private Q_SLOTS:
    void trendIsItsFundsHeldAgainstTheIndex_data() {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("days");
        QTest::newRow("month") << 1 << 22;
        QTest::newRow("quarter") << 2 << 60;
        QTest::newRow("half a year") << 3 << 120;
        QTest::newRow("year") << 4 << 240;
    }

    // 鹿鸣积极进取组合: 40 % of 530101, 30 % of 530102 and 30 % of 530103, none a money fund, so each day's return is
    // their net values' moves by weight.
    void trendIsItsFundsHeldAgainstTheIndex() {
        QFETCH(int, period);
        QFETCH(int, days);
        const QJsonObject shown = trend(QStringLiteral("1003"), period);
        const QJsonArray points = shown["dataList"].toArray();
        QCOMPARE(points.size(), days);
        QCOMPARE(field(points.last(), "dateTime"), QString("2026-12-11"));
        QCOMPARE(field(shown, "programmeProfit"), field(points.last(), "pgProfit"));
        QCOMPARE(field(shown, "HS300Profit"), field(points.last(), "hsProfit"));

        const QMap<QString, double> closes =
            series("SELECT day, close AS value FROM index_closes WHERE code = ?", QStringLiteral("000300"));
        const QList<std::pair<QString, double>> weights{{"530101", 0.4}, {"530102", 0.3}, {"530103", 0.3}};
        QList<QMap<QString, double>> nets;
        for (const auto &[code, weight] : weights)
            nets.append(series("SELECT day, net AS value FROM fund_nets WHERE code = ?", code));
        const QString first = field(points.first(), "dateTime");
        for (const QJsonValue &point : points) {
            const QString day = field(point, "dateTime");
            QVERIFY2(TradingCalendar::isTradingDay(QDate::fromString(day, Qt::ISODate)), qPrintable(day));
            const double index = (closes.value(day) / closes.value(first) - 1) * 100;
            QVERIFY2(qAbs(number(point, "hsProfit") - index) <= 0.0051, qPrintable(day));
            double worth = 0;
            for (qsizetype i = 0; i < weights.size(); ++i)
                worth += weights.at(i).second * nets.at(i).value(day) / nets.at(i).value(first);
            QVERIFY2(qAbs(number(point, "pgProfit") - (worth - 1) * 100) <= 0.006, qPrintable(day));
        }
    }

    // The page's figures are where its month's and half-year's trends end, and its last day the month line's last
    // step (each of the three rounded to the hundredth); the lists and the watch list show the same.
    void everyPageShowsTheFiguresTheTrendsEndOn() {
        const WorldSession me = WorldSession::signIn(m_server);
        const auto page = [this](const QString &id) {
            return WorldSession::resultOf(m_server, QStringLiteral("GET"), QStringLiteral("programme/getProgramme"),
                                          {{QStringLiteral("programmeId"), id}})
                .toObject();
        };
        QHash<QString, QJsonObject> listed;
        for (const QJsonValue &item :
             WorldSession::resultOf(m_server, QStringLiteral("GET"), QStringLiteral("programme/getProgrammeList"),
                                    {{QStringLiteral("page"), QStringLiteral("1")},
                                     {QStringLiteral("pageSize"), QStringLiteral("50")}})["dataList"]
                 .toArray())
            listed.insert(field(item, "programmeId"), item.toObject());
        for (const QString id : {"1001", "1002", "1003"}) {
            const QJsonObject shown = page(id);
            const QJsonObject month = trend(id, 1);
            QCOMPARE(shown["profit"].toObject(), month);
            QCOMPARE(field(shown, "monthProfit"), field(month, "programmeProfit"));
            QCOMPARE(field(shown, "sixMonthProfit"), field(trend(id, 3), "programmeProfit"));
            const QJsonArray line = month["dataList"].toArray();
            const double step = ((1 + number(line.last(), "pgProfit") / 100) /
                                     (1 + number(line.at(line.size() - 2), "pgProfit") / 100) -
                                 1) *
                                100;
            QVERIFY2(
                qAbs(step - number(shown, "lastDayProfit")) <= 0.016,
                qPrintable(QStringLiteral("%1: %2 against %3").arg(id).arg(step).arg(field(shown, "lastDayProfit"))));
            QCOMPARE(field(listed.value(id), "one_months"), field(shown, "monthProfit"));
            QCOMPARE(field(listed.value(id), "six_months"), field(shown, "sixMonthProfit"));
        }
        for (const QJsonValue &row :
             me.result(QStringLiteral("optional/getOptionalProgramme"), {{QStringLiteral("userId"), me.userId}})
                 .toArray()) {
            const QJsonObject shown = page(field(row, "code"));
            QCOMPARE(field(row, "month_rise"), field(shown, "monthProfit"));
            QCOMPARE(field(row, "last_rise"), field(shown, "lastDayProfit"));
        }
    }

    // Days on, every period ends on the new last day priced, its figures moved.
    void trendsMoveWithTheDays() {
        const QJsonObject monday = trend(QStringLiteral("1002"), 2);
        m_server.world().setNow(Thursday);
        const QJsonObject thursday = trend(QStringLiteral("1002"), 2);
        const QJsonArray points = thursday["dataList"].toArray();
        QCOMPARE(points.size(), 60);
        QCOMPARE(field(points.last(), "dateTime"), QString("2026-12-16"));
        QVERIFY(field(thursday, "HS300Profit") != field(monday, "HS300Profit"));
        QVERIFY(field(thursday, "programmeProfit") != field(monday, "programmeProfit"));
        QCOMPARE(field(thursday, "programmeProfit"), field(points.last(), "pgProfit"));
    }
};

ORBELUNE_TEST_MAIN(tst_ProgrammeTrends)
#include "tst_programmetrends.moc"
