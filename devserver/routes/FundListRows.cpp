/*
 * Builds the JSON row of a fund and keeps the fund list and the built rows in memory under one
 * mutex, tied to the generation number of the world's series. funds() checks that number first and
 * refreshes or drops what has gone stale, while line() does not check it, so a caller takes the
 * list from funds() and then asks for the rows of its entries. A row is built on first request and
 * then answered from the hash until the generation moves.
 */
#include "devserver/routes/FundListRows.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundHistory.h"
#include "devserver/world/FundSummaries.h"

namespace {

// Funds of this type get a row of yields; the rest get net value, rises and drawdown.
const QString MoneyType = QStringLiteral("10400");

// A fund as the lists by type and the filter show it, its rises and falls read off its history as its page reads
// them.
QJsonObject listed(const DevWorld &world, FundSummaries &summaries, const FundLists::Listed &fund) {
    const QString &code = fund.code;
    QJsonObject shown{{QStringLiteral("fund_name"), fund.name},
                      {QStringLiteral("code"), code},
                      {QStringLiteral("fund_type"), fund.type}};
    if (fund.type == MoneyType) {
        // With no yield day on record both figures go out as empty strings, not as zeros. The
        // early return below leaves out the keys for net value and rises.
        const std::optional<FundHistory::YieldDay> latest = FundHistory(world, code).latestYield();
        shown.insert(QStringLiteral("yield_7day"), latest ? DevMoney::fourDecimals(latest->yield7) : QString());
        shown.insert(QStringLiteral("wan_per_nav"), latest ? DevMoney::fourDecimals(latest->wan) : QString());
        shown.insert(QStringLiteral("fund_type_name"), DevCatalogue::typeName(world, fund.type, fund.moneyType));
        shown.insert(QStringLiteral("pid"), code);
        return shown;
    }
    const FundHistory::Summary summary = summaries.of(code);
    shown.insert(QStringLiteral("fund_net"), world.fundNet(code));
    shown.insert(QStringLiteral("year_income"), fund.yearIncome);
    shown.insert(QStringLiteral("month_rise"), fund.monthRise);
    shown.insert(QStringLiteral("month_rate_3"), summary.threeMonthRise);
    shown.insert(QStringLiteral("month_rate_6"), summary.sixMonthRise);
    shown.insert(QStringLiteral("year_rate_1"), summary.yearRise);
    shown.insert(QStringLiteral("fund_money_type"), fund.moneyType);
    shown.insert(QStringLiteral("maxinum"), summary.maxDrawdown);
    shown.insert(QStringLiteral("month_rise_chance"), summary.monthRiseChance);
    return shown;
}

} // namespace

FundListRows::FundListRows(const DevWorld &world, std::shared_ptr<FundSummaries> summaries)
    : m_world(world)
    , m_summaries(std::move(summaries)) {}

QList<FundLists::Listed> FundListRows::funds() {
    std::lock_guard lock(m_mutex);
    keepUp();
    // Empty means not read yet or dropped by keepUp().
    if (m_funds.isEmpty())
        m_funds = FundLists::withFacts(m_world);
    return m_funds;
}

QJsonObject FundListRows::line(const FundLists::Listed &fund) {
    std::lock_guard lock(m_mutex);
    // Rows are keyed by code alone, so the facts of the first caller stand until the rows are
    // cleared.
    auto found = m_lines.constFind(fund.code);
    if (found == m_lines.cend())
        found = m_lines.insert(fund.code, listed(m_world, *m_summaries, fund));
    return *found;
}

void FundListRows::keepUp() {
    const quint64 generation = m_world.seriesGeneration();
    if (generation == m_generation)
        return;
    m_generation = generation;
    // A new day moves the funds' figures alone.
    if (!m_funds.isEmpty() && !FundLists::refreshFigures(m_world, m_funds))
        m_funds.clear();
    // The rows hold copies of the figures, so they go even when the list was refreshed in place.
    m_lines.clear();
}
