/*
 * Turns one fund's rows in fund_nets and money_yields into history pages, charts, period rises, a
 * summary and a minute-by-minute estimate. Nothing is kept between calls: the member functions
 * query the world anew, while summaryOf() and riseFrom() work on a list the caller already holds.
 * The base of a period is found once in SQL and once in netOnOrBefore(), so a change to that rule
 * belongs in both. Days are stored as ISO text, whose alphabetical order is date order; the
 * comparisons, max() and ORDER BY depend on that.
 */
#include "devserver/world/FundHistory.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/FundSeries.h"
#include "devserver/world/IndexSeries.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/TradingCalendar.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace {

using JsonField::field;

// Rounds to two decimals and keeps trailing zeros, so 5 becomes "5.00".
QString percent(double value) {
    return QString::number(value, 'f', 2);
}

// A missing or null column reads as 0, so a caller that must tell it from a real zero checks the
// value's type first, as riseSince() does.
double number(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toDouble();
}

FundHistory::YieldDay yieldDay(const QJsonObject &row) {
    return {QDate::fromString(field(row, "day"), Qt::ISODate), number(row, "yield7"), number(row, "wan")};
}

// Holds a period between one month and a year: 0 gives 1, and 24 gives 12.
int periodMonths(int months) {
    return std::clamp(months, 1, 12);
}

using NetDay = FundHistory::NetDay;

// The net value of the last trading day on or before `day` among days newest first; negative when none is.
double netOnOrBefore(const QList<NetDay> &days, const QDate &day) {
    // Because the newest day comes first, the first one that is not too late is also the nearest.
    for (const NetDay &known : days) {
        if (known.day <= day)
            return known.net;
    }
    return -1;
}

// Walks from the oldest day to the newest, since a fall counts only against a high that came
// before it. Net values of 1.00, 1.20, 0.90 and 1.10 give 1 - 0.90 / 1.20, so "25.00". A history
// that never falls, or an empty one, gives "0.00".
QString deepestFall(const QList<NetDay> &days) {
    double high = 0;
    double deepest = 0;
    for (auto day = days.crbegin(); day != days.crend(); ++day) {
        high = std::max(high, day->net);
        deepest = std::max(deepest, 1 - day->net / high);
    }
    return percent(deepest * 100);
}

// Counts back month by month until a month would start before the history does; that partial month
// is left out. With days from 10 March to 15 June, the months starting on 15 May, 15 April and 15
// March count, and 15 February ends the loop. Two of the three rising give "66.67"; a flat month
// does not count as rising.
QString shareOfRisingMonths(const QList<NetDay> &days) {
    if (days.isEmpty())
        return {};
    const QDate latest = days.first().day;
    int months = 0;
    int rising = 0;
    for (;; ++months) {
        // Both ends are counted from the latest day, not from the month before: 31 March leads to
        // the end of February and then to 31 January, where stepping on from February would lose
        // the 31st.
        const double end = netOnOrBefore(days, latest.addMonths(-months));
        const double start = netOnOrBefore(days, latest.addMonths(-months - 1));
        if (start < 0)
            break;
        if (end > start)
            ++rising;
    }
    // A history shorter than one whole month has no share, and 0 / 0 is kept out.
    return months ? percent(100.0 * rising / months) : QString();
}

} // namespace

// The world is held by reference and must outlive this object. The code is not looked up here; an
// unknown one simply finds no rows later.
FundHistory::FundHistory(const DevWorld &world, const QString &code)
    : m_world(world)
    , m_code(code) {}

QList<FundHistory::NetDay> FundHistory::netPage(int page, int pageSize) const {
    QList<NetDay> days;
    if (page < 1 || pageSize < 1)
        return days;
    // One row more than the page is read, as the base of its last day's gain. With 45 days and
    // pages of 20, page 3 skips 40, reads 5 and returns 4. The 64-bit sums keep large page numbers
    // from overflowing.
    const QList<QJsonObject> rows =
        m_world.rows("SELECT day, net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT ? OFFSET ?",
                     {m_code, qint64(pageSize) + 1, qint64(page - 1) * pageSize});
    for (int n = 0; n + 1 < rows.size(); ++n) {
        const double net = number(rows.at(n), "net");
        days.append({QDate::fromString(field(rows.at(n), "day"), Qt::ISODate), net,
                     (net / number(rows.at(n + 1), "net") - 1) * 100});
    }
    return days;
}

QDate FundHistory::latestDay() const {
    return QDate::fromString(m_world.text("SELECT max(day) FROM fund_nets WHERE code = ?", {m_code}), Qt::ISODate);
}

