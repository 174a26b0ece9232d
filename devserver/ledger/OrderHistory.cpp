/*
 * Loads a user's orders from the database in pieces, so a long history need not be read in one
 * query. Each readPiece() call runs one query for the current kind, appends its rows and moves the
 * position on, returning false once the last kind is done. orders() gives what has been read so
 * far, so it is complete only after that. ordersOf() does the mapping from rows to orders for
 * whichever query it is given.
 */
#include "devserver/ledger/OrderHistory.h"

#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <algorithm>

namespace DevTrade {

using JsonField::field;
using JsonField::integer;

OrderHistory::OrderHistory(const DevWorld &world, QString userId)
    : m_world(world)
    , m_userId(std::move(userId)) {}

bool OrderHistory::readPiece() {
    if (m_kind > int(OrderKind::Withdraw))
        return false;
    // Paging continues after the last seq read instead of skipping a number of rows, so rows added
    // meanwhile do not shift the next piece.
    const QList<Order> piece = ordersOf(m_world,
                                        "SELECT * FROM ledger_orders WHERE user_id = ? AND kind = ? "
                                        "AND seq > ? ORDER BY seq LIMIT ?",
                                        {m_userId, m_kind, m_after, Piece});
    m_read.append(piece);
    // A short piece means the kind has no more rows. A kind whose rows fill its last piece exactly
    // costs one more read, which comes back empty and moves on.
    if (piece.size() < Piece) {
        ++m_kind;
        m_after = 0;
    } else {
        m_after = piece.last().seq;
    }
    return m_kind <= int(OrderKind::Withdraw);
}

QList<Order> OrderHistory::orders() const {
    QList<Order> byNumber = m_read;
    // Pieces arrive kind by kind, so buys 1 and 4 followed by sale 2 must be put back as 1, 2, 4.
    std::sort(byNumber.begin(), byNumber.end(), [](const Order &a, const Order &b) { return a.seq < b.seq; });
    return byNumber;
}

QList<Order> OrderHistory::ordersOf(const DevWorld &world, Sql sql, const QVariantList &values) {
    QList<Order> list;
    for (const QJsonObject &row : world.rows(sql, values)) {
        Order order;
        order.seq = integer(row, "seq");
        order.ttyId = field(row, "tty_id");
        order.detailId = field(row, "detail_id");
        // Must come after seq and ttyId are read: it fills both ids from seq, and only when ttyId
        // is empty.
        numberByRow(order);
        order.fundCode = field(row, "fund_code");
        order.kind = OrderKind(integer(row, "kind"));
        order.cents = integer(row, "cents");
        order.paySource = PaySource(integer(row, "pay_source"));
        order.created = integer(row, "created");
        order.cancelled = integer(row, "cancelled");
        order.failed = integer(row, "failed") != 0;
        order.failMessage = field(row, "fail_message");
        order.programmeId = field(row, "programme_id");
        order.programmeName = field(row, "programme_name");
        order.orderId = field(row, "order_id");
        order.followId = field(row, "follow_id");
        // Only programme orders have funds to list, so the extra query is spent on them alone; a
        // plain fund order keeps an empty list and its fundCode.
        if (!order.programmeId.isEmpty()) {
            for (const QJsonObject &fund : world.rows(

                     "SELECT fund_code, cents FROM ledger_order_funds WHERE order_seq = ? ORDER BY position",
                     {order.seq}))
                order.funds.append({field(fund, "fund_code"), integer(fund, "cents")});
        }
        list.append(order);
    }
    return list;
}

} // namespace DevTrade
