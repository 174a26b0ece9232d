#include "devserver/world/FundProfile.h"

#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFundFacts.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/TradingCalendar.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <functional>

namespace {

using JsonField::field;

QString percent(double value) {
    return QString::number(value, 'f', 2);
}

// A number the world keeps, with two decimals; empty when it keeps none.
QString twoDecimals(const QJsonObject &row, const char *key) {
    const QJsonValue value = row.value(QLatin1String(key));
    return value.isDouble() ? QString::number(value.toDouble(), 'f', 2) : QString();
}

// The place of `own` among `values` by size, the largest first, and how many were compared; empty when the fund
// has no such figure.
std::pair<QString, QString> place(const QString &own, const QStringList &values) {
    if (own.isEmpty())
        return {};
    int ahead = 0;
    int compared = 0;
    for (const QString &value : values) {
        if (value.isEmpty())
            continue;
        ++compared;
        if (value.toDouble() > own.toDouble())
            ++ahead;
    }
    return {QString::number(ahead + 1), QString::number(compared)};
}

QDate day(const QString &iso) {
    return QDate::fromString(iso, Qt::ISODate);
}

// The quarter's report the fund last published: the latest quarter that ended a month before its latest net value.
QDate reportDay(const QDate &latest) {
    const QDate cutoff = latest.addDays(-30);
    const int quarter = (cutoff.month() - 1) / 3;
    const QDate end = QDate(cutoff.year(), quarter * 3 + 3, 1).addMonths(1).addDays(-1);
    return end <= cutoff ? end : QDate(cutoff.year(), quarter * 3 + 1, 1).addDays(-1);
}

} // namespace

FundProfile::FundProfile(const DevWorld &world, FundPeers &peers, const QString &code)
    : m_world(world)
    , m_peers(peers)
    , m_code(code)
    , m_fund(DevCatalogue::fund(world, code))
    , m_facts(world.row(QStringLiteral("SELECT * FROM fund_facts WHERE code = ?"), {code})) {}

QString FundProfile::scaleText(double yuan) {
    return QString::number(yuan / 1e8, 'f', 2) + QStringLiteral("亿");
}

QJsonObject FundProfile::header(int critiques) const {
    const bool money = field(m_fund, "money_type") == QLatin1String("1");
    const QString type = field(m_fund, "type");
    const QDate today = TradingCalendar::dayOf(m_world.now());
    const double years = day(field(m_facts, "founded")).daysTo(today) / 365.25;
    QJsonObject info{{QStringLiteral("fundId"), m_code},
                     {QStringLiteral("fundCode"), m_code},
                     {QStringLiteral("code"), m_code},
                     {QStringLiteral("fund_name"), field(m_fund, "name")},
                     {QStringLiteral("fund_status"), field(m_fund, "status")},
                     {QStringLiteral("messageNum"), QString::number(critiques)},
                     {QStringLiteral("type"), DevFundFacts::labels(m_world, m_code)},
                     {QStringLiteral("year_num"), QString::number(std::max(0.0, years), 'f', 1)},
                     {QStringLiteral("ta_name"), field(m_fund, "company")},
                     {QStringLiteral("manager_name"), field(m_fund, "managers")},
                     {QStringLiteral("fund_type"), type},
                     {QStringLiteral("risk_level"), field(m_fund, "risk_level")},
                     {QStringLiteral("mz_level"), field(m_fund, "risk_level")},
                     {QStringLiteral("id_number"), QString()},
                     {QStringLiteral("min_price"), field(m_fund, "min_price")},
                     {QStringLiteral("fund_money_type"), field(m_fund, "money_type")},
                     {QStringLiteral("fund_net"), field(m_fund, "net")},
                     {QStringLiteral("year_income"), field(m_fund, "year_income")}};
    if (money) {
        // A money fund is not ranked and keeps its value: the page reads neither.
        for (const char *key : {"last_rise", "week_rise", "income_curr_ranking", "income_max_ranking",
                                "month_rise_chance", "rise_curr_ranking", "rise_max_ranking"})
            info.insert(QLatin1String(key), QString());
        info.insert(QStringLiteral("maxinum"), QStringLiteral("0.00"));
        return info;
    }
    QStringList incomes;
    QStringList chances;
    // The fund's own figures are among its peers'.
    FundPeers::Figures own;
    for (const FundPeers::Figures &peer : m_peers.ofType(type)) {
        incomes.append(peer.yearIncome);
        chances.append(peer.monthRiseChance);
        if (peer.code == m_code)
            own = peer;
    }
    const QString chance = own.monthRiseChance;
    const auto [incomePlace, incomeCount] = place(field(m_fund, "year_income"), incomes);
    const auto [chancePlace, chanceCount] = place(chance, chances);
    info.insert(QStringLiteral("last_rise_name"), QStringLiteral("昨日涨幅"));
    info.insert(QStringLiteral("last_rise"), field(m_fund, "last_rise"));
    info.insert(QStringLiteral("week_rise"), field(m_fund, "week_rise"));
    info.insert(QStringLiteral("fund_net_time"), day(field(m_fund, "net_day")).toString(QStringLiteral("yyyyMMdd")));
    info.insert(QStringLiteral("income_curr_ranking"), incomePlace);
    info.insert(QStringLiteral("income_max_ranking"), incomeCount);
    info.insert(QStringLiteral("month_rise_chance"), chance);
    info.insert(QStringLiteral("rise_curr_ranking"), chancePlace);
    info.insert(QStringLiteral("rise_max_ranking"), chanceCount);
    // The page shows the fall as a loss.
    info.insert(QStringLiteral("maxinum"), QString(QLatin1Char('-') + own.maxDrawdown));
    info.insert(QStringLiteral("FNVSUM"), scaleText(m_facts.value(QLatin1String("scale")).toDouble()));
    info.insert(QStringLiteral("fee_rate"), field(m_fund, "fee_rate"));
    info.insert(QStringLiteral("old_rate"), field(m_fund, "old_rate"));
    return info;
}

