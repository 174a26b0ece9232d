#include "devserver/world/InvestorPortfolio.h"

#include "devserver/world/FundPrices.h"
#include "devserver/world/Pricing.h"
#include "devserver/world/TradingCalendar.h"

#include <cmath>

namespace {

// `part` of `whole` in hundredths of a percent, rounded once.
qint64 rateOf(qint64 part, qint64 whole) {
    return whole > 0 ? std::llround(double(part) * 10000 / double(whole)) : 0;
}

// The close of the last trading day on or before `day`; 0 before the first.
qint64 closeOn(const QMap<QDate, qint64> &closes, const QDate &day) {
    const auto after = closes.upperBound(day);
    return after == closes.cbegin() ? 0 : *std::prev(after);
}

// One fund of the portfolio as the days pass.
struct Lot {
    QString code;
    // Hundredths of a share.
    qint64 shares = 0;
    // Its worth as the day before ended and as this one did; before the first day, what it cost.
    qint64 before = 0;
    qint64 value = 0;
};

// The shares a money fund's income for the calendar day `day` buys for the lot, paid as the day ends; none for another
// fund.
qint64 reinvested(const FundPrices &prices, const Lot &lot, const QDate &day) {
    const double income = prices.income(lot.code, day);
    if (income == 0 || lot.shares <= 0)
        return 0;
    return Pricing::shares(Pricing::income(lot.shares, income), prices.net(lot.code, day));
}

} // namespace

qint64 InvestorPortfolio::value() const {
    qint64 total = 0;
    for (const Fund &fund : funds)
        total += fund.value;
    return total;
}

qint64 InvestorPortfolio::lastRate() const {
    return rateOf(lastProfit, value() - lastProfit);
}

std::optional<InvestorPortfolio> InvestorPortfolio::read(const DevWorld &world, const FundPrices &prices,
                                                         const QMap<QDate, qint64> &closes, const QString &userId,
                                                         const QDate &day) {
    const std::optional<DevPeople::Person> person = DevPeople::person(world, userId);
    if (!person || !person->portfolioStart.isValid() || person->portfolioStart > day)
        return std::nullopt;
    const QList<DevPeople::Holding> held = DevPeople::portfolio(world, userId);
    if (held.isEmpty())
        return std::nullopt;
    return bought(prices, closes, held, person->portfolioStart, day);
}

InvestorPortfolio InvestorPortfolio::bought(const FundPrices &prices, const QMap<QDate, qint64> &closes,
                                            const QList<DevPeople::Holding> &funds, const QDate &start,
                                            const QDate &day) {
    InvestorPortfolio portfolio;
    portfolio.started = start;
    QList<Lot> lots;
    qint64 cost = 0;
    for (const DevPeople::Holding &holding : funds) {
        lots.append({holding.code, Pricing::shares(holding.amount, prices.net(holding.code, start)), holding.amount,
                     holding.amount});
        cost += holding.amount;
        portfolio.funds.append({holding.code, holding.name, holding.moneyType, holding.feeRate});
    }
    const qint64 startClose = closeOn(closes, start);
    // A month back from a portfolio younger than a month is its first day, when it was worth what it cost.
    const QDate monthBase = day.addMonths(-1);
    qint64 monthValue = cost;
    qint64 total = cost;
    for (QDate on = start; on <= day; on = on.addDays(1)) {
        total = 0;
        for (Lot &lot : lots) {
            if (on > start)
                lot.shares += reinvested(prices, lot, on);
            lot.before = lot.value;
            lot.value = Pricing::worth(lot.shares, prices.net(lot.code, on));
            total += lot.value;
        }
        if (on == monthBase)
            monthValue = total;
        if (TradingCalendar::isTradingDay(on) || on == day) {
            const qint64 close = closeOn(closes, on);
            portfolio.days.append({on, rateOf(total - cost, cost), rateOf(close - startClose, startClose), close});
        }
    }
    for (qsizetype i = 0; i < lots.size(); ++i) {
        portfolio.funds[i].value = lots.at(i).value;
        portfolio.funds[i].lastProfit = lots.at(i).value - lots.at(i).before;
        portfolio.lastProfit += portfolio.funds.at(i).lastProfit;
    }
    portfolio.monthRate = rateOf(total - monthValue, monthValue);
    return portfolio;
}
