/*
 * Writes people's counts and portfolios as the texts their pages show. The three headline rates
 * are formatted in rates() alone, and portfolio() takes them from there too, so an investor's
 * figures read the same wherever they appear.
 */
#include "devserver/routes/PeopleWire.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/TradingCalendar.h"

#include <QJsonArray>
#include <QRegularExpression>

using DevMoney::decimal;

// An empty object lets callers look up a count without a check: the lookup gives an undefined
// value, which a QJsonObject leaves out when it is inserted.
QJsonObject PeopleWire::counts(const std::optional<DevPeople::Counts> &counts) {
    if (!counts)
        return {};
    return {{QStringLiteral("publicCnt"), QString::number(counts->posts)},
            {QStringLiteral("fansCnt"), QString::number(counts->fans)},
            {QStringLiteral("followCnt"), QString::number(counts->follows)}};
}

PeopleWire::Rates PeopleWire::rates(const InvestorPortfolio *portfolio) {
    if (!portfolio)
        return {};
    // Filled by position as total, month, index. All three are strings, so a swapped pair would
    // still compile.
    return {decimal(portfolio->rate()), decimal(portfolio->monthRate), decimal(portfolio->indexRate())};
}

QJsonObject PeopleWire::portfolio(const InvestorPortfolio &portfolio) {
    // The base for each fund's part. A total of zero or less gives parts of 0 instead of a
    // division by zero.
    const qint64 total = portfolio.value();
    // A part reads without the zeros that end it: "40", "33.3".
    static const QRegularExpression trailingZeros(QStringLiteral("\\.?0+$"));
    // The pattern relies on the two decimals printed below: "100.00" becomes "100", but a bare
    // "100" would shrink to "1".
    QJsonArray funds;
    for (const InvestorPortfolio::Fund &fund : portfolio.funds)
        funds.append(QJsonObject{
            {QStringLiteral("fund_name"), fund.name},
            {QStringLiteral("fund_code"), fund.code},
            {QStringLiteral("amount"), decimal(fund.value)},
            {QStringLiteral("hold_rate"),
             QString::number(total > 0 ? double(fund.value) * 100 / double(total) : 0, 'f', 2).remove(trailingZeros)},
            {QStringLiteral("fund_last_profit"), decimal(fund.lastProfit)},
            {QStringLiteral("fund_money_type"), fund.moneyType}});
    QJsonArray index;
    QJsonArray own;
    for (const InvestorPortfolio::Day &day : portfolio.days) {
        // Month and day, padded: 5 March reads "03-05". Both curves are built in this one pass, so
        // they match point for point.
        const QString date = QString::asprintf("%02d-%02d", day.day.month(), day.day.day());
        index.append(QJsonObject{{QStringLiteral("Date"), date},
                                 {QStringLiteral("hspoint"), decimal(day.indexRate)},
                                 {QStringLiteral("Close"), decimal(day.indexClose)}});
        own.append(QJsonObject{{QStringLiteral("Date"), date}, {QStringLiteral("point"), decimal(day.rate)}});
    }
    const Rates shown = rates(&portfolio);
    return {{QStringLiteral("first_time"), QString::number(TradingCalendar::startOf(portfolio.started))},
            {QStringLiteral("count_profit"), shown.total},
            {QStringLiteral("last_profit"), decimal(portfolio.lastProfit)},
            {QStringLiteral("month_profit"), shown.month},
            {QStringLiteral("hs_profit"), shown.index},
            {QStringLiteral("fund_list"), funds},
            {QStringLiteral("hs300"), index},
            {QStringLiteral("profit_rise_rate"), own}};
}
