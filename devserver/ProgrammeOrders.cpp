/*
 * Holds programme orders in a map and mirrors them to three tables of the world. The constructor
 * creates the tables and fills the map; afterwards lookups are served from the map, and write()
 * replaces all rows of one order in a single transaction. No timer ends a redemption: find() and
 * ofUser() bring an order up to date at the moment it is asked for. pay() and redeem() change only
 * the order object they are given, so their changes reach the tables through a later save().
 */
#include "devserver/ProgrammeOrders.h"

#include "devserver/DevMoney.h"
#include "devserver/DevWorld.h"
#include "devserver/TradingCalendar.h"

#include <QDateTime>
#include <QJsonArray>

#include <cmath>

using DevMoney::decimal;

ProgrammeOrders::ProgrammeOrders(DevWorld &world)
    : m_world(world) {
    // An existing table is left as it is, so orders from an earlier run survive. Planned and part
    // amounts are whole cents.
    m_world.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS programme_orders(id TEXT PRIMARY KEY, sn TEXT NOT NULL, user_id TEXT NOT NULL, "
        "programme_id TEXT NOT NULL, programme_name TEXT NOT NULL, introduction TEXT NOT NULL, planned INTEGER NOT "
        "NULL, created TEXT NOT NULL, program_rate REAL NOT NULL, is_remind TEXT NOT NULL, reduce INTEGER NOT NULL, "
        "rise INTEGER NOT NULL)"));
    m_world.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS programme_order_parts(order_id TEXT NOT NULL, position "
                                "INTEGER NOT NULL, code TEXT NOT NULL, name TEXT NOT NULL, proportion REAL NOT NULL, "
                                "cents INTEGER NOT NULL, paid INTEGER NOT NULL, redemption INTEGER NOT NULL, PRIMARY "
                                "KEY(order_id, position))"));
    // The time of a redemption has its own table, with a row only for parts whose redemption was
    // asked.
    m_world.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS programme_redemptions(order_id TEXT NOT NULL, position "
                                "INTEGER NOT NULL, asked INTEGER NOT NULL, PRIMARY KEY(order_id, position))"));
    // Comes last because its queries need all three tables to exist.
    load();
}

void ProgrammeOrders::load() {
    for (const QJsonObject &row : m_world.rows(QStringLiteral("SELECT * FROM programme_orders ORDER BY id"))) {
        const auto text = [&row](const char *key) { return row.value(QLatin1String(key)).toString(); };
        // Numbers pass through a double, which holds whole numbers exactly up to 2^53, so cent
        // amounts and times in seconds survive the trip.
        const auto number = [&row](const char *key) { return qint64(row.value(QLatin1String(key)).toDouble()); };
        // The values are matched to the fields of Order by position, so a change in the order of
        // its fields must be repeated here. The empty braces stand for the parts, which the next
        // query fills.
        Order order{text("id"),
                    text("sn"),
                    text("user_id"),
                    text("programme_id"),
                    text("programme_name"),
                    text("introduction"),
                    number("planned"),
                    {},
                    QDate::fromString(text("created"), Qt::ISODate),
                    row.value(QLatin1String("program_rate")).toDouble(),
                    text("is_remind"),
                    int(number("reduce")),
                    int(number("rise"))};
        // The left join keeps parts without a redemption row, and coalesce turns their missing
        // time into 0. Sorting by position restores the order in which the parts were bought, on
        // which the fund ids in redemptionList() depend.
        for (const QJsonObject &part : m_world.rows(
                 QStringLiteral("SELECT parts.*, coalesce(asked, 0) AS asked FROM programme_order_parts AS parts LEFT "
                                "JOIN programme_redemptions USING (order_id, position) WHERE order_id = ? ORDER BY "
                                "position"),
                 {order.id}))
            order.parts.append({part.value(QLatin1String("code")).toString(),
                                part.value(QLatin1String("name")).toString(),
                                part.value(QLatin1String("proportion")).toDouble(),
                                qint64(part.value(QLatin1String("cents")).toDouble()),
                                part.value(QLatin1String("paid")).toDouble() != 0,
                                int(part.value(QLatin1String("redemption")).toDouble()),
                                qint64(part.value(QLatin1String("asked")).toDouble())});
        // The map takes a copy, so this has to wait until the parts are complete.
        m_orders.insert(order.id, order);
    }
}

