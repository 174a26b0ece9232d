/*
 * Turns the values computed by FundProfile and FundHistory into the JSON objects and arrays of the
 * fund pages. The functions hold no state and look nothing up in the world: they format what they
 * are given, keep the order of the lists, and put the figures under the keys the app reads.
 * Numbers go out as text, with two decimals through percent() and four through
 * DevMoney::fourDecimals(). The larger replies are assembled from the smaller functions, so a
 * change to stocks(), industries() or assetReport() shows in the detail page and in the portfolio
 * alike.
 */
#include "devserver/routes/FundWire.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/TradingCalendar.h"

#include <algorithm>

namespace {

// Two decimals and no percent sign, so 3.456 becomes "3.46". It also formats plain amounts below,
// such as a fund's scale, so a sign added here would end up on those too.
QString percent(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

// Writes the keys common to all funds first, then branches on whether the fund has a standing
// among its peers. Both branches set the ranking keys, so the page finds them in either case.
QJsonObject FundWire::header(const FundProfile::Header &header, int critiques, bool watched) {
    const DevCatalogue::Fund &fund = header.fund;
    // The code goes out under three keys and the risk level under two. The years are held at zero
    // or above before rounding to one decimal: -0.2 gives "0.0" and 1.26 gives "1.3".
    QJsonObject info{{QStringLiteral("fundId"), fund.code},
                     {QStringLiteral("fundCode"), fund.code},
                     {QStringLiteral("code"), fund.code},
                     {QStringLiteral("fund_name"), fund.name},
                     {QStringLiteral("fund_status"), fund.status},
                     {QStringLiteral("messageNum"), QString::number(critiques)},
                     {QStringLiteral("type"), QJsonArray::fromStringList(header.labels)},
                     {QStringLiteral("year_num"), QString::number(std::max(0.0, header.years), 'f', 1)},
                     {QStringLiteral("ta_name"), fund.company},
                     {QStringLiteral("manager_name"), fund.managers},
                     {QStringLiteral("fund_type"), fund.type},
                     {QStringLiteral("risk_level"), fund.riskLevel},
                     {QStringLiteral("mz_level"), fund.riskLevel},
                     {QStringLiteral("id_number"), QString()},
                     {QStringLiteral("min_price"), DevMoney::decimal(fund.minPrice)},
                     {QStringLiteral("fund_money_type"), fund.moneyType},
                     {QStringLiteral("fund_net"), fund.net},
                     {QStringLiteral("year_income"), fund.yearIncome},
                     {QStringLiteral("attention"), watched ? QStringLiteral("1") : QStringLiteral("0")}};
    // Without a standing the rises and rankings are present but empty, and the fall is a fixed
    // "0.00". The return comes before the scale, the fee rates and the day of the net value, so
    // those keys are absent from the reply.
    if (!header.standing) {
        // The page reads none of them for a money fund.
        for (const char *key : {"last_rise", "week_rise", "income_curr_ranking", "income_max_ranking",
                                "month_rise_chance", "rise_curr_ranking", "rise_max_ranking"})
            info.insert(QLatin1String(key), QString());
        info.insert(QStringLiteral("maxinum"), QStringLiteral("0.00"));
        return info;
    }
    // Valid only past the check above; the optional is empty for funds that took the early return.
    const FundProfile::Standing &standing = *header.standing;
    info.insert(QStringLiteral("last_rise_name"), QStringLiteral("昨日涨幅"));
    info.insert(QStringLiteral("last_rise"), fund.lastRise);
    info.insert(QStringLiteral("week_rise"), fund.weekRise);
    info.insert(QStringLiteral("fund_net_time"), fund.netDay.toString(QStringLiteral("yyyyMMdd")));
    // A ranking is two values, the place and the number of funds ranked. Income and chance of a
    // rise are ranked separately, each with its own count.
    info.insert(QStringLiteral("income_curr_ranking"), standing.income.place);
    info.insert(QStringLiteral("income_max_ranking"), standing.income.count);
    info.insert(QStringLiteral("month_rise_chance"), standing.monthRiseChance);
    info.insert(QStringLiteral("rise_curr_ranking"), standing.chance.place);
    info.insert(QStringLiteral("rise_max_ranking"), standing.chance.count);
    // The page shows the fall as a loss.
    info.insert(QStringLiteral("maxinum"), QString(QLatin1Char('-') + standing.maxDrawdown));
    // The scale is written by the profile's own text function here, while basic() and
    // assetReport() send it under the same key as a two-decimal number.
    info.insert(QStringLiteral("FNVSUM"), FundProfile::scaleText(standing.scale));
    info.insert(QStringLiteral("fee_rate"), fund.feeRate);
    info.insert(QStringLiteral("old_rate"), fund.oldRate);
    return info;
}

// One entry for each phase, in the order given. Days are written with dots, such as 2020.01.31,
// unlike the ISO dates of the other lists.
QJsonArray FundWire::marketPhases(const QList<FundProfile::MarketPhase> &phases) {
    QJsonArray shown;
    for (const FundProfile::MarketPhase &phase : phases)
        shown.append(QJsonObject{{QStringLiteral("start_time"), phase.from.toString(QStringLiteral("yyyy.MM.dd"))},
                                 {QStringLiteral("end_time"), phase.to.toString(QStringLiteral("yyyy.MM.dd"))},
                                 {QStringLiteral("feature"), phase.feature},
                                 {QStringLiteral("profit"), phase.rise},
                                 {QStringLiteral("ranking"), phase.place.place},
                                 {QStringLiteral("count_amount"), phase.place.count}});
    return shown;
}

// The fees become two lists: a purchase step carries both its listed rate and the rate paid, a
// redemption step only its range and rate. The management and custody rates are added at the end
// only when they have text, so a reader must allow for the keys being absent.
QJsonObject FundWire::basic(const FundProfile::Basic &basic) {
    QJsonArray pay;
    for (const FundProfile::Fee &fee : basic.purchase)
        pay.append(QJsonObject{{QStringLiteral("RANGE"), fee.range},
                               {QStringLiteral("RATET"), fee.rate},
                               {QStringLiteral("PRERATET"), fee.paid},
                               {QStringLiteral("SUBJECTL"), QString()},
                               {QStringLiteral("SUBJECTT"), QString()}});
    // Redemption steps have no discounted rate, so their rows are shorter than the purchase rows.
    QJsonArray sale;
    for (const FundProfile::Fee &fee : basic.redemption)
        sale.append(QJsonObject{{QStringLiteral("RANGE"), fee.range}, {QStringLiteral("RATET"), fee.rate}});
    QJsonObject shown{{QStringLiteral("SECURITYNAME"), basic.fullName},
                      {QStringLiteral("FOUNDDATE"), basic.founded.toString(Qt::ISODate)},
                      {QStringLiteral("FNVSUM"), percent(basic.scale)},
                      {QStringLiteral("COMPANYNAME_M"), basic.company},
                      {QStringLiteral("COMPANYNAME_T"), basic.custodian},
                      {QStringLiteral("IIDEA"), basic.idea},
                      {QStringLiteral("ISTRATERGY"), basic.strategy},
                      {QStringLiteral("payInfo"), pay},
                      {QStringLiteral("saleInfo"), sale}};
    // A type the world does not know has no fees to show.
    if (!basic.managementFee.isEmpty())
        shown.insert(QStringLiteral("ADMINRATET"), basic.managementFee);
    if (!basic.custodyFee.isEmpty())
        shown.insert(QStringLiteral("TRUSTRATET"), basic.custodyFee);
    return shown;
}

// The share goes out as a bare number in text, with no sign; the stock's code is taken from the
// holding's security.
QJsonArray FundWire::stocks(const QList<FundProfile::Holding> &stocks) {
    QJsonArray shown;
    for (const FundProfile::Holding &stock : stocks)
        shown.append(QJsonObject{{QStringLiteral("stockName"), stock.name},
                                 {QStringLiteral("pctnv"), percent(stock.share)},
                                 {QStringLiteral("stockCode"), stock.security}});
    return shown;
}

QJsonArray FundWire::industries(const QList<FundProfile::Holding> &industries) {
    QJsonArray shown;
    for (const FundProfile::Holding &industry : industries) {
        // Formatted once so that both keys agree: a share of 12.3 gives "12.30" for calculation or
        // charts and "12.30%" for display.
        const QString share = percent(industry.share);
        shown.append(QJsonObject{{QStringLiteral("industry_name"), industry.name},
                                 {QStringLiteral("proportion"), share},
                                 {QStringLiteral("proportionDisplay"), QString(share + QLatin1Char('%'))}});
    }
    return shown;
}

// Mixes shares and amounts, all with two decimals: the first two are the shares of stocks and
// bonds, the last three are the fund's scale and the sums in stocks and bonds. The code is passed
// in because the report does not supply it.
QJsonObject FundWire::assetReport(const QString &code, const FundProfile::AssetReport &report) {
    return {{QStringLiteral("SIPCTNV"), percent(report.stockShare)},
            {QStringLiteral("BCTNV"), percent(report.bondShare)},
            {QStringLiteral("ENDDATE"), report.end.toString(Qt::ISODate)},
            {QStringLiteral("REPORTTYPE"), report.title},
            {QStringLiteral("SECURITYCODE"), code},
            {QStringLiteral("FNVSUM"), percent(report.scale)},
            {QStringLiteral("SIMVSUM"), percent(report.stocks)},
            {QStringLiteral("BSUM"), percent(report.bonds)}};
}

// Reuses the functions of the detail page for stocks, industries and the report, and adds the
// bonds, which are written only here. An empty holding list gives an empty array, and the key
// stays.
QJsonObject FundWire::portfolio(const QString &code, const FundProfile::Portfolio &portfolio) {
    QJsonArray bonds;
    for (const FundProfile::Holding &bond : portfolio.bonds)
        bonds.append(
            QJsonObject{{QStringLiteral("BONDNAME"), bond.name}, {QStringLiteral("PCTNV"), percent(bond.share)}});
    return {{QStringLiteral("tenStock"), stocks(portfolio.stocks)},
            {QStringLiteral("fundConfigInfo"), industries(portfolio.industries)},
            {QStringLiteral("fundAssetInfo"), assetReport(code, portfolio.report)},
            {QStringLiteral("bondInfo"), bonds}};
}

// The start of a manager's term is sent as a number in text, and the end as "0" for each manager
// listed. The picture is left empty, and the fund's code is repeated on each row.
QJsonArray FundWire::managers(const QString &code, const QList<FundProfile::Manager> &managers) {
    QJsonArray shown;
    for (const FundProfile::Manager &manager : managers)
        shown.append(QJsonObject{{QStringLiteral("PERSONNAME"), manager.name},
                                 {QStringLiteral("PERSONCODE"), manager.id},
                                 {QStringLiteral("POSTSDATE"), QString::number(manager.since)},
                                 {QStringLiteral("POSTEDATE"), QStringLiteral("0")},
                                 {QStringLiteral("YIELDSINCES"), manager.yield},
                                 {QStringLiteral("PICTURE"), QString()},
                                 {QStringLiteral("SECURITYCODE"), code}});
    return shown;
}

QJsonArray FundWire::netPage(const QList<FundHistory::NetDay> &days) {
    QJsonArray shown;
    for (const FundHistory::NetDay &day : days) {
        // One figure serves both the unit and the accumulated net value, so the two keys are equal
        // on each day. The day's gain has two decimals against the four of the net value.
        const QString net = DevMoney::fourDecimals(day.net);
        shown.append(QJsonObject{{QStringLiteral("DATE"), day.day.toString(Qt::ISODate)},
                                 {QStringLiteral("PERNAV"), net},
                                 {QStringLiteral("ACCUNAV"), net},
                                 {QStringLiteral("daygain"), percent(day.gain)}});
    }
    return shown;
}

// Each day carries three figures side by side: the fund, the index and its peers. The totals next
// to the list are not summed from the days but copied from the last one, so the list must end with
// the day whose figures should stand for the whole span. If the last day has 2.5 for the fund,
// ljChangeProfit is "2.50".
QJsonObject FundWire::profitTrend(const QList<FundHistory::TrendDay> &days) {
    QJsonArray profits;
    for (const FundHistory::TrendDay &day : days)
        profits.append(QJsonObject{{QStringLiteral("date"), day.day.toString(Qt::ISODate)},
                                   {QStringLiteral("ljProfit"), percent(day.fund)},
                                   {QStringLiteral("hzProfit"), percent(day.index)},
                                   {QStringLiteral("tlProfit"), percent(day.peers)}});
    // An empty list has no last element to read, so a default TrendDay takes its place and the
    // reply keeps all its keys.
    const FundHistory::TrendDay last = days.isEmpty() ? FundHistory::TrendDay{} : days.last();
    return {{QStringLiteral("profitArr"), profits},
            {QStringLiteral("ljChangeProfit"), percent(last.fund)},
            {QStringLiteral("hsChangeProfit"), percent(last.index)},
            {QStringLiteral("tlChangeProfit"), percent(last.peers)}};
}

// The day is sent as the number TradingCalendar::startOf() gives for it, written as text, where
// netPage() and profitTrend() send ISO dates. PERNAV holds the wan figure here, not a net value.
QJsonArray FundWire::moneyYields(const QList<FundHistory::YieldDay> &days) {
    QJsonArray shown;
    for (const FundHistory::YieldDay &day : days)
        shown.append(QJsonObject{{QStringLiteral("DATE"), QString::number(TradingCalendar::startOf(day.day))},
                                 {QStringLiteral("PERNAV"), DevMoney::fourDecimals(day.wan)},
                                 {QStringLiteral("YIELD7DAY"), DevMoney::fourDecimals(day.yield7)}});
    return shown;
}

// Without a latest day the two yield figures are empty strings and the date is worked out from an
// invalid QDate, while yearIncome is still sent as it came.
QJsonObject FundWire::sevenRate(const std::optional<FundHistory::YieldDay> &latest, const QString &yearIncome) {
    // The page shows WANPERNAV as the year's rise and NVGR52W as the day's income.
    return {{QStringLiteral("CHANGEDATE"), QString::number(TradingCalendar::startOf(latest ? latest->day : QDate()))},
            {QStringLiteral("YIELD7DAY"), latest ? DevMoney::fourDecimals(latest->yield7) : QString()},
            {QStringLiteral("WANPERNAV"), yearIncome},
            {QStringLiteral("NVGR52W"), latest ? DevMoney::fourDecimals(latest->wan) : QString()}};
}

// No estimate gives an empty object, without any of the keys, so the app must test for them before
// reading.
QJsonObject FundWire::estimate(const std::optional<FundHistory::Estimate> &estimate) {
    if (!estimate)
        return {};
    // Each minute has its rise with two decimals, its value with four and its time as a number in
    // text.
    QJsonArray minutes;
    for (const FundHistory::EstimateMinute &minute : estimate->minutes)
        minutes.append(QJsonObject{{QStringLiteral("rate"), percent(minute.rise)},
                                   {QStringLiteral("value"), DevMoney::fourDecimals(minute.value)},
                                   {QStringLiteral("create_time"), QString::number(minute.at)}});
    // The time is always 15:00 of the estimate's day, whatever the last minute in the list is.
    return {{QStringLiteral("currentValue"), DevMoney::fourDecimals(estimate->net)},
            {QStringLiteral("currentRate"), percent(estimate->rise)},
            {QStringLiteral("date"), QString(estimate->day.toString(Qt::ISODate) + QStringLiteral(" 15:00"))},
            {QStringLiteral("list"), minutes}};
}
