/*
 * Works out how far an order has got at a given moment from its creation time, kind and cancel, so
 * no progress is stored. stepAt() compares the moment with the calendar's timeline, and stateAt()
 * puts failure and cancellation ahead of that step. The rest converts between row numbers and the
 * ids shown for orders and follow-buys.
 */
#include "devserver/ledger/Order.h"

namespace DevTrade {

namespace {

constexpr qint64 FollowNumbers = 660000;

TradingCalendar::Movement movementOf(OrderKind kind) {
    using TradingCalendar::Movement;
    switch (kind) {
    case OrderKind::Buy:
        return Movement::Buy;
    case OrderKind::Sale:
        return Movement::Sale;
    case OrderKind::TopUp:
        return Movement::TopUp;
    case OrderKind::Withdraw:
        return Movement::Withdraw;
    }
    Q_UNREACHABLE();
}

} // namespace

TradingCalendar::Timeline Order::timeline() const {
    return TradingCalendar::timeline(movementOf(kind), created);
}

OrderStep Order::stepAt(qint64 now) const {
    if (failed)
        return OrderStep::Accepted;
    const TradingCalendar::Timeline steps = timeline();
    // Only a buy reaches ProfitCounted; other kinds end at Settled.
    if (buying() && now >= steps.followed)
        return OrderStep::ProfitCounted;
    return now >= steps.settled ? OrderStep::Settled : now >= steps.priced ? OrderStep::Priced : OrderStep::Accepted;
}

OrderState Order::stateAt(qint64 now) const {
    if (failed)
        return OrderState::Failed;
    // A cancel shows only from its own moment on, so asking about an earlier time still gives
    // Confirming.
    if (cancelledInTime() && cancelled <= now)
        return OrderState::Cancelled;
    return stepAt(now) >= OrderStep::Settled ? OrderState::Confirmed : OrderState::Confirming;
}

bool Order::cancelledInTime() const {
    // A cancel at exactly the priced moment is too late, matching stepAt(), which counts that
    // moment as Priced.
    return cancelled > 0 && !transfer() && !programmeSale() && !failed && cancelled < timeline().priced;
}

bool Order::cancellableAt(qint64 now) const {
    return !transfer() && !programmeSale() && stateAt(now) == OrderState::Confirming &&
           stepAt(now) == OrderStep::Accepted;
}

QString followIdOf(qint64 seq) {
    return QString::number(FollowNumbers + seq);
}

void numberByRow(Order &order) {
    if (!order.ttyId.isEmpty())
        return;
    order.ttyId = QStringLiteral("TT%1").arg(order.seq);
    order.detailId = QString::number(70000 + order.seq);
}

qint64 followSeqOf(const QString &followId) {
    bool ok = false;
    const qint64 seq = followId.toLongLong(&ok) - FollowNumbers;
    // Printing the number again rejects other spellings of it: 660012 gives 12, but 0660012 gives
    // 0, as does 660000, whose seq would be 0.
    return ok && seq > 0 && followIdOf(seq) == followId ? seq : 0;
}

} // namespace DevTrade
