#include "devserver/world/FundSeries.h"

#include "devserver/http/DevMoney.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/MoneyYield.h"
#include "devserver/world/TradingCalendar.h"

#include <cmath>
#include <numeric>

namespace {

// A fund's own seed for its days' moves.
quint32 fundSeed(const QString &code) {
    return code.toUInt() * 2654435761u;
}

// A year of trading days and one more, the base of the year's rise.
constexpr int HistoryDays = 253;

// The seed's rises over a week and 1, 3, 6 and 12 months end that many trading days back.
constexpr std::pair<const char *, int> RiseSpans[] = {
    {"weekRise", 5}, {"monthRise", 21}, {"threeMonthRise", 63}, {"sixMonthRise", 126}, {"yearIncome", 252}};

// The rises a fund's page reads off its history, with their spans in trading days.
constexpr std::pair<const char *, int> ReadRises[] = {
    {"last_rise", 1}, {"week_rise", 5}, {"month_rise", 21}, {"year_income", 252}};

// How much a money fund's income moves in a day, as a fraction of it.
constexpr double IncomeMove = 0.04;

using JsonField::field;

// A fixed-seed walk back from the latest net value, so the same seed always gives the same history.
class Walk {
public:
    explicit Walk(const QString &code)
        : m_state(code.toUInt() * 2654435761u + 17) {}
    double step(double spread) {
        m_state = m_state * 1664525u + 1013904223u;
        return (int((m_state >> 8) % 20001u) - 10000) / 10000.0 * spread;
    }

private:
    quint32 m_state;
};

// Net values back from the latest, newest first. The walk bends, evenly in log terms between two marks, to meet each
// rise the seed gives; the day before the latest follows the fund's last rise when it has one.
QList<double> netHistory(const QJsonObject &fund, int days) {
    const double latest = field(fund, "net", QStringLiteral("1.0000")).toDouble();
    if (field(fund, "moneyType") == QLatin1String("1"))
        return QList<double>(days, latest);
    const QString lastRise = field(fund, "lastRise");
    const double move = DevWorld::dailyMove(field(fund, "type"));
    Walk walk(field(fund, "code"));
    QList<double> logs{0};
    for (int n = 1; n < days; ++n) {
        const double step = n == 1 && !lastRise.isEmpty() ? lastRise.toDouble() / 100 : walk.step(move);
        logs.append(logs.last() - std::log1p(step));
    }
    QList<std::pair<int, double>> marks{{0, 0.0}};
    if (!lastRise.isEmpty() && days > 1)
        marks.append({1, 0.0});
    for (const auto &[key, span] : RiseSpans) {
        const QString rise = field(fund, key);
        if (!rise.isEmpty() && span < days)
            marks.append({span, -std::log1p(rise.toDouble() / 100) - logs.at(span)});
    }
    QList<double> nets;
    for (int n = 0, mark = 0; n < days; ++n) {
        while (mark + 1 < marks.size() && marks.at(mark + 1).first <= n)
            ++mark;
        double bend = marks.at(mark).second;
        if (mark + 1 < marks.size()) {
            const auto &[from, fromBend] = marks.at(mark);
            const auto &[to, toBend] = marks.at(mark + 1);
            bend = fromBend + (toBend - fromBend) * (n - from) / (to - from);
        }
        // Rounded as stored, so the rises read off them agree with every page's.
        nets.append(std::round(latest * std::exp(logs.at(n) + bend) * 10000) / 10000);
    }
    return nets;
}

// Incomes are kept to four decimals, and every yield is read off them as kept.
double kept(double income) {
    return std::round(income * 10000) / 10000;
}

// A money fund's income per 10,000 shares on `days` trading days back from `lastDay`, newest first, with each day's
// seven-day yield. Scaled so that the latest yield is the seed's; the latest income takes up what rounding leaves.
QList<std::pair<double, double>> moneyYields(const QJsonObject &fund, const QDate &lastDay, int days) {
    const QString target = DevMoney::fourDecimals(field(fund, "yield7", QStringLiteral("1.8000")).toDouble());
    Walk walk(field(fund, "code"));
    // Six trading days more than are kept, so that the oldest kept one has its week.
    QList<QDate> tradingDays;
    QMap<QDate, double> incomes;
    for (QDate day = lastDay; tradingDays.size() < days + 6; day = TradingCalendar::previous(day)) {
        tradingDays.append(day);
        incomes.insert(day, target.toDouble() / 3.65 * (1 + walk.step(IncomeMove)));
    }
    const double scale = target.toDouble() / MoneyYield::sevenDay(incomes, lastDay);
    for (double &income : incomes)
        income = kept(income * scale);
    for (int n = 0; n < 1000; ++n) {
        const QString latest = DevMoney::fourDecimals(MoneyYield::sevenDay(incomes, lastDay));
        if (latest == target)
            break;
        incomes[lastDay] = kept(incomes.value(lastDay) + (latest.toDouble() < target.toDouble() ? 1e-4 : -1e-4));
    }
    QList<std::pair<double, double>> yields;
    for (int n = 0; n < days; ++n)
        yields.append({incomes.value(tradingDays.at(n)), MoneyYield::sevenDay(incomes, tradingDays.at(n))});
    return yields;
}

// A figure as the world keeps it: the number its four decimals read, so that every page shows the digits it had.
double stored(double figure) {
    return DevMoney::fourDecimals(figure).toDouble();
}

// The rises are read off the history as stored, so every page that shows one agrees with the charts to the last
// digit. A money fund keeps its seeded year.
void readRises(DevWorld &world, const QString &code) {
    QList<double> nets;
    for (const QJsonObject &row : world.rows(
             QStringLiteral("SELECT net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT ?"), {code, HistoryDays}))
        nets.append(row.value(QLatin1String("net")).toDouble());
    for (const auto &[column, span] : ReadRises) {
        if (span < nets.size())
            world.exec(QStringLiteral("UPDATE funds SET %1 = ? WHERE code = ?").arg(QLatin1String(column)),
                       {QString::number((nets.first() / nets.at(span) - 1) * 100, 'f', 2), code});
    }
}

// Trading days after the series' last, each net value moved from the one before; a money fund's income moves the
// same way around its latest yield.
void extend(DevWorld &world, const QString &code, const QDate &from, const QDate &lastDay) {
    const QJsonObject fund = world.row(QStringLiteral("SELECT type, money_type FROM funds WHERE code = ?"), {code});
    const bool money = fund.value(QLatin1String("money_type")).toString() == QLatin1String("1");
    const double move = DevWorld::dailyMove(fund.value(QLatin1String("type")).toString());
    double net = world.fundNet(code).toDouble();
    // The last six trading days' income, which the new days' weeks reach back to, and the latest yield.
    QMap<QDate, double> incomes;
    double yield = 0;
    for (const QJsonObject &row : world.rows(
             QStringLiteral("SELECT day, wan, yield7 FROM money_yields WHERE code = ? ORDER BY day DESC LIMIT 6"),
             {code})) {
        incomes.insert(QDate::fromString(row.value(QLatin1String("day")).toString(), Qt::ISODate),
                       row.value(QLatin1String("wan")).toDouble());
        if (yield == 0)
            yield = row.value(QLatin1String("yield7")).toDouble();
    }
    QList<QVariantList> netRows;
    QList<QVariantList> yieldRows;
    for (QDate day = TradingCalendar::next(from); day <= lastDay; day = TradingCalendar::next(day)) {
        const QString date = day.toString(Qt::ISODate);
        if (!money)
            net = std::round(net * (1 + FundSeries::dayStep(fundSeed(code), day, move)) * 10000) / 10000;
        netRows.append({code, date, stored(net)});
        if (money && !incomes.isEmpty()) {
            incomes.insert(day, kept(yield / 3.65 * (1 + FundSeries::dayStep(fundSeed(code), day, IncomeMove))));
            yield = MoneyYield::sevenDay(incomes, day);
            yieldRows.append({code, date, stored(yield), stored(incomes.value(day))});
        }
    }
    world.execEach(QStringLiteral("INSERT INTO fund_nets(code, day, net) VALUES (?, ?, ?)"), netRows);
    world.execEach(QStringLiteral("INSERT INTO money_yields(code, day, yield7, wan) VALUES (?, ?, ?, ?)"), yieldRows);
}

} // namespace