void ProgrammeOrders::save(const Order &order) {
    write(order);
    m_orders.insert(order.id, order);
}

void ProgrammeOrders::write(const Order &order) {
    // One transaction covers the order, its parts and its redemptions, so they are replaced as a
    // unit.
    m_world.transaction([&] {
        m_world.exec(QStringLiteral("INSERT OR REPLACE INTO programme_orders(id, sn, user_id, programme_id, "
                                    "programme_name, introduction, planned, created, program_rate, is_remind, reduce, "
                                    "rise) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {order.id, order.sn, order.userId, order.programmeId, order.programmeName, order.introduction,
                      order.planned, order.created.toString(Qt::ISODate), order.programRate, order.isRemind,
                      order.reduce, order.rise});
        // The old rows must go first: parts are added with a plain INSERT, and the same order id
        // and position would break the primary key. It also drops rows for parts the order no
        // longer has.
        m_world.exec(QStringLiteral("DELETE FROM programme_order_parts WHERE order_id = ?"), {order.id});
        m_world.exec(QStringLiteral("DELETE FROM programme_redemptions WHERE order_id = ?"), {order.id});
        int position = 0;
        for (const Part &part : order.parts) {
            // Positions count from 1 in list order. The increment happens in this statement, so
            // the redemption row below uses the same number.
            m_world.exec(
                QStringLiteral("INSERT INTO programme_order_parts(order_id, position, code, name, "
                               "proportion, cents, paid, redemption) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {order.id, ++position, part.code, part.name, part.proportion, part.cents, part.paid, part.redemption});
            if (part.redemptionAsked > 0)
                m_world.exec(QStringLiteral("INSERT INTO programme_redemptions(order_id, position, asked) VALUES (?, "
                                            "?, ?)"),
                             {order.id, position, part.redemptionAsked});
        }
    });
}

void ProgrammeOrders::split(QList<Part> &parts, qint64 cents) {
    // Without any part there is nobody to receive the remainder, and indexing the largest part
    // below would be out of range.
    if (parts.isEmpty())
        return;
    qint64 given = 0;
    qsizetype largest = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // Rounding down means the shares of proportions adding up to 100 do not exceed the whole.
        // For 10001 cents at 45, 30, 15 and 10 percent this gives 4500, 3000, 1500 and 1000, and
        // the one cent left makes the first part 4501.
        parts[i].cents = qint64(std::floor(double(cents) * parts[i].proportion / 100.0));
        given += parts[i].cents;
        // The strict comparison lets the first of several equally large parts receive the
        // remainder.
        if (parts[i].proportion > parts[largest].proportion)
            largest = i;
    }
    parts[largest].cents += cents - given;
}

ProgrammeOrders::Order &ProgrammeOrders::create(const QString &userId, const QString &programmeId,
                                                const QString &programmeName, const QString &introduction,
                                                QList<Part> parts, qint64 cents) {
    // Numbers follow the size of the map, which gives unused ids only as long as no order is
    // removed from it. The first order gets id 880001 and sn PO2026000001.
    const int next = int(m_orders.size()) + 1;
    split(parts, cents);
    // The rate and reminder settings are not passed and start at the defaults of Order. With
    // HeldDays at 7, an order made on the 11th is dated the 4th.
    Order order{QString::number(880000 + next),
                QStringLiteral("PO2026%1").arg(next, 6, 10, QLatin1Char('0')),
                userId,
                programmeId,
                programmeName,
                introduction,
                cents,
                parts,
                QDateTime::fromSecsSinceEpoch(m_world.now()).date().addDays(-HeldDays)};
    save(order);
    // Returns the map's own entry, because the local order ends with this function.
    return m_orders[order.id];
}

// An order of another user gives the same null as an unknown id, so a caller cannot tell the two
// apart. The pointer leads into the map, not to a copy.
ProgrammeOrders::Order *ProgrammeOrders::find(const QString &userId, const QString &orderId) {
    auto found = m_orders.find(orderId);
    if (found == m_orders.end() || found->userId != userId)
        return nullptr;
    settle(*found);
    return &*found;
}

QList<const ProgrammeOrders::Order *> ProgrammeOrders::ofUser(const QString &userId) {
    QList<const Order *> mine;
    // The map runs by id as text, which matches the order of creation while the ids have the same
    // number of digits. The loop needs non-const access because settling may change an order.
    for (Order &order : m_orders) {
        if (order.userId != userId)
            continue;
        settle(order);
        mine.append(&order);
    }
    return mine;
}

void ProgrammeOrders::settle(Order &order) {
    bool ended = false;
    for (Part &part : order.parts) {
        // Only a redemption in progress with a known time can end, and it ends from the very
        // second the calendar gives as settled.
        if (part.redemption == 4 && part.redemptionAsked > 0 &&
            m_world.now() >= TradingCalendar::timeline(TradingCalendar::Movement::Sale, part.redemptionAsked).settled) {
            part.redemption = 5;
            ended = true;
        }
    }
    // Touches the tables only when something ended. It calls write() and not save() because the
    // order already is the map's entry, and ofUser() is walking that map at this moment.
    if (ended)
        write(order);
}

QList<ProgrammeOrders::Part> ProgrammeOrders::pay(Order &order, const QString &fundCode) {
    QList<Part> paid;
    for (Part &part : order.parts) {
        // Paid parts are passed over, so an empty result means that the code is not in the order
        // or nothing was left to pay.
        if (part.paid || (!fundCode.isEmpty() && part.code != fundCode))
            continue;
        part.paid = true;
        // Copied after the flag is set, so the returned parts already read as paid.
        paid.append(part);
    }
    return paid;
}

QList<ProgrammeOrders::Part> ProgrammeOrders::redeem(Order &order, const QString &fundCode, qint64 now) {
    QList<Part> started;
    for (Part &part : order.parts) {
        // Skipping parts in progress or redeemed keeps a repeated request from overwriting the
        // time of the first one.
        if (!part.paid || part.redemption != 0 || (!fundCode.isEmpty() && part.code != fundCode))
            continue;
        part.redemption = 4;
        // settle() counts from this moment to decide when the redemption ends.
        part.redemptionAsked = now;
        started.append(part);
    }
    return started;
}

QJsonObject ProgrammeOrders::redemptionList(const Order &order) {
    QJsonArray funds;
    for (qsizetype i = 0; i < order.parts.size(); ++i) {
        const Part &part = order.parts.at(i);
        // Status 3 is worked out for the reply and not stored: a part with redemption 0 shows as 3
        // when paid and as 0 when unpaid, while 4 and 5 are passed on.
        const int status = part.redemption != 0 ? part.redemption : (part.paid ? 3 : 0);
        // The fund id joins the order id and the part's position from 1, so the second part of
        // order 880001 is 880001-2. The share is the part's amount of money, or 0 before payment.
        funds.append(QJsonObject{{QStringLiteral("fundName"), part.name},
                                 {QStringLiteral("fundCode"), part.code},
                                 {QStringLiteral("orderFundId"), QStringLiteral("%1-%2").arg(order.id).arg(i + 1)},
                                 {QStringLiteral("share"), part.paid ? decimal(part.cents) : QStringLiteral("0")},
                                 {QStringLiteral("status"), QString::number(status)}});
    }
    return {{QStringLiteral("orderId"), order.id},
            {QStringLiteral("programmeName"), order.programmeName},
            {QStringLiteral("orderSn"), order.sn},
            {QStringLiteral("fundList"), funds}};
}

QJsonObject ProgrammeOrders::detail(const Order &order, bool redemption) {
    QJsonArray funds;
    for (const Part &part : order.parts) {
        // A redemption record leaves out the parts still held, and its list is empty when nothing
        // was ever redeemed.
        if (redemption && part.redemption == 0)
            continue;
        funds.append(QJsonObject{{QStringLiteral("fundName"), part.name},
                                 {QStringLiteral("fundCode"), part.code},
                                 {QStringLiteral("is_pay"), part.paid ? QStringLiteral("1") : QStringLiteral("0")},
                                 {QStringLiteral("price"), decimal(part.cents)},
                                 {QStringLiteral("fundAmount"), decimal(part.cents)}});
    }
    return {
        {QStringLiteral("programmeId"), order.programmeId},   {QStringLiteral("programmeName"), order.programmeName},
        {QStringLiteral("programmeOrderId"), order.id},       {QStringLiteral("programmeOrderSn"), order.sn},
        {QStringLiteral("introduction"), order.introduction}, {QStringLiteral("fundList"), funds}};
}
