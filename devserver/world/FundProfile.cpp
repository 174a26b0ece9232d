/*
 * Puts together what a fund's pages show from the world's rows. The constructor reads the fund's
 * catalogue entry and facts once; the page methods combine them with queries of their own, while
 * header() and marketPhases() also rank the fund against its peers through place(). Money funds
 * are left out of that ranking. The world and the peers are held by reference, so both must
 * outlive the profile.
 */
#include "devserver/world/FundProfile.h"

#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevFundFacts.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/SaleFees.h"
#include "devserver/world/TradingCalendar.h"

#include <QDate>

#include <algorithm>

namespace {

using JsonField::field;

QString percent(double value) {
    return QString::number(value, 'f', 2);
}

// The place of `own` among `values` by size, the largest first, and how many were compared; empty when the fund
// has no such figure.
FundProfile::Place place(const QString &own, const QStringList &values) {
    if (own.isEmpty())
        return {};
    // Only strictly larger figures push the fund back, so equal ones share a place and the fund's
    // own never counts against it: 5 among 8, 5, 5, 2 and an empty text is place 2 of 4.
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
    // A latest value of 2024-03-15 gives a cutoff of 2024-02-14 in quarter 0, whose end, 03-31, is
    // still ahead, so the answer is the day before 01-01: 2023-12-31. A latest value of 2024-04-30
    // gives a cutoff of 03-31, which is itself a quarter's end and is taken.
    const QDate cutoff = latest.addDays(-30);
    const int quarter = (cutoff.month() - 1) / 3;
    const QDate end = QDate(cutoff.year(), quarter * 3 + 3, 1).addMonths(1).addDays(-1);
    return end <= cutoff ? end : QDate(cutoff.year(), quarter * 3 + 1, 1).addDays(-1);
}

} // namespace

// A code the catalogue does not hold leaves a default Fund instead of failing.
FundProfile::FundProfile(const DevWorld &world, FundPeers &peers, const QString &code)
    : m_world(world)
    , m_peers(peers)
    , m_code(code)
    , m_fund(DevCatalogue::fund(world, code).value_or(DevCatalogue::Fund{}))
    , m_facts(factsOf(world, code)) {}

// Static, as it runs in the constructor's initializer list and so depends on nothing but its
// arguments.
FundProfile::Facts FundProfile::factsOf(const DevWorld &world, const QString &code) {
    const QJsonObject row = world.row("SELECT full_name, founded, scale, custodian, idea, strategy, "
                                      "stock_share, bond_share FROM fund_facts WHERE code = ?",
                                      {code});
    // A missing or non-numeric column reads as 0.
    const auto number = [&row](const char *key) { return row.value(QLatin1String(key)).toDouble(); };
    return {.fullName = field(row, "full_name"),
            .founded = day(field(row, "founded")),
            .scale = number("scale"),
            .custodian = field(row, "custodian"),
            .idea = field(row, "idea"),
            .strategy = field(row, "strategy"),
            .stockShare = number("stock_share"),
            .bondShare = number("bond_share")};
}

// One 亿 is 1e8, so 250000000 yuan reads "2.50亿".
QString FundProfile::scaleText(double yuan) {
    return QString::number(yuan / 1e8, 'f', 2) + QStringLiteral("亿");
}

FundProfile::Header FundProfile::header() const {
    const QDate today = TradingCalendar::dayOf(m_world.now());
    // 365.25 spreads the leap days over the years. Without a valid founding day daysTo() gives 0,
    // and so the years are 0.
    Header header{.fund = m_fund,
                  .labels = DevFundFacts::labels(m_world, m_code),
                  .years = m_facts.founded.daysTo(today) / 365.25,
                  .standing = std::nullopt};
    if (m_fund.isMoneyFund())
        return header;
    QStringList incomes;
    QStringList chances;
    // The fund's own figures are among its peers'.
    FundPeers::Figures own;
    // One pass collects the figures to rank against and picks out the fund's own entry; if none
    // carries its code, `own` stays empty and so does its place by rising months.
    for (const FundPeers::Figures &peer : m_peers.ofType(m_fund.type)) {
        incomes.append(peer.yearIncome);
        chances.append(peer.monthRiseChance);
        if (peer.code == m_code)
            own = peer;
    }
    // The year's income comes from the catalogue entry, the rising months and the deepest fall
    // from the peers' entry.
    header.standing = Standing{.income = place(m_fund.yearIncome, incomes),
                               .monthRiseChance = own.monthRiseChance,
                               .chance = place(own.monthRiseChance, chances),
                               .maxDrawdown = own.maxDrawdown,
                               .scale = m_facts.scale};
    return header;
}

QList<FundProfile::MarketPhase> FundProfile::marketPhases() const {
    QList<MarketPhase> phases;
    if (m_fund.isMoneyFund())
        return phases;
    const QList<FundPeers::Phase> year = m_peers.phases();
    const QList<FundPeers::Figures> peers = m_peers.ofType(m_fund.type);
    // `own` points into the local list, which therefore has to live until the loop below is done.
    const auto own = std::find_if(peers.begin(), peers.end(),
                                  [this](const FundPeers::Figures &peer) { return peer.code == m_code; });
    if (own == peers.end())
        return phases;
    // Phases and rises are matched by index alone, so each peer's rises must stand in the order of
    // phases().
    for (qsizetype n = 0; n < year.size(); ++n) {
        const QString rise = own->phaseRises.value(n);
        if (rise.isEmpty())
            continue;
        // Peers too young for the phase add an empty text, which place() skips, so the number
        // compared can differ from phase to phase.
        QStringList rises;
        for (const FundPeers::Figures &peer : peers)
            rises.append(peer.phaseRises.value(n));
        phases.append({.from = year.at(n).from,
                       .to = year.at(n).to,
                       .feature = year.at(n).feature,
                       .rise = rise,
                       .place = place(rise, rises)});
    }
    return phases;
}

