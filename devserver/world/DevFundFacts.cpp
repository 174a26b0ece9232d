/*
 * Writes the facts and holdings of one fund into the world and reads its tags back. add() prefers
 * what the seed's fund object gives and fills gaps from the reference entry of the fund's type,
 * the shared pools and a number taken from its code, never from chance, so a fund comes out the
 * same each time. It reads the first day and the length of the history from fund_nets, which must
 * be filled before. labels() joins the stored tags with the fund's present status, so a change of
 * status shows without writing the facts again.
 */
#include "devserver/world/DevFundFacts.h"

#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace {

// The seed's rows of a full history; a shorter one started when the fund did.
constexpr int FullHistory = 253;

using JsonField::field;

// Rounds to two decimals, so 7.533 becomes 7.53.
double share(double value) {
    return std::round(value * 100) / 100;
}

// A fund's own choice among the pools, fixed by its code, so every world gives it the same holdings.
QList<QJsonValue> pick(const QJsonArray &pool, int count, quint32 seed) {
    // Walks the pool in steps of 3 from the seed and wraps round: 10 entries, seed 7 and count 4
    // give places 7, 0, 3 and 6. The places are all different as long as the size of the pool is
    // not a multiple of 3. An empty pool ends the loop before the remainder is taken, so there is
    // no division by zero.
    QList<QJsonValue> chosen;
    for (int k = 0; k < count && k < pool.size(); ++k)
        chosen.append(pool.at(int((seed + quint32(k) * 3) % quint32(pool.size()))));
    return chosen;
}

} // namespace