QJsonArray FundProfile::marketPhases() const {
    QJsonArray phases;
    if (field(m_fund, "money_type") == QLatin1String("1"))
        return phases;
    const QList<FundPeers::Phase> year = m_peers.phases();
    const QList<FundPeers::Figures> peers = m_peers.ofType(field(m_fund, "type"));
    const auto own = std::find_if(peers.begin(), peers.end(),
                                  [this](const FundPeers::Figures &peer) { return peer.code == m_code; });
    if (own == peers.end())
        return phases;
    const auto dotted = [](const QString &iso) { return day(iso).toString(QStringLiteral("yyyy.MM.dd")); };
    for (qsizetype n = 0; n < year.size(); ++n) {
        const QString rise = own->phaseRises.value(n);
        if (rise.isEmpty())
            continue;
        QStringList rises;
        for (const FundPeers::Figures &peer : peers)
            rises.append(peer.phaseRises.value(n));
        const auto [ranking, count] = place(rise, rises);
        phases.append(QJsonObject{{QStringLiteral("start_time"), dotted(year.at(n).from)},
                                  {QStringLiteral("end_time"), dotted(year.at(n).to)},
                                  {QStringLiteral("feature"), year.at(n).feature},
                                  {QStringLiteral("profit"), rise},
                                  {QStringLiteral("ranking"), ranking},
                                  {QStringLiteral("count_amount"), count}});
    }
    return phases;
}

QJsonObject FundProfile::basic() const {
    const bool money = field(m_fund, "money_type") == QLatin1String("1");
    const QJsonObject type =
        m_world.reference(QStringLiteral("fundTypes")).toObject().value(field(m_fund, "type")).toObject();
    // The purchase fee falls with the amount; from five million on it is a fixed sum in yuan.
    QJsonArray pay;
    if (!money) {
        const double standard = field(m_fund, "old_rate").toDouble();
        const double paid = field(m_fund, "fee_rate").toDouble();
        const double discount = standard > 0 ? paid / standard : 1;
        for (const auto &[range, part] :
             {std::pair{"M<100万", 1.0}, std::pair{"100万≤M<300万", 2.0 / 3}, std::pair{"300万≤M<500万", 0.4}}) {
            pay.append(QJsonObject{{QStringLiteral("RANGE"), QString::fromUtf8(range)},
                                   {QStringLiteral("RATET"), percent(standard * part)},
                                   {QStringLiteral("PRERATET"), percent(standard * part * discount)},
                                   {QStringLiteral("SUBJECTL"), QString()},
                                   {QStringLiteral("SUBJECTT"), QString()}});
        }
        pay.append(QJsonObject{{QStringLiteral("RANGE"), QStringLiteral("M≥500万")},
                               {QStringLiteral("RATET"), QStringLiteral("1000")},
                               {QStringLiteral("PRERATET"), QStringLiteral("1000")},
                               {QStringLiteral("SUBJECTL"), QString()},
                               {QStringLiteral("SUBJECTT"), QString()}});
    }
    QJsonArray sale;
    for (const QJsonValue &band : type.value(QLatin1String("sale")).toArray())
        sale.append(QJsonObject{{QStringLiteral("RANGE"), band.toArray().at(0)},
                                {QStringLiteral("RATET"), band.toArray().at(1)}});
    return {{QStringLiteral("SECURITYNAME"), field(m_facts, "full_name")},
            {QStringLiteral("FOUNDDATE"), field(m_facts, "founded")},
            {QStringLiteral("FNVSUM"), twoDecimals(m_facts, "scale")},
            {QStringLiteral("COMPANYNAME_M"), field(m_fund, "company")},
            {QStringLiteral("COMPANYNAME_T"), field(m_facts, "custodian")},
            {QStringLiteral("IIDEA"), field(m_facts, "idea")},
            {QStringLiteral("ISTRATERGY"), field(m_facts, "strategy")},
            {QStringLiteral("ADMINRATET"), type.value(QLatin1String("admin"))},
            {QStringLiteral("TRUSTRATET"), type.value(QLatin1String("trust"))},
            {QStringLiteral("payInfo"), pay},
            {QStringLiteral("saleInfo"), sale}};
}

