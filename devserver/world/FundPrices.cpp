/*
 * Answers what a fund cost, earned or charged on a day from series held in memory. The lookups go
 * through series(), which reads a fund's rows at the first request, sorts them into maps by day
 * and keeps the result under a mutex; they then search the returned reference without the lock.
 * Net values are held as whole ten-thousandths and the buy fee as hundredths of its stored rate,
 * so a net of 1.2345 is 12345.
 */
#include "devserver/world/FundPrices.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"

#include <cmath>

const QString FundPrices::CashFund = QStringLiteral("000000");

FundPrices::FundPrices(const DevWorld &world)
    : m_world(world) {}

FundPrices::FundPrices(const DevWorld &world, QHash<QString, Day> coming)
    : m_world(world)
    , m_coming(std::move(coming)) {}

const FundPrices::Series &FundPrices::series(const QString &code) const {
    {
        // The block ends this lock before the second one below, which the same thread could not
        // take while still holding the first.
        std::lock_guard lock(m_seriesMutex);
        if (const auto found = m_series.constFind(code); found != m_series.cend())
            return **found;
    }
    // Read without holding the prices: a route inside the world's transaction holds the world while it asks.
    auto series = std::make_shared<Series>();
    // Rounded, not cut off, as a product such as 1.2345 * 10000 may land just under the whole
    // number.
    for (const QJsonObject &row : m_world.rows("SELECT day, net FROM fund_nets WHERE code = ?", {code}))
        series->nets.insert(QDate::fromString(row.value(QLatin1String("day")).toString(), Qt::ISODate),
                            std::llround(row.value(QLatin1String("net")).toDouble() * 10000));
    for (const QJsonObject &row : m_world.rows("SELECT day, wan, yield7 FROM money_yields WHERE code = ?", {code}))
        series->incomes.insert(QDate::fromString(row.value(QLatin1String("day")).toString(), Qt::ISODate),
                               {row.value(QLatin1String("wan")).toDouble(),
                                DevMoney::fourDecimals(row.value(QLatin1String("yield7")).toDouble())});
    if (const auto coming = m_coming.constFind(code); coming != m_coming.cend()) {
        if (!series->nets.contains(coming->day))
            series->nets.insert(coming->day, std::llround(coming->net * 10000));
        // The coming pair holds the yield first and the income second; the series keeps them the
        // other way round.
        if (coming->yield && !series->incomes.contains(coming->day))
            series->incomes.insert(coming->day, {coming->yield->second, DevMoney::fourDecimals(coming->yield->first)});
    }
    const QJsonObject fund = m_world.row("SELECT fee_rate, money_type, type FROM funds WHERE code = ?", {code});
    series->fee = std::llround(fund.value(QLatin1String("fee_rate")).toString().toDouble() * 100);
    series->money = fund.value(QLatin1String("money_type")).toString() == QLatin1String("1");
    if (!series->money)
        series->saleFees = SaleFees::ofType(m_world, fund.value(QLatin1String("type")).toString());
    std::lock_guard lock(m_seriesMutex);
    // Another route may have read it meanwhile: the first kept stays, as references to it may be held.
    if (!m_series.contains(code))
        m_series.insert(code, std::move(series));
    // The copy of the pointer made here dies with the statement; the one in the hash keeps the
    // series alive for the caller's reference.
    return *m_series.value(code);
}

// upperBound() finds the first day after `day`, so the entry before it is the one wanted. With
// values on the 5th and the 8th, the 6th gives the 5th's, and so does the 4th, as a day before the
// first value takes the first.
NetValue FundPrices::net(const QString &code, const QDate &day) const {
    const QMap<QDate, qint64> &nets = series(code).nets;
    auto after = nets.upperBound(day);
    return after == nets.cbegin() ? (nets.isEmpty() ? NetValue() : NetValue(nets.first()))
                                  : NetValue(*std::prev(after));
}

// Takes the same branches as net() and must keep doing so; for a day before the first value it
// gives a day later than the one asked.
QDate FundPrices::netDay(const QString &code, const QDate &day) const {
    const QMap<QDate, qint64> &nets = series(code).nets;
    auto after = nets.upperBound(day);
    return after == nets.cbegin() ? (nets.isEmpty() ? QDate() : nets.firstKey()) : std::prev(after).key();
}

NetValue FundPrices::netAt(const QString &code, qint64 moment) const {
    return net(code, TradingCalendar::lastPricedDay(moment));
}

// Unlike net(), a day before the first entry gives 0, not the first entry's figure.
double FundPrices::income(const QString &code, const QDate &day) const {
    const QMap<QDate, std::pair<double, QString>> &incomes = series(code).incomes;
    const auto after = incomes.upperBound(day);
    return after == incomes.cbegin() ? 0 : std::prev(after)->first;
}

QList<std::pair<QDate, QString>> FundPrices::yields(const QString &code, int count) const {
    const QMap<QDate, std::pair<double, QString>> &incomes = series(code).incomes;
    QList<std::pair<QDate, QString>> last;
    // Walks back from the newest and prepends, which leaves the oldest first; a shorter series
    // gives what it has.
    for (auto it = incomes.cend(); it != incomes.cbegin() && last.size() < count;) {
        --it;
        last.prepend({it.key(), it->second});
    }
    return last;
}

FeeRate FundPrices::buyFee(const QString &code) const {
    return FeeRate(series(code).fee);
}

FeeRate FundPrices::saleRate(const QString &code, int days) const {
    return SaleFees::rate(series(code).saleFees, days);
}