void DevFundFacts::add(DevWorld &world, const QJsonObject &fund) {
    const QString code = field(fund, "code");
    const bool money = field(fund, "moneyType") == QLatin1String("1");
    const QJsonObject types = world.reference(QStringLiteral("fundTypes")).toObject();
    // A type that the reference lacks, or holds as an empty object, borrows the entry of 10200.
    const QJsonObject type = types.value(field(fund, "type")).toObject().isEmpty()
                                 ? types.value(QStringLiteral("10200")).toObject()
                                 : types.value(field(fund, "type")).toObject();
    // The code read as a number, so "000123" gives 123; a code that is not a number gives 0.
    const quint32 seed = code.toUInt();

    const QString firstDay = world.text("SELECT min(day) FROM fund_nets WHERE code = ?", {code});
    const int days = world.text("SELECT count(*) FROM fund_nets WHERE code = ?", {code}).toInt();
    QString founded = firstDay;
    // The seed's founding day counts only with a full history behind it and when it is earlier
    // than the first net value; a fund with 100 days keeps its first day. The days are compared as
    // text, so both must be written alike with the year first.
    if (days >= FullHistory && !field(fund, "founded").isEmpty() && field(fund, "founded") < firstDay)
        founded = field(fund, "founded");

    QJsonArray labels = fund.value(QLatin1String("labels")).toArray();
    if (labels.isEmpty())
        labels = {
            DevCatalogue::typeName(world, field(fund, "type"), field(fund, "moneyType")),
            world.reference(QStringLiteral("riskNames")).toObject().value(field(fund, "risk", QStringLiteral("3")))};

    const QJsonObject holdings = fund.value(QLatin1String("holdings")).toObject();
    // Asks whether the key is there, not whether its value is positive, so a 0 given by the seed
    // stands. Otherwise the type's share moves by -3 to +3: with 80 and seed 123, 123 % 7 is 4,
    // which gives 81. A type without stocks stays at 0.
    const double stockShare = holdings.contains(QLatin1String("stockShare"))
                                  ? holdings.value(QLatin1String("stockShare")).toDouble()
                                  : (type.value(QLatin1String("stockShare")).toDouble() > 0
                                         ? type.value(QLatin1String("stockShare")).toDouble() + int(seed % 7) - 3
                                         : 0);
    // Moves the type's share by -2 to +2 in the same way: 15 with seed 123 gives 16.
    const double bondShare = holdings.contains(QLatin1String("bondShare"))
                                 ? holdings.value(QLatin1String("bondShare")).toDouble()
                                 : type.value(QLatin1String("bondShare")).toDouble() + int(seed % 5) - 2;
    // Without a figure from the seed the size runs from 1e8 up to 4.909e10; seed 123 gives 1.33e9.
    const double scale = fund.value(QLatin1String("scale")).toDouble(1e8 + double(seed % 4900) * 1e7);

    world.exec("INSERT INTO fund_facts(code, full_name, founded, scale, custodian, labels, idea, "
               "strategy, subtype, subject, style, stock_share, bond_share) VALUES (?, ?, ?, ?, ?, ?, "
               "?, ?, ?, ?, ?, ?, ?)",
               {code,
                field(fund, "fullName",
                      field(fund, "name") + (money ? QStringLiteral("货币市场基金") : QStringLiteral("证券投资基金"))),
                founded, scale, field(fund, "custodian", QStringLiteral("青屿银行股份有限公司")),
                QString::fromUtf8(QJsonDocument(labels).toJson(QJsonDocument::Compact)),
                field(fund, "idea", type.value(QLatin1String("idea")).toString()),
                field(fund, "strategy", type.value(QLatin1String("strategy")).toString()), field(fund, "subtype"),
                field(fund, "subject"), field(fund, "style"), stockShare, bondShare});

    // Holdings: the seed's own, or the pools' securities in shares that fit the fund's split.
    QList<QVariantList> rows;
    const QJsonObject pools = world.reference(QStringLiteral("holdingPools")).toObject();
    // Appends the rows of one kind, numbered from 1. The seed's own entries win and carry their
    // share as the last element; the picked ones take theirs from shareOf, called with the place
    // counted from 0.
    const auto listed = [&](const char *kind, const QJsonArray &own, const QList<QJsonValue> &picked,
                            const std::function<double(int)> &shareOf) {
        if (!own.isEmpty()) {
            for (int k = 0; k < own.size(); ++k) {
                const QJsonArray item = own.at(k).toArray();
                // An own entry is either name and share or name, security and share, so only three
                // elements mean that a security is given.
                const bool coded = item.size() > 2;
                rows.append({code, QLatin1String(kind), k + 1, item.at(0).toString(),
                             coded ? item.at(1).toString() : QString(), item.last().toDouble()});
            }
            return;
        }
        for (int k = 0; k < picked.size(); ++k) {
            const QJsonValue item = picked.at(k);
            rows.append({code, QLatin1String(kind), k + 1,
                         item.isArray() ? item.toArray().at(0).toString() : item.toString(),
                         item.isArray() ? item.toArray().at(1).toString() : QString(), share(shareOf(k))});
        }
    };
    // Holdings given for any one kind switch the pools off for all three, so a seed that lists
    // only stocks leaves the fund without bond and industry rows.
    const bool ownHoldings = !holdings.isEmpty();
    const QList<QJsonValue> none;
    // The first stock takes a tenth of the stock share and each later one 7% of that less: a share
    // of 81 gives 8.1, 7.53 and so on down to 3 for the tenth. Together they make up 68.5% of the
    // share, so the list never exceeds it.
    listed("stock", holdings.value(QLatin1String("stocks")).toArray(),
           ownHoldings || stockShare <= 0 ? none : pick(pools.value(QLatin1String("stocks")).toArray(), 10, seed),
           [stockShare](int k) { return stockShare * 0.1 * (1 - 0.07 * k); });
    // Starts at 12% of the bond share and falls by a tenth of that each time: 16 gives 1.92, then
    // 1.73.
    listed("bond", holdings.value(QLatin1String("bonds")).toArray(),
           ownHoldings ? none : pick(pools.value(QLatin1String("bonds")).toArray(), money ? 4 : 5, seed),
           [bondShare](int k) { return bondShare * 0.12 * (1 - 0.1 * k); });
    listed("industry", holdings.value(QLatin1String("industries")).toArray(),
           ownHoldings || stockShare <= 0 ? none : pick(pools.value(QLatin1String("industries")).toArray(), 6, seed),
           [stockShare](int k) {
               // One part for each of the six industries picked above; a larger count there needs
               // more parts here, or the index runs past the end. They add up to 0.94 of the stock
               // share.
               static const double parts[] = {0.45, 0.2, 0.12, 0.08, 0.05, 0.04};
               return stockShare * parts[k];
           });
    world.execEach("INSERT INTO fund_holdings(code, kind, seq, name, security, share) VALUES (?, ?, ?, "
                   "?, ?, ?)",
                   rows);
}

QStringList DevFundFacts::labels(const DevWorld &world, const QString &code) {
    const QJsonObject fund =
        world.row("SELECT labels, status FROM fund_facts JOIN funds USING (code) WHERE code = ?", {code});
    QStringList labels;
    for (const QJsonValue &label :
         QJsonDocument::fromJson(fund.value(QLatin1String("labels")).toString().toUtf8()).array())
        labels.append(label.toString());
    // Buying stays open while raising money (1) and when only sales stop (6).
    static const QStringList buying{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("6")};
    // An unknown fund gives an empty row, whose missing status is not in the list either; the
    // first test keeps it from getting the tag.
    if (!fund.isEmpty() && !buying.contains(fund.value(QLatin1String("status")).toString()))
        labels.append(QStringLiteral("暂停申购"));
    return labels;
}