QJsonArray FundProfile::holdings(const QString &kind) const {
    QJsonArray shown;
    for (const QJsonObject &row : m_world.rows(
             QStringLiteral("SELECT * FROM fund_holdings WHERE code = ? AND kind = ? ORDER BY seq"), {m_code, kind})) {
        const QString share = twoDecimals(row, "share");
        if (kind == QLatin1String("stock"))
            shown.append(QJsonObject{{QStringLiteral("stockName"), field(row, "name")},
                                     {QStringLiteral("pctnv"), share},
                                     {QStringLiteral("stockCode"), field(row, "security")}});
        else if (kind == QLatin1String("bond"))
            shown.append(
                QJsonObject{{QStringLiteral("BONDNAME"), field(row, "name")}, {QStringLiteral("PCTNV"), share}});
        else
            shown.append(QJsonObject{{QStringLiteral("industry_name"), field(row, "name")},
                                     {QStringLiteral("proportion"), share},
                                     {QStringLiteral("proportionDisplay"), QString(share + QLatin1Char('%'))}});
    }
    return shown;
}

QJsonObject FundProfile::assetReport() const {
    static const QStringList quarters{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                      QStringLiteral("四")};
    const QDate report = reportDay(day(field(m_fund, "net_day")));
    const double scale = m_facts.value(QLatin1String("scale")).toDouble();
    const double stocks = m_facts.value(QLatin1String("stock_share")).toDouble();
    const double bonds = m_facts.value(QLatin1String("bond_share")).toDouble();
    return {{QStringLiteral("SIPCTNV"), percent(stocks)},
            {QStringLiteral("BCTNV"), percent(bonds)},
            {QStringLiteral("ENDDATE"), report.toString(Qt::ISODate)},
            {QStringLiteral("REPORTTYPE"),
             QStringLiteral("%1年%2季报").arg(report.year()).arg(quarters.at((report.month() - 1) / 3))},
            {QStringLiteral("SECURITYCODE"), m_code},
            {QStringLiteral("FNVSUM"), percent(scale)},
            {QStringLiteral("SIMVSUM"), percent(scale * stocks / 100)},
            {QStringLiteral("BSUM"), percent(scale * bonds / 100)}};
}

QJsonObject FundProfile::portfolio() const {
    return {{QStringLiteral("tenStock"), holdings(QStringLiteral("stock"))},
            {QStringLiteral("fundConfigInfo"), holdings(QStringLiteral("industry"))},
            {QStringLiteral("fundAssetInfo"), assetReport()},
            {QStringLiteral("bondInfo"), holdings(QStringLiteral("bond"))}};
}

QJsonArray FundProfile::managers() const {
    // The managers took the fund over on the first day the world holds of it.
    const QJsonObject ends =
        m_world.row(QStringLiteral("SELECT min(day) AS first, (SELECT net FROM fund_nets WHERE code = ?1 ORDER BY day "
                                   "LIMIT 1) AS base, (SELECT net FROM fund_nets WHERE code = ?1 ORDER BY day DESC "
                                   "LIMIT 1) AS latest FROM fund_nets WHERE code = ?1"),
                    {m_code});
    const QString since = QString::number(TradingCalendar::startOf(day(field(ends, "first"))));
    const QString yield = percent(
        (ends.value(QLatin1String("latest")).toDouble() / ends.value(QLatin1String("base")).toDouble() - 1) * 100);
    QJsonArray managers;
    for (const QJsonObject &manager : m_world.rows(
             QStringLiteral("SELECT managers.id, managers.name FROM fund_managers JOIN managers ON managers.id = "
                            "manager WHERE code = ? ORDER BY seq"),
             {m_code}))
        managers.append(QJsonObject{{QStringLiteral("PERSONNAME"), field(manager, "name")},
                                    {QStringLiteral("PERSONCODE"), field(manager, "id")},
                                    {QStringLiteral("POSTSDATE"), since},
                                    {QStringLiteral("POSTEDATE"), QStringLiteral("0")},
                                    {QStringLiteral("YIELDSINCES"), yield},
                                    {QStringLiteral("PICTURE"), QString()},
                                    {QStringLiteral("SECURITYCODE"), m_code}});
    return managers;
}
