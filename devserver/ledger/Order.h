#pragma once

#include "devserver/world/TradingCalendar.h"

#include <QList>
#include <QString>

namespace DevTrade {

// What an order moves. The books keep these numbers.
enum class OrderKind { Buy = 1, Sale = 2, TopUp = 3, Withdraw = 4 };
// Where a buy's money comes from; a sale or a transfer has none. The books keep these numbers.
enum class PaySource { None = 0, Cash = 1, Card = 2 };
// What became of an order by a moment.
enum class OrderState { Failed, Cancelled, Confirming, Confirmed };
// How far the fund-sales partner has got with an order: accepted, its trade day's net value known, its shares or
// money confirmed, a buy's first profit counted.
enum class OrderStep { Accepted, Priced, Settled, ProfitCounted };

// A follow-buy's record is numbered by its row, 660000 and its seq, as its fund orders name it.
QString followIdOf(qint64 seq);
// The row a follow-buy's number names; 0 for text that is no such number.
qint64 followSeqOf(const QString &followId);

struct Order;
// An order placed by the server is numbered by its row, "TT" and its seq; the seeded history keeps numbers of its own.
void numberByRow(Order &order);

// One fund of a programme's payment (its money) or sale (its hundredths of a share).
struct OrderFund {
    QString fundCode;
    qint64 cents = 0;
};

// One row of the books: a movement of money as it was asked for. What it came to follows from the trading calendar
// and the funds' net values.
struct Order {
    qint64 seq = 0;
    QString ttyId;
    QString detailId;
    QString fundCode;
    OrderKind kind = OrderKind::Buy;
    // Money; hundredths of a share for a sale.
    qint64 cents = 0;
    PaySource paySource = PaySource::None;
    // Seconds since 1970.
    qint64 created = 0;
    // When it was cancelled; 0 while it stands.
    qint64 cancelled = 0;
    // Stopped at the bank.
    bool failed = false;
    QString failMessage;
    // A programme's payment or sale names the programme and its order, and lists its funds.
    QString programmeId;
    QString programmeName;
    QString orderId;
    QList<OrderFund> funds;
    // A follow-buy's fund orders name its record.
    QString followId;

    bool buying() const { return kind == OrderKind::Buy; }
    // Money into or out of the cash account.
    bool transfer() const { return kind == OrderKind::TopUp || kind == OrderKind::Withdraw; }
    bool fundOrder() const { return programmeId.isEmpty() && !transfer(); }
    bool programmeSale() const { return !programmeId.isEmpty() && kind == OrderKind::Sale; }
    bool paidFromCash() const { return paySource == PaySource::Cash; }
    // When its steps happen.
    TradingCalendar::Timeline timeline() const;
    OrderStep stepAt(qint64 now) const;
    OrderState stateAt(qint64 now) const;
    // A fund order or a programme's payment can be cancelled until its net value is known.
    bool cancellableAt(qint64 now) const;
    // Whether its cancel came while it could be cancelled; the books hold no other.
    bool cancelledInTime() const;
};

} // namespace DevTrade
