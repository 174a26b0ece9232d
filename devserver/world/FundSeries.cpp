#include "devserver/world/FundSeries.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundHistory.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/MoneyYield.h"
#include "devserver/world/TradingCalendar.h"

#include <algorithm>
#include <cmath>

namespace {

// A fund's own seed for its days' moves.
quint32 fundSeed(const QString &code) {
    return code.toUInt() * 2654435761u;
}

// More trading days than a year with the calendar's holidays holds, so that the year's rise has its base day; a year
// the calendar knows no holidays of takes its own count.
constexpr int HistoryDays = 253;

// A period back from a day, in days and months.
struct Period {
    int days;
    int months;
    QDate before(const QDate &day) const { return day.addDays(-days).addMonths(-months); }
};

// The seed's rises over a week and 1, 3, 6 and 12 months, which the history is bent to meet.
constexpr std::pair<const char *, Period> RiseSpans[] = {{"weekRise", {7, 0}},
                                                         {"monthRise", {0, 1}},
                                                         {"threeMonthRise", {0, 3}},
                                                         {"sixMonthRise", {0, 6}},
                                                         {"yearIncome", {0, 12}}};

// The rises every page reads off the history by FundHistory::riseSince(): the day's, the week's, the month's and the
// year's, each with the statement that keeps it.
constexpr SqlPiece KeepRise = "UPDATE funds SET %1 = ? WHERE code = ?";
constexpr std::pair<Sql, Period> ReadRises[] = {{sqlFormat<KeepRise, "last_rise">, {1, 0}},
                                                {sqlFormat<KeepRise, "week_rise">, {7, 0}},
                                                {sqlFormat<KeepRise, "month_rise">, {0, 1}},
                                                {sqlFormat<KeepRise, "year_income">, {0, 12}}};

// How many trading days back from `lastDay` the base day of a period lies: the last trading day on or before the
// same date one period earlier.
int tradingDaysBack(const QDate &lastDay, const Period &period) {
    const QDate start = period.before(lastDay);
    int back = 0;
    for (QDate day = lastDay; day > start; day = TradingCalendar::previous(day))
        ++back;
    return back;
}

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

// Net values back from the latest on `lastDay`, newest first. The walk bends, evenly in log terms between two marks,
// to meet each rise the seed gives at its period's base day; the day before the latest follows the fund's last rise
// when it has one.
QList<double> netHistory(const QJsonObject &fund, const QDate &lastDay, int days) {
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
    for (const auto &[key, period] : RiseSpans) {
        const QString rise = field(fund, key);
        const int span = tradingDaysBack(lastDay, period);
        if (!rise.isEmpty() && span > marks.last().first && span < days)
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

// The rises are read off the history as stored, by the one rule of FundHistory::riseSince(), so every page that
// shows one agrees with the charts to the last digit. A money fund's year is what 10,000 shares earned over it, each
// day the income of the trading day that paid for it (MoneyYield::since()).
void readRises(DevWorld &world, const QString &code) {
    const FundHistory history(world, code);
    const QDate latest = history.latestDay();
    if (world.text("SELECT money_type FROM funds WHERE code = ?", {code}) == QLatin1String("1")) {
        QMap<QDate, double> incomes;
        for (const QJsonObject &row : world.rows("SELECT day, wan FROM money_yields WHERE code = ?", {code}))
            incomes.insert(QDate::fromString(field(row, "day"), Qt::ISODate),
                           row.value(QLatin1String("wan")).toDouble());
        const QDate start = ReadRises[3].second.before(latest);
        if (!incomes.isEmpty() && incomes.firstKey() <= start)
            world.exec("UPDATE funds SET year_income = ? WHERE code = ?",
                       {QString::number(MoneyYield::since(incomes, start, latest), 'f', 2), code});
        return;
    }
    for (const auto &[keep, period] : ReadRises) {
        const QString rise = history.riseSince(period.before(latest));
        if (!rise.isEmpty())
            world.exec(keep, {rise, code});
    }
}

// What a fund's series goes on from: its type's move, its latest net value, a money fund's incomes by trading day and
// its latest seven-day yield. Moved on with the days walked.
struct Tail {
    bool money = false;
    double move = 0;
    double net = 0;
    QMap<QDate, double> incomes;
    double yield = 0;
};

// The fund's tail, with the incomes of its last `incomeDays` trading days (every one when negative).
Tail tailOf(const DevWorld &world, const QString &code, int incomeDays) {
    const QJsonObject fund = world.row("SELECT type, money_type FROM funds WHERE code = ?", {code});
    Tail tail{fund.value(QLatin1String("money_type")).toString() == QLatin1String("1"),
              DevWorld::dailyMove(fund.value(QLatin1String("type")).toString()),
              world.fundNet(code).toDouble(),
              {},
              0};
    for (const QJsonObject &row :
         world.rows("SELECT day, wan, yield7 FROM money_yields WHERE code = ? ORDER BY day DESC LIMIT ?",
                    {code, incomeDays})) {
        tail.incomes.insert(QDate::fromString(row.value(QLatin1String("day")).toString(), Qt::ISODate),
                            row.value(QLatin1String("wan")).toDouble());
        if (tail.yield == 0)
            tail.yield = row.value(QLatin1String("yield7")).toDouble();
    }
    return tail;
}

struct Rows {
    QList<QVariantList> nets;
    QList<QVariantList> yields;
};

// The trading days after `from` through `lastDay`, each net value moved from the one before; a money fund's income
// moves the same way around its latest yield. Each new day's week reaches back six trading days at most.
Rows walkOn(const QString &code, Tail &tail, const QDate &from, const QDate &lastDay) {
    Rows rows;
    for (QDate day = TradingCalendar::next(from); day <= lastDay; day = TradingCalendar::next(day)) {
        const QString date = day.toString(Qt::ISODate);
        if (!tail.money)
            tail.net = std::round(tail.net * (1 + FundSeries::dayStep(fundSeed(code), day, tail.move)) * 10000) / 10000;
        rows.nets.append({code, date, stored(tail.net)});
        if (tail.money && !tail.incomes.isEmpty()) {
            // From the yield's own inverse: the yield over 365 days, compounded, makes each week's yield a little
            // higher than the one it was read from, growing without end.
            tail.incomes.insert(day, kept(MoneyYield::dailyIncome(tail.yield) *
                                          (1 + FundSeries::dayStep(fundSeed(code), day, IncomeMove))));
            tail.yield = MoneyYield::sevenDay(tail.incomes, day);
            rows.yields.append({code, date, stored(tail.yield), stored(tail.incomes.value(day))});
        }
    }
    return rows;
}

void insert(DevWorld &world, const Rows &rows) {
    world.execEach("INSERT INTO fund_nets(code, day, net) VALUES (?, ?, ?)", rows.nets);
    world.execEach("INSERT INTO money_yields(code, day, yield7, wan) VALUES (?, ?, ?, ?)", rows.yields);
}

// Trading days after the series' last, whose weeks reach back to its last six trading days' income.
void extend(DevWorld &world, const QString &code, const QDate &from, const QDate &lastDay) {
    Tail tail = tailOf(world, code, 6);
    insert(world, walkOn(code, tail, from, lastDay));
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
    const int days = fund.value(QLatin1String("historyDays"))
                         .toInt(std::max(HistoryDays, tradingDaysBack(lastDay, ReadRises[3].second) + 1));
    const QList<double> nets = netHistory(fund, lastDay, days);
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
    world.execEach("INSERT INTO fund_nets(code, day, net) VALUES (?, ?, ?)", netRows);
    world.execEach("INSERT INTO money_yields(code, day, yield7, wan) VALUES (?, ?, ?, ?)", yieldRows);
    readRises(world, code);
}

void FundSeries::bringTo(DevWorld &world, const QString &code, const QDate &lastDay) {
    const QDate last =
        QDate::fromString(world.text("SELECT max(day) FROM fund_nets WHERE code = ?", {code}), Qt::ISODate);
    if (!last.isValid() || last == lastDay)
        return;
    if (last > lastDay) {
        for (const Sql drop : {Sql("DELETE FROM fund_nets WHERE code = ? AND day > ?"),
                               Sql("DELETE FROM money_yields WHERE code = ? AND day > ?")})
            world.exec(drop, {code, lastDay.toString(Qt::ISODate)});
    } else {
        extend(world, code, last, lastDay);
    }
    readRises(world, code);
}

std::optional<FundSeries::NextDay> FundSeries::nextDay(const DevWorld &world, const QString &code, const QDate &from) {
    QList<FundHistory::NetDay> days = FundHistory(world, code).days();
    if (days.isEmpty() || days.first().day != from)
        return std::nullopt;
    Tail tail = tailOf(world, code, -1);
    // Every income as stored, which the year's income is read off.
    QMap<QDate, double> incomes = tail.incomes;
    const QDate day = TradingCalendar::next(from);
    const Rows rows = walkOn(code, tail, from, day);
    NextDay next{code, day, rows.nets.first().at(2).toDouble(), tail.money, std::nullopt, {}, {}};
    days.prepend({day, next.net, 0});
    next.summary = FundHistory::summaryOf(days);
    if (!rows.yields.isEmpty()) {
        next.yield = std::pair(rows.yields.first().at(2).toDouble(), rows.yields.first().at(3).toDouble());
        incomes.insert(day, next.yield->second);
    }
    // The rises as readRises() reads them off the series once the day is written.
    if (tail.money) {
        const QDate start = ReadRises[3].second.before(day);
        if (!incomes.isEmpty() && incomes.firstKey() <= start)
            next.rises[3] = QString::number(MoneyYield::since(incomes, start, day), 'f', 2);
        return next;
    }
    for (size_t rise = 0; rise < std::size(ReadRises); ++rise)
        next.rises[rise] = FundHistory::riseFrom(days, ReadRises[rise].second.before(day));
    return next;
}

void FundSeries::write(DevWorld &world, const QList<NextDay> &days) {
    Rows rows;
    QList<QVariantList> rises;
    for (const NextDay &next : days) {
        const QString date = next.day.toString(Qt::ISODate);
        rows.nets.append({next.code, date, next.net});
        if (next.yield)
            rows.yields.append({next.code, date, next.yield->first, next.yield->second});
        rises.append({next.rises[0], next.rises[1], next.rises[2], next.rises[3], next.code});
    }
    insert(world, rows);
    // A rise the history is too short for leaves what the row had.
    world.execEach("UPDATE funds SET last_rise = coalesce(nullif(?1, ''), last_rise), week_rise = "
                   "coalesce(nullif(?2, ''), week_rise), month_rise = coalesce(nullif(?3, ''), "
                   "month_rise), year_income = coalesce(nullif(?4, ''), year_income) WHERE code = ?5",
                   rises);
}

QDate FundSeries::lastDay(const DevWorld &world) {
    return QDate::fromString(world.text("SELECT max(day) FROM fund_nets"), Qt::ISODate);
}
