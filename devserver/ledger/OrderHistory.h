#pragma once

#include "devserver/ledger/Order.h"
#include "devserver/world/Sql.h"

#include <QList>
#include <QString>
#include <QVariantList>

class DevWorld;

namespace DevTrade {

// The ledger's rows read as orders. An account's whole history is read a piece at a time, each piece a statement of
// its own by one kind's part of the index, so reading a long history holds the world for a piece's rows at a time and
// every other client's statements run between the pieces.
class OrderHistory {
public:
    // The most rows one piece reads.
    static constexpr int Piece = 32;

    OrderHistory(const DevWorld &world, QString userId);

    // Reads the next piece; false once the whole history is read.
    bool readPiece();
    // What was read, by number.
    QList<Order> orders() const;

    // The orders of the rows the statement reads, with every value bound, a programme's with its funds.
    static QList<Order> ordersOf(const DevWorld &world, Sql sql, const QVariantList &values);

private:
    const DevWorld &m_world;
    const QString m_userId;
    // The kind read next and the number its next piece reads after.
    int m_kind = int(OrderKind::Buy);
    qint64 m_after = 0;
    QList<Order> m_read;
};

} // namespace DevTrade
