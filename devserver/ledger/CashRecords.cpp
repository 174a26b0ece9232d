/*
 * Turns the cash account's movements into the records a user sees. list() walks the movements,
 * sorts each into a flow and builds its record; find() searches those same lists, so an id
 * resolves only if its record is listed. record() handles income and trades itself and passes
 * top-ups and withdraws to transfer(), which reads the order's timeline. Steps reached are worked
 * out from the state's moment, so a record advances with time without being stored.
 */
#include "devserver/ledger/CashRecords.h"

#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/TradingCalendar.h"

namespace DevTrade {

namespace {

CashFlow flowOf(const CashMovement &movement) {
    // Income is tested before the sign, because its positive amount would otherwise put it among
    // the money in.
    if (movement.kind == CashMovement::Income)
        return CashFlow::Income;
    return movement.cents > 0 ? CashFlow::In : CashFlow::Out;
}

} // namespace

QList<CashRecord> CashRecords::list(CashFlow flow) const {
    QList<CashRecord> records;
    const QList<CashMovement> &movements = m_money.state.movements;
    for (qsizetype n = movements.size() - 1; n >= 0; --n) {
        // A day that earned nothing pays nothing to list.
        if (flowOf(movements.at(n)) == flow && movements.at(n).cents != 0)
            records.append(record(n));
    }
    return records;
}

std::optional<CashRecord> CashRecords::find(const QString &recordId) const {
    for (CashFlow flow : {CashFlow::In, CashFlow::Out, CashFlow::Income}) {
        for (const CashRecord &record : list(flow)) {
            if (record.id == recordId)
                return record;
        }
    }
    return std::nullopt;
}

// A transfer keeps the steps of its timeline. Money the account pays comes out at once; money it gets back earns from
// the moment it is in the account, and that day's income is paid as the day ends.
CashRecord CashRecords::record(qsizetype index) const {
    const CashMovement &movement = m_money.state.movements.at(index);
    const qint64 now = m_money.state.at;
    // Income has no order, its index being -1, so it must return before the lookup in the orders
    // below. Its id comes from the day it was earned: 5 March 2024 gives IN20240305.
    if (movement.kind == CashMovement::Income) {
        CashRecord income;
        income.id = QStringLiteral("IN%1").arg(movement.day.toString(QStringLiteral("yyyyMMdd")));
        income.kind = CashRecordKind::Income;
        income.created = movement.at;
        income.cents = movement.cents;
        income.name = QStringLiteral("每日结息");
        income.title = income.name;
        return income;
    }
    if (movement.kind == CashMovement::TopUp || movement.kind == CashMovement::Withdraw)
        return transfer(movement.order);

    const Order &order = m_money.orders.at(movement.order);
    QString what = order.programmeId.isEmpty() ? m_books.fundName(order.fundCode) : order.programmeName;
    QString id = order.detailId;
    // A follow-buy's payment is one movement for several fund orders, so it takes its name and id
    // from the follow-buy rather than from the first order. If that record is not found, the name
    // in the title is left empty.
    if (!order.followId.isEmpty()) {
        const std::optional<FollowBuy> followBuy = m_books.followBuy(order.followId);
        what = QStringLiteral("%1的组合").arg(followBuy ? followBuy->herName : QString());
        id = QStringLiteral("F") + order.followId;
    }
    CashRecord record;
    // A refund points to the same order as the payment it undoes, so the R keeps their ids apart:
    // 70012 and R70012, or F660005 and RF660005 for a follow-buy.
    record.id = movement.kind == CashMovement::Refund ? QString(u'R' + id) : id;
    record.created = movement.at;
    record.cents = qAbs(movement.cents);
    record.name = QStringLiteral("赎回") + what;
    if (movement.kind == CashMovement::Payment)
        record.name = QStringLiteral("购买") + what;
    else if (movement.kind == CashMovement::Refund)
        record.name = QStringLiteral("撤销购买") + what;
    record.title = record.name;
    if (movement.cents < 0) {
        record.kind = CashRecordKind::PaidOut;
        record.firstStep = movement.at;
        record.stepsReached = 1;
        return record;
    }
    // The second step is the start of the calendar day after the money came in. Until then the
    // record has reached 2 steps, its making and its arrival; from that moment on, 3.
    const qint64 paid = TradingCalendar::startOf(TradingCalendar::dayOf(movement.at).addDays(1));
    record.kind = CashRecordKind::PaidIn;
    record.firstStep = movement.at;
    record.secondStep = paid;
    record.stepsReached = 2 + int(now >= paid);
    return record;
}

// A top-up earns from its second step, the opening that confirms it, and its first income is paid as that day ends;
// a withdraw is a request until it has reached the card.
CashRecord CashRecords::transfer(qsizetype index) const {
    // The index here is a place in the orders, not in the movements as in record().
    const Order &order = m_money.orders.at(index);
    const qint64 now = m_money.state.at;
    const TradingCalendar::Timeline steps = order.timeline();
    CashRecord record;
    record.id = order.detailId;
    record.created = order.created;
    record.cents = order.cents;
    record.firstStep = steps.settled;
    record.secondStep = steps.followed;
    if (order.kind == OrderKind::TopUp) {
        record.kind = CashRecordKind::ToppedUp;
        record.title = QStringLiteral("银行卡转入");
        record.name = QStringLiteral("转入zev");
        // Counts 1 for the making, 2 from the settled moment and 3 from the followed one, each
        // boundary included.
        record.stepsReached = 1 + int(now >= steps.settled) + int(now >= steps.followed);
        return record;
    }
    const QString card = m_account.user.value(QStringLiteral("bank_card")).toString();
    const bool arrived = now >= steps.settled;
    // A withdraw is listed as money out from the start, since its movement is negative; only its
    // kind changes once it settles.
    record.kind = arrived ? CashRecordKind::PaidOut : CashRecordKind::Withdrawing;
    record.title = QStringLiteral("转出到银行卡");
    record.name = record.title;
    record.bank =
        m_account.user.value(QStringLiteral("bank_name")).toString() + QStringLiteral(" 尾号") + card.right(4);
    record.stepsReached = arrived ? 2 : 1;
    return record;
}

} // namespace DevTrade
