/*
 * Keeps users' programme orders in two places at once: rows in the world's tables and a map in
 * memory keyed by order id. The constructor fills the map from the tables, and lookups afterwards
 * read only the map. Creating an order or saving its reminder writes the world first and then the
 * map. Payment is not stored here; the caller passes in what the books hold, and it is matched to
 * an order's parts by fund code.
 */
#include "devserver/ledger/ProgrammeOrders.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <algorithm>
#include <cmath>

using DevTrade::ProgrammePart;
using JsonField::field;
using JsonField::integer;

namespace {

// Compares the fund code alone, so the caller must pass the parts of one order only. The pointer
// returned leads into the caller's list.
const ProgrammePart *paidPart(const QList<ProgrammePart> &paid, const QString &code) {
    for (const ProgrammePart &part : paid) {
        if (part.fundCode == code)
            return &part;
    }
    return nullptr;
}

} // namespace

ProgrammeOrders::ProgrammeOrders(DevWorld &world)
    : m_world(world) {
    load();
}

void ProgrammeOrders::load() {
    for (const QJsonObject &row : m_world.rows("SELECT * FROM programme_plans ORDER BY seq")) {
        Order order;
        order.seq = integer(row, "seq");
        order.userId = field(row, "user_id");
        order.programmeId = field(row, "programme_id");
        order.programmeName = field(row, "programme_name");
        order.introduction = field(row, "introduction");
        order.planned = integer(row, "planned");
        order.created = QDate::fromString(field(row, "created"), Qt::ISODate);
        order.programRate = row.value(QLatin1String("program_rate")).toDouble();
        order.isRemind = field(row, "is_remind");
        order.reduce = int(integer(row, "reduce"));
        order.rise = int(integer(row, "rise"));
        // The id is derived, not read from the row, and the query for the parts below looks them
        // up by it.
        number(order);
        for (const QJsonObject &part :
             m_world.rows("SELECT * FROM programme_plan_parts WHERE order_id = ? ORDER BY position", {order.id}))
            order.parts.append({field(part, "code"), field(part, "name"),
                                part.value(QLatin1String("proportion")).toDouble(), integer(part, "cents")});
        m_orders.insert(order.id, order);
    }
}

// Needs seq and created set first. Seq 7 made in 2024 gives id 880007 and serial PO202400007; a
// seq of more than five digits is not cut.
void ProgrammeOrders::number(Order &order) {
    order.id = QString::number(880000 + order.seq);
    order.sn = QStringLiteral("PO%1%2").arg(order.created.year()).arg(order.seq, 5, 10, QLatin1Char('0'));
}

// Only the three reminder columns are written, while the map takes the whole order, so a change to
// any other field would last only in memory.
void ProgrammeOrders::saveReminder(const Order &order) {
    m_world.exec("UPDATE programme_plans SET is_remind = ?, reduce = ?, rise = ? WHERE seq = ?",
                 {order.isRemind, order.reduce, order.rise, order.seq});
    m_orders.insert(order.id, order);
}

void ProgrammeOrders::split(QList<Part> &parts, qint64 cents) {
    if (parts.isEmpty())
        return;
    qint64 given = 0;
    qsizetype largest = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Rounding down leaves cents over: 101 cents at 50 and 50 percent gives 50 each, and the 1
        // left makes the first part 51.
        parts[i].cents = qint64(std::floor(double(cents) * parts[i].proportion / 100.0));
        given += parts[i].cents;
        // The strict comparison lets the first of equally large parts take the remainder.
        if (parts[i].proportion > parts[largest].proportion)
            largest = i;
    }
    parts[largest].cents += cents - given;
}

// The join passes over a programme's fund that has no row in funds; split() then adds its share to
// the largest part.
QList<ProgrammeOrders::Part> ProgrammeOrders::parts(const QString &programmeId, qint64 cents) const {
    QList<Part> parts;
    for (const QJsonObject &fund :
         m_world.rows("SELECT funds.code, funds.name, weight FROM programme_funds JOIN funds ON funds.code = "
                      "programme_funds.code WHERE programme = ? ORDER BY programme_funds.seq",
                      {programmeId}))
        parts.append({field(fund, "code"), field(fund, "name"), fund.value(QLatin1String("weight")).toDouble(), 0});
    split(parts, cents);
    return parts;
}

ProgrammeOrders::Order *ProgrammeOrders::create(const QString &userId, const QString &programmeId, qint64 cents,
                                                const QDate &created) {
    const QJsonObject programme =
        m_world.row("SELECT name, descriptions, year_rate FROM programmes WHERE id = ?", {programmeId});
    if (programme.isEmpty())
        return nullptr;
    Order order;
    order.userId = userId;
    order.programmeId = programmeId;
    order.programmeName = field(programme, "name");
    order.introduction = field(programme, "descriptions");
    order.planned = cents;
    order.parts = parts(programmeId, cents);
    order.created = created;
    order.programRate = programme.value(QLatin1String("year_rate")).toDouble();
    // The row goes in first because its seq makes the id under which the parts are stored.
    const bool kept = m_world.transaction([&] {
        order.seq = m_world.insert(
            "INSERT INTO programme_plans(user_id, programme_id, programme_name, introduction, planned, "
            "created, program_rate, is_remind, reduce, rise) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {order.userId, order.programmeId, order.programmeName, order.introduction, order.planned,
             order.created.toString(Qt::ISODate), order.programRate, order.isRemind, order.reduce, order.rise});
        number(order);
        int position = 0;
        for (const Part &part : std::as_const(order.parts))
            m_world.exec("INSERT INTO programme_plan_parts(order_id, position, code, name, "
                         "proportion, cents) VALUES (?, ?, ?, ?, ?, ?)",
                         {order.id, ++position, part.code, part.name, part.proportion, part.cents});
    });
    if (!kept)
        return nullptr;
    // The map learns of the order only once the transaction is kept, so a failed one leaves
    // nothing in memory.
    m_orders.insert(order.id, order);
    return &m_orders[order.id];
}

// Another user's order gives null, just as an unknown id does.
ProgrammeOrders::Order *ProgrammeOrders::find(const QString &userId, const QString &orderId) {
    auto found = m_orders.find(orderId);
    return found == m_orders.end() || found->userId != userId ? nullptr : &*found;
}

QList<const ProgrammeOrders::Order *> ProgrammeOrders::ofUser(const QString &userId) {
    QList<const Order *> mine;
    for (const Order &order : std::as_const(m_orders)) {
        if (order.userId == userId)
            mine.append(&order);
    }
    // The map runs by id as text, and the stable sort keeps that order among orders of the same
    // day.
    std::stable_sort(mine.begin(), mine.end(), [](const Order *a, const Order *b) { return a->created < b->created; });
    return mine;
}

QList<ProgrammeOrders::PaidPart> ProgrammeOrders::paidParts(const Order &order, const QList<ProgrammePart> &paid) {
    QList<PaidPart> parts;
    for (const Part &part : order.parts) {
        const ProgrammePart *held = paidPart(paid, part.code);
        parts.append({part, held ? std::optional(*held) : std::nullopt});
    }
    return parts;
}