double FundSeries::dayStep(quint32 seed, const QDate &day, double spread) {
    quint32 x = seed ^ (quint32(day.toJulianDay()) * 0x9E3779B1u);
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return (int(x % 20001u) - 10000) / 10000.0 * spread;
}

void FundSeries::seed(DevWorld &world, const QJsonObject &fund, const QDate &lastDay) {
    const QString code = field(fund, "code");
    const bool money = field(fund, "moneyType") == QLatin1String("1");
    const int days = fund.value(QLatin1String("historyDays")).toInt(HistoryDays);
    const QList<double> nets = netHistory(fund, days);
    const QList<std::pair<double, double>> yields =
        money ? moneyYields(fund, lastDay, days) : QList<std::pair<double, double>>();
    // Trading days only, back from the latest.
    QList<QVariantList> netRows;
    QList<QVariantList> yieldRows;
    QDate day = lastDay;
    for (int n = 0; n < days; day = TradingCalendar::previous(day), ++n) {
        const QString date = day.toString(Qt::ISODate);
        netRows.append({code, date, stored(nets.at(n))});
        if (money)
            yieldRows.append({code, date, stored(yields.at(n).second), stored(yields.at(n).first)});
    }
    world.execEach(QStringLiteral("INSERT INTO fund_nets(code, day, net) VALUES (?, ?, ?)"), netRows);
    world.execEach(QStringLiteral("INSERT INTO money_yields(code, day, yield7, wan) VALUES (?, ?, ?, ?)"), yieldRows);
    if (!money) {
        readRises(world, code);
        return;
    }
    const double mean = std::accumulate(yields.begin(), yields.end(), 0.0,
                                        [](double sum, const auto &day) { return sum + day.second; });
    world.exec(QStringLiteral("UPDATE funds SET year_income = ? WHERE code = ? AND year_income = ''"),
               {QString::number(mean / days, 'f', 2), code});
}

void FundSeries::bringTo(DevWorld &world, const QString &code, const QDate &lastDay) {
    const QDate last = QDate::fromString(
        world.text(QStringLiteral("SELECT max(day) FROM fund_nets WHERE code = ?"), {code}), Qt::ISODate);
    if (!last.isValid() || last == lastDay)
        return;
    if (last > lastDay) {
        for (const char *table : {"fund_nets", "money_yields"})
            world.exec(QStringLiteral("DELETE FROM %1 WHERE code = ? AND day > ?").arg(QLatin1String(table)),
                       {code, lastDay.toString(Qt::ISODate)});
    } else {
        extend(world, code, last, lastDay);
    }
    if (world.text(QStringLiteral("SELECT money_type FROM funds WHERE code = ?"), {code}) != QLatin1String("1"))
        readRises(world, code);
}

QDate FundSeries::lastDay(const DevWorld &world) {
    return QDate::fromString(world.text(QStringLiteral("SELECT max(day) FROM fund_nets")), Qt::ISODate);
}