QString FundHistory::riseSince(const QDate &periodStart) const {
    const QJsonObject ends =
        m_world.row("SELECT (SELECT net FROM fund_nets WHERE code = ?1 ORDER BY day DESC LIMIT 1) AS latest, "
                    "(SELECT net FROM fund_nets WHERE code = ?1 AND day <= ?2 ORDER BY day DESC LIMIT 1) AS base",
                    {m_code, periodStart.toString(Qt::ISODate)});
    // The query answers one row even without data, so a history that starts after the period shows
    // as a null base, not as an empty row.
    if (!ends.value(QLatin1String("base")).isDouble() || number(ends, "base") <= 0)
        return {};
    return percent((number(ends, "latest") / number(ends, "base") - 1) * 100);
}

// Starts on the base day itself, so that the first point can be the zero of the chart. When no day
// is that old, coalesce() falls back to '', which every day exceeds, and the whole history is
// returned.
QList<FundHistory::NetDay> FundHistory::chartDays(int months) const {
    const QString start = latestDay().addMonths(-periodMonths(months)).toString(Qt::ISODate);
    const QList<QJsonObject> rows =
        m_world.rows("SELECT day, net FROM fund_nets WHERE code = ?1 AND day >= coalesce((SELECT max(day) FROM "
                     "fund_nets WHERE code = ?1 AND day <= ?2), '') ORDER BY day DESC",
                     {m_code, start});
    QList<NetDay> days;
    days.reserve(rows.size());
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        days.append({QDate::fromString(field(*row, "day"), Qt::ISODate), number(*row, "net"), 0});
    return days;
}

// Finds the same first day as chartDays() but reads only that row and the wanted ones. Days
// without a net value are absent from the result, so callers test with contains().
QHash<QDate, double> FundHistory::risesSinceBase(int months, const QList<QDate> &days) const {
    QHash<QDate, double> rises;
    const QString start = latestDay().addMonths(-periodMonths(months)).toString(Qt::ISODate);
    const QJsonObject base =
        m_world.row("SELECT day, net FROM fund_nets WHERE code = ?1 AND day >= coalesce((SELECT max(day) FROM "
                    "fund_nets WHERE code = ?1 AND day <= ?2), '') ORDER BY day LIMIT 1",
                    {m_code, start});
    if (base.isEmpty() || days.isEmpty())
        return rises;
    // Each wanted day found by its own key, the days bound as one list; those before the chart's first are not on it.
    QJsonArray wanted;
    for (const QDate &day : days)
        wanted.append(day.toString(Qt::ISODate));
    const QString first = field(base, "day");
    for (const QJsonObject &row :
         m_world.rows("SELECT day, net FROM fund_nets WHERE code = ? AND day IN (SELECT value FROM json_each(?))",
                      {m_code, QString::fromUtf8(QJsonDocument(wanted).toJson(QJsonDocument::Compact))})) {
        // Going through percent() makes the figure equal to the printed one: 1.05678 on a base of
        // 1 gives 5.68.
        if (field(row, "day") >= first)
            rises.insert(QDate::fromString(field(row, "day"), Qt::ISODate),
                         percent((number(row, "net") / number(base, "net") - 1) * 100).toDouble());
    }
    return rises;
}

QList<FundHistory::TrendDay> FundHistory::profitTrend(int months) const {
    const QList<NetDay> chart = chartDays(months);
    const QString type = m_world.text("SELECT type FROM funds WHERE code = ?", {m_code});
    // Seeded by the fund's type and not its code, so funds of one type share the same daily peer
    // steps.
    const quint32 peerSeed = type.toUInt() * 7919u;
    const double peerMove = DevWorld::dailyMove(type) * 0.75;
    // The CSI 300 as the world keeps it, measured from the chart's first day as the fund is.
    const QMap<QDate, qint64> closes =
        IndexSeries::closes(m_world, IndexSeries::Csi300, chart.isEmpty() ? QDate() : chart.first().day);
    QList<TrendDay> days;
    double base = 0;
    double indexBase = 0;
    double peers = 1;
    for (const NetDay &day : chart) {
        const double close = double(closes.value(day.day));
        // The first day sets both bases and takes no peer step, so all three lines start at 0.
        if (days.isEmpty()) {
            base = day.net;
            indexBase = close;
        } else {
            peers *= 1 + FundSeries::dayStep(peerSeed, day.day, peerMove);
        }
        // Without an index close on the first day there is nothing to divide by, and the index
        // line stays at 0.
        days.append({day.day, (day.net / base - 1) * 100, indexBase > 0 ? (close / indexBase - 1) * 100 : 0,
                     (peers - 1) * 100});
    }
    return days;
}

