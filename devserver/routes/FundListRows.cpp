#include "devserver/routes/FundListRows.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundHistory.h"
#include "devserver/world/FundLists.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/TradingCalendar.h"

namespace {

using JsonField::field;

const QString MoneyType = QStringLiteral("10400");

// A fund as the lists by type and the filter show it, its rises and falls read off its history as its page reads
// them.
QJsonObject listed(const DevWorld &world, const QJsonObject &fund) {
    const QString code = field(fund, "code");
    QJsonObject shown{{QStringLiteral("fund_name"), field(fund, "name")},
                      {QStringLiteral("code"), code},
                      {QStringLiteral("fund_type"), field(fund, "type")}};
    if (field(fund, "type") == MoneyType) {
        const QJsonObject latest = DevCatalogue::latestYield(world, code);
        for (const auto &[key, column] : {std::pair{"yield_7day", "yield7"}, std::pair{"wan_per_nav", "wan"}})
            shown.insert(QLatin1String(key),
                         latest.isEmpty() ? QString()
                                          : DevMoney::fourDecimals(latest.value(QLatin1String(column)).toDouble()));
        shown.insert(QStringLiteral("fund_type_name"),
                     DevCatalogue::typeName(world, field(fund, "type"), field(fund, "money_type")));
        shown.insert(QStringLiteral("pid"), code);
        return shown;
    }
    const FundHistory history(world, code);
    shown.insert(QStringLiteral("fund_net"), world.fundNet(code));
    shown.insert(QStringLiteral("year_income"), field(fund, "year_income"));
    shown.insert(QStringLiteral("month_rise"), field(fund, "month_rise"));
    shown.insert(QStringLiteral("month_rate_3"), history.rise(3));
    shown.insert(QStringLiteral("month_rate_6"), history.rise(6));
    // A fund younger than a year has no year's figure.
    shown.insert(QStringLiteral("year_rate_1"), history.rise(12));
    shown.insert(QStringLiteral("fund_money_type"), field(fund, "money_type"));
    shown.insert(QStringLiteral("maxinum"), history.maxDrawdown());
    shown.insert(QStringLiteral("month_rise_chance"), history.monthRiseChance());
    return shown;
}

} // namespace

FundListRows::FundListRows(const DevWorld &world)
    : m_world(world) {}

QList<QJsonObject> FundListRows::funds() {
    std::lock_guard lock(m_mutex);
    keepUp();
    if (m_funds.isEmpty())
        m_funds = FundLists::withFacts(m_world);
    return m_funds;
}

QJsonObject FundListRows::line(const QJsonObject &fund) {
    std::lock_guard lock(m_mutex);
    const QString code = field(fund, "code");
    auto found = m_lines.constFind(code);
    if (found == m_lines.cend())
        found = m_lines.insert(code, listed(m_world, fund));
    return *found;
}

void FundListRows::keepUp() {
    const QDate day = TradingCalendar::lastPricedDay(m_world.now());
    const int fundCount = FundLists::count(m_world);
    if (day == m_day && fundCount == m_fundCount)
        return;
    m_day = day;
    m_fundCount = fundCount;
    m_funds.clear();
    m_lines.clear();
}