FundProfile::Basic FundProfile::basic() const {
    // An unknown type falls through as an empty object, which leaves both yearly fees empty.
    const QJsonObject type = m_world.reference(QStringLiteral("fundTypes")).toObject().value(m_fund.type).toObject();
    Basic basic{.fullName = m_facts.fullName,
                .founded = m_facts.founded,
                .scale = m_facts.scale,
                .company = m_fund.company,
                .custodian = m_facts.custodian,
                .idea = m_facts.idea,
                .strategy = m_facts.strategy,
                .managementFee = type.value(QLatin1String("admin")).toString(),
                .custodyFee = type.value(QLatin1String("trust")).toString(),
                .purchase = {},
                .redemption = {}};
    // The purchase fee falls with the amount; from five million on it is a fixed sum in yuan.
    if (!m_fund.isMoneyFund()) {
        // The discount is the ratio of the fund's two rates and holds for each percentage band.
        // With 1.50 standard and 0.15 paid it is 0.1, so the bands read 1.50/0.15, 1.00/0.10 and
        // 0.60/0.06. A standard rate of 0 takes 1, which avoids dividing by zero.
        const double standard = m_fund.oldRate.toDouble();
        const double paid = m_fund.feeRate.toDouble();
        const double discount = standard > 0 ? paid / standard : 1;
        for (const auto &[range, part] :
             {std::pair{"M<100万", 1.0}, std::pair{"100万≤M<300万", 2.0 / 3}, std::pair{"300万≤M<500万", 0.4}})
            basic.purchase.append(
                {QString::fromUtf8(range), percent(standard * part), percent(standard * part * discount)});
        // A sum in yuan, not a rate, so the discount does not touch it and both columns agree.
        basic.purchase.append({QStringLiteral("M≥500万"), QStringLiteral("1000"), QStringLiteral("1000")});
    }
    // The discount is for purchases only, so the paid text stays empty here.
    for (const SaleFees::Band &band : SaleFees::ofType(m_world, m_fund.type))
        basic.redemption.append({band.range, band.percent, QString()});
    return basic;
}

// Stocks, industries and bonds share one table, told apart by `kind`; `seq` fixes the order shown.
QList<FundProfile::Holding> FundProfile::holdings(const QString &kind) const {
    QList<Holding> held;
    for (const QJsonObject &row :
         m_world.rows("SELECT * FROM fund_holdings WHERE code = ? AND kind = ? ORDER BY seq", {m_code, kind}))
        held.append({.name = field(row, "name"),
                     .security = field(row, "security"),
                     .share = row.value(QLatin1String("share")).toDouble()});
    return held;
}

FundProfile::AssetReport FundProfile::assetReport() const {
    static const QStringList quarters{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                                      QStringLiteral("四")};
    const QDate report = reportDay(m_fund.netDay);
    // Only the end and the title follow the report's day; the size and shares are the facts'
    // single figures. The shares are percentages, hence the division: 80 of 200000000 yuan is
    // 160000000.
    return {.end = report,
            .title = QStringLiteral("%1年%2季报").arg(report.year()).arg(quarters.at((report.month() - 1) / 3)),
            .stockShare = m_facts.stockShare,
            .bondShare = m_facts.bondShare,
            .scale = m_facts.scale,
            .stocks = m_facts.scale * m_facts.stockShare / 100,
            .bonds = m_facts.scale * m_facts.bondShare / 100};
}

FundProfile::Portfolio FundProfile::portfolio() const {
    // Filled by position in the order of Portfolio's fields. Three of them have the same type, so
    // swapping two lists would still compile.
    return {holdings(QStringLiteral("stock")), holdings(QStringLiteral("industry")), assetReport(),
            holdings(QStringLiteral("bond"))};
}

// One query fetches the first day and the first and latest net values, with ?1 binding the code
// once for its three uses. Days are ISO texts, whose alphabetical order is their order in time, so
// min() and ORDER BY work on them.
QList<FundProfile::Manager> FundProfile::managers() const {
    // The managers took the fund over on the first day the world holds of it.
    const QJsonObject ends =
        m_world.row("SELECT min(day) AS first, (SELECT net FROM fund_nets WHERE code = ?1 ORDER BY day "
                    "LIMIT 1) AS base, (SELECT net FROM fund_nets WHERE code = ?1 ORDER BY day DESC "
                    "LIMIT 1) AS latest FROM fund_nets WHERE code = ?1",
                    {m_code});
    const qint64 since = TradingCalendar::startOf(day(field(ends, "first")));
    // A first value of 1.0000 and a latest of 1.2500 give "25.00".
    const QString yield = percent(
        (ends.value(QLatin1String("latest")).toDouble() / ends.value(QLatin1String("base")).toDouble() - 1) * 100);
    QList<Manager> managers;
    // The start and the rise belong to the fund, so its managers all carry the same two figures.
    for (const QJsonObject &manager :
         m_world.rows("SELECT managers.id, managers.name FROM fund_managers JOIN managers ON managers.id = "
                      "manager WHERE code = ? ORDER BY seq",
                      {m_code}))
        managers.append({.id = field(manager, "id"), .name = field(manager, "name"), .since = since, .yield = yield});
    return managers;
}
