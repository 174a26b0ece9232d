#include "devserver/ledger/CashRecords.h"

#include "devserver/http/DevMoney.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"

namespace DevTrade {

namespace {

using DevMoney::decimal;

int typeOf(const CashMovement &movement) {
    if (movement.kind == CashMovement::Income)
        return 3;
    return movement.cents > 0 ? 1 : 2;
}

QString moment(qint64 seconds) {
    return QString::number(seconds);
}

} // namespace

QJsonArray CashRecords::list(int type) const {
    QJsonArray records;
    const QList<CashMovement> &movements = m_money.state.movements;
    for (qsizetype n = movements.size() - 1; n >= 0; --n) {
        // A day that earned nothing pays nothing to list.
        if (typeOf(movements.at(n)) == type && movements.at(n).cents != 0)
            records.append(record(n));
    }
    return records;
}

std::optional<QJsonObject> CashRecords::find(const QString &recordId) const {
    for (int type : {1, 2, 3}) {
        for (const QJsonValue &item : list(type)) {
            if (item.toObject().value(QLatin1String("recordId")).toString() == recordId)
                return item.toObject();
        }
    }
    return std::nullopt;
}

// A transfer keeps the steps of its timeline. Money the account pays comes out at once; money it gets back earns
// from the first trading day it is in the account, and that day's income is paid as the next one opens.
QJsonObject CashRecords::record(qsizetype index) const {
    const CashMovement &movement = m_money.state.movements.at(index);
    const qint64 now = m_money.state.at;
    if (movement.kind == CashMovement::Income)
        return {
            {QStringLiteral("recordId"), QStringLiteral("IN%1").arg(movement.day.toString(QStringLiteral("yyyyMMdd")))},
            {QStringLiteral("create_date"), moment(movement.at)},
            {QStringLiteral("amount"), decimal(movement.cents)},
            {QStringLiteral("amount_name"), QStringLiteral("每日结息")},
            {QStringLiteral("name"), QStringLiteral("每日结息")},
            {QStringLiteral("amount_type"), QStringLiteral("3")}};
    if (movement.kind == CashMovement::TopUp || movement.kind == CashMovement::Withdraw)
        return transfer(movement.order);

    const Order &order = m_money.orders.at(movement.order);
    QString what = order.programmeId.isEmpty() ? m_books.fundName(order.fundCode) : order.programmeName;
    QString id = order.detailId;
    if (!order.followId.isEmpty()) {
        const std::optional<FollowBuy> followBuy = m_books.followBuy(order.followId);
        what = QStringLiteral("%1的组合").arg(followBuy ? followBuy->herName : QString());
        id = QStringLiteral("F") + order.followId;
    }
    QString name = QStringLiteral("赎回") + what;
    if (movement.kind == CashMovement::Payment)
        name = QStringLiteral("购买") + what;
    else if (movement.kind == CashMovement::Refund)
        name = QStringLiteral("撤销购买") + what;
    QJsonObject record{{QStringLiteral("recordId"), movement.kind == CashMovement::Refund ? QString(u'R' + id) : id},
                       {QStringLiteral("create_date"), moment(movement.at)},
                       {QStringLiteral("amount"), decimal(qAbs(movement.cents))},
                       {QStringLiteral("amount_name"), name},
                       {QStringLiteral("name"), name}};
    if (movement.cents < 0) {
        record.insert(QStringLiteral("amount_type"), QStringLiteral("1"));
        record.insert(QStringLiteral("t1"), moment(movement.at));
        record.insert(QStringLiteral("newhere"), QStringLiteral("1"));
        return record;
    }
    const QDate arrived = TradingCalendar::dayOf(movement.at);
    const QDate earning = TradingCalendar::isTradingDay(arrived) ? arrived : TradingCalendar::next(arrived);
    const qint64 earns = earning == arrived ? movement.at : TradingCalendar::openingOf(earning);
    const qint64 paid = TradingCalendar::openingOf(TradingCalendar::next(earning));
    record.insert(QStringLiteral("amount_type"), QStringLiteral("4"));
    record.insert(QStringLiteral("t1"), moment(earns));
    record.insert(QStringLiteral("t2"), moment(paid));
    record.insert(QStringLiteral("newhere"), QString::number(1 + int(now >= earns) + int(now >= paid)));
    return record;
}

// A top-up earns from its second step and pays its first income at its third; a withdraw is a request until it has
// reached the card.
QJsonObject CashRecords::transfer(qsizetype index) const {
    const Order &order = m_money.orders.at(index);
    const qint64 now = m_money.state.at;
    const TradingCalendar::Timeline steps = order.timeline();
    QJsonObject record{{QStringLiteral("recordId"), order.detailId},
                       {QStringLiteral("create_date"), moment(order.created)},
                       {QStringLiteral("amount"), decimal(order.cents)},
                       {QStringLiteral("t1"), moment(steps.settled)},
                       {QStringLiteral("t2"), moment(steps.followed)}};
    if (order.kind == OrderKind::TopUp) {
        record.insert(QStringLiteral("amount_name"), QStringLiteral("银行卡转入"));
        record.insert(QStringLiteral("name"), QStringLiteral("转入zev"));
        record.insert(QStringLiteral("amount_type"), QStringLiteral("2"));
        record.insert(QStringLiteral("newhere"),
                      QString::number(1 + int(now >= steps.settled) + int(now >= steps.followed)));
        return record;
    }
    const QString card = m_account.user.value(QStringLiteral("bank_card")).toString();
    const bool arrived = now >= steps.settled;
    record.insert(QStringLiteral("amount_name"), QStringLiteral("转出到银行卡"));
    record.insert(QStringLiteral("name"), QStringLiteral("转出到银行卡"));
    record.insert(QStringLiteral("amount_type"), arrived ? QStringLiteral("1") : QStringLiteral("5"));
    record.insert(QStringLiteral("bankname"), QString(m_account.user.value(QStringLiteral("bank_name")).toString() +
                                                      QStringLiteral(" 尾号") + card.right(4)));
    record.insert(QStringLiteral("newhere"), arrived ? QStringLiteral("2") : QStringLiteral("1"));
    return record;
}

} // namespace DevTrade