// Unlike profitTrend(), which then starts at the first day, this is empty when the history is
// shorter than the period.
QString FundHistory::rise(int months) const {
    return riseSince(latestDay().addMonths(-periodMonths(months)));
}

QList<FundHistory::NetDay> FundHistory::days() const {
    QList<NetDay> days;
    for (const QJsonObject &row :
         m_world.rows("SELECT day, net FROM fund_nets WHERE code = ? ORDER BY day DESC", {m_code}))
        days.append({QDate::fromString(field(row, "day"), Qt::ISODate), number(row, "net"), 0});
    return days;
}

FundHistory::Summary FundHistory::summary() const {
    return summaryOf(days());
}

// An empty list is allowed: its base is -1, so first() is not reached.
QString FundHistory::riseFrom(const QList<NetDay> &days, const QDate &periodStart) {
    const double base = netOnOrBefore(days, periodStart);
    return base <= 0 ? QString() : percent((days.first().net / base - 1) * 100);
}

// The early return keeps first() off an empty list; the fall is then "0.00" and the other figures
// are empty.
FundHistory::Summary FundHistory::summaryOf(const QList<NetDay> &days) {
    if (days.isEmpty())
        return {{}, {}, {}, deepestFall(days), {}};
    const QDate latest = days.first().day;
    return {riseFrom(days, latest.addMonths(-3)), riseFrom(days, latest.addMonths(-6)),
            riseFrom(days, latest.addMonths(-12)), deepestFall(days), shareOfRisingMonths(days)};
}

// The period counts back from the latest yield day, not from latestDay(), which reads the net
// values.
QList<FundHistory::YieldDay> FundHistory::moneyYields(int months) const {
    QList<QJsonObject> rows = m_world.rows(
        "SELECT day, yield7, wan FROM money_yields WHERE code = ?1 AND day >= coalesce((SELECT max(day) "
        "FROM money_yields WHERE code = ?1 AND day <= ?2), '') ORDER BY day DESC",
        {m_code,
         QDate::fromString(m_world.text("SELECT max(day) FROM money_yields WHERE code = ?", {m_code}), Qt::ISODate)
             .addMonths(-periodMonths(months))
             .toString(Qt::ISODate)});
    std::reverse(rows.begin(), rows.end());
    QList<YieldDay> days;
    for (const QJsonObject &row : std::as_const(rows))
        days.append(yieldDay(row));
    return days;
}

std::optional<FundHistory::YieldDay> FundHistory::latestYield() const {
    const QJsonObject latest =
        m_world.row("SELECT day, yield7, wan FROM money_yields WHERE code = ? ORDER BY day DESC LIMIT 1", {m_code});
    if (latest.isEmpty())
        return std::nullopt;
    return yieldDay(latest);
}

std::optional<FundHistory::Estimate> FundHistory::estimate() const {
    const QList<QJsonObject> rows =
        m_world.rows("SELECT day, net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT 2", {m_code});
    if (rows.isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(field(rows.first(), "day"), Qt::ISODate);
    const double latest = number(rows.first(), "net");
    // With a single day the base is that day itself, so the rise and the drift are 0.
    const double before = rows.size() > 1 ? number(rows.last(), "net") : latest;
    // 09:30 to 11:30 and 13:01 to 15:00: a walk bent to end on the day's net value.
    constexpr int Minutes = 241;
    QList<double> wander{0};
    for (int k = 1; k < Minutes; ++k)
        wander.append(wander.last() + FundSeries::dayStep(quint32(m_code.toUInt() + k), day, 0.0008));
    const double drift = std::log(latest / before);
    const qint64 open = TradingCalendar::openingOf(day);
    Estimate estimate{day, latest, (latest / before - 1) * 100, {}};
    estimate.minutes.reserve(Minutes);
    for (int k = 0; k < Minutes; ++k) {
        const double share = double(k) / (Minutes - 1);
        // Taking away the walk's end in proportion to the time passed pins both ends: at k = 0 the
        // value is `before`, and at k = 240 only the drift is left, which gives `latest`.
        const double value = before * std::exp(share * drift + wander.at(k) - share * wander.last());
        // Skips the midday break: k = 120 is 120 minutes after the opening, 11:30, and k = 121 is
        // 211 minutes after it, 13:01.
        estimate.minutes.append({open + (k <= 120 ? k : k + 90) * 60, value, (value / before - 1) * 100});
    }
    return estimate;
}
