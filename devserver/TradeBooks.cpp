#include "devserver/TradeBooks.h"

#include "devserver/DevCatalogue.h"
#include "devserver/DevMoney.h"
#include "devserver/DevWorld.h"

#include <QDateTime>
#include <QJsonArray>

#include <cmath>

namespace DevTrade {

using DevMoney::decimal;

TradeBooks::TradeBooks(std::shared_ptr<DevAccounts> accounts)
    : m_accounts(std::move(accounts)) {}

Book &TradeBooks::book(DevAccounts::Account &account) {
    const QString userId = account.user.value(QStringLiteral("userId")).toString();
    auto found = m_books.find(userId);
    if (found == m_books.end()) {
        Book seeded;
        if (!account.tradePassword.isEmpty()) {
            seeded.cash = 1000000;
            seeded.shares.insert(QStringLiteral("960004"), 100000);
            seedHistory(seeded);
        }
        found = m_books.insert(userId, seeded);
    }
    settle(*found);
    return *found;
}

QJsonObject TradeBooks::asset(DevAccounts::Account &account) {
    const Book &money = book(account);
    const QString card = account.user.value(QStringLiteral("bank_card")).toString();
    return {{QStringLiteral("amount"), decimal(money.cash)},
            {QStringLiteral("unfirm"), QStringLiteral("0.00")},
            {QStringLiteral("freezing_amount"), QStringLiteral("0.00")},
            {QStringLiteral("payment_name"), account.user.value(QStringLiteral("bank_name")).toString()},
            {QStringLiteral("tail_nuber"), card.right(4)},
            {QStringLiteral("logo"), QString()},
            {QStringLiteral("income_time"), QString::number(QDateTime::currentSecsSinceEpoch() + 86400)}};
}

QJsonObject TradeBooks::limit(const Book &money, qint64 cents) {
    const bool pass = cents <= money.cardLimit;
    return {{QStringLiteral("max_per_txn"), decimal(money.cardLimit)},
            {QStringLiteral("pass"), pass ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("error_msg"), pass ? QString() : QStringLiteral("超出银行卡单笔支付限额")}};
}

QJsonObject TradeBooks::terms(const QString &fundCode) const {
    const QJsonObject fund = DevCatalogue::fund(world(), fundCode);
    return {{QStringLiteral("fundCode"), fundCode},
            {QStringLiteral("min_price"), decimal(MinPrice)},
            {QStringLiteral("max_price"), decimal(MaxPrice)},
            {QStringLiteral("fee_rate"), fund.value(QLatin1String("fee_rate"))},
            {QStringLiteral("old_rate"), fund.value(QLatin1String("old_rate"))},
            {QStringLiteral("discount"), fund.value(QLatin1String("discount"))},
            {QStringLiteral("fund_net"), fund.value(QLatin1String("net"))},
            {QStringLiteral("fund_status"), QStringLiteral("0")},
            {QStringLiteral("depict"),
             QJsonArray{QStringLiteral("15:00前买入,按当日净值确认份额"),
                        QStringLiteral("确认后第二个交易日可查看收益"), QStringLiteral("赎回到账时间以基金公司为准")}}};
}

DevAccounts::Account *TradeBooks::trader(const DevServer::Request &request, const QString &key,
                                         DevServer::Reply *refusal) {
    DevAccounts::Account *account = m_accounts->authorised(request);
    if (!account) {
        *refusal = DevAccounts::notSignedIn();
        return nullptr;
    }
    if (account->tradePassword.isEmpty() || request.params.value(key) != account->tradePassword) {
        *refusal = DevServer::Reply::failure(QStringLiteral("201"), QStringLiteral("交易密码错误"));
        return nullptr;
    }
    return account;
}

Order &TradeBooks::place(Book &money, const QString &fundCode, const QString &amountType, qint64 cents,
                         const QString &payType) {
    ++m_nextOrder;
    Order order;
    order.ttyId = QStringLiteral("TT%1").arg(m_nextOrder);
    order.detailId = QString::number(70000 + m_nextOrder);
    order.fundCode = fundCode;
    order.amountType = amountType;
    order.cents = cents;
    order.payType = payType;
    order.created = world().now();
    // Cash moves at once; fund orders wait for the partner.
    if (amountType.toInt() > 2)
        order.marking = 3;
    money.orders.append(order);
    return money.orders.last();
}

// A few orders in every state, numbered apart so that new orders are numbered from the first.
void TradeBooks::seedHistory(Book &money) const {
    constexpr qint64 Day = 86400;
    const qint64 now = world().now();
    const auto past = [&money, now](const QString &fundCode, const QString &amountType, qint64 cents,
                                    int daysAgo) -> Order & {
        const int serial = int(money.orders.size()) + 1;
        Order order;
        order.ttyId = QStringLiteral("TH%1").arg(serial);
        order.detailId = QString::number(60000 + serial);
        order.fundCode = fundCode;
        order.amountType = amountType;
        order.cents = cents;
        order.payType = QStringLiteral("2");
        order.created = now - daysAgo * Day;
        money.orders.append(order);
        return money.orders.last();
    };
    past(QStringLiteral("960004"), QStringLiteral("1"), 1000000, 20).marking = 4;
    past(QStringLiteral("960004"), QStringLiteral("2"), 200000, 10).marking = 3;
    Order &failed = past(QStringLiteral("960003"), QStringLiteral("1"), 50000, 7);
    failed.failed = true;
    failed.failMessage = QStringLiteral("银行卡余额不足,扣款未成功");
    Order &cancelled = past(QStringLiteral("960004"), QStringLiteral("1"), 30000, 5);
    cancelled.cancelled = true;
    cancelled.failMessage = QStringLiteral("撤销金额将于1-3个工作日退回原支付账户");
    Order &programme = past(QString(), QStringLiteral("1"), 500000, 2);
    programme.programmeId = QStringLiteral("3107");
    programme.programmeName = QStringLiteral("澄岚稳健配置组合");
    programme.orderId = QStringLiteral("88001");
    programme.funds = {{QStringLiteral("960003"), 300000}, {QStringLiteral("960002"), 200000}};
    past(QStringLiteral("960002"), QStringLiteral("1"), 80000, 1).marking = 2;
}

void TradeBooks::settle(Book &money) const {
    constexpr qint64 Day = 86400;
    const qint64 now = world().now();
    for (Order &order : money.orders) {
        const bool buying = order.amountType == QLatin1String("1");
        if (order.failed || order.cancelled || !order.programmeId.isEmpty() ||
            (!buying && order.amountType != QLatin1String("2")))
            continue;
        const int before = order.marking;
        order.marking = int(qBound(qint64(before), 1 + (now - order.created) / Day, qint64(buying ? 4 : 3)));
        if (before >= 3 || order.marking < 3)
            continue;
        // Confirmed: a buy's money less the fee becomes shares at the net value, a sale's shares become money.
        const qint64 net = this->net(order.fundCode);
        if (buying) {
            money.shares[order.fundCode] += (order.cents - order.cents * buyFee(order.fundCode) / 10000) * 10000 / net;
        } else {
            const qint64 gross = order.cents * net / 10000;
            money.cash += gross - gross * SaleFee / 10000;
        }
    }
}

bool TradeBooks::cancel(Book &money, Order &order) {
    if (!order.cancellable())
        return false;
    order.cancelled = true;
    const bool buying = order.amountType == QLatin1String("1");
    order.failMessage =
        buying ? QStringLiteral("撤销金额将于1-3个工作日退回原支付账户") : QStringLiteral("撤销份额已退回持有份额");
    if (buying && order.payType == QLatin1String("1"))
        money.cash += order.cents;
    else if (!buying && order.programmeId.isEmpty())
        money.shares[order.fundCode] += order.cents;
    return true;
}

QString TradeBooks::fundName(const QString &fundCode) const {
    const QString name = world().text(QStringLiteral("SELECT name FROM funds WHERE code = ?"), {fundCode});
    return name.isNull() ? fundCode : name;
}

qint64 TradeBooks::net(const QString &fundCode) const {
    const QString net = netText(fundCode);
    return net.isEmpty() ? 10000 : qint64(std::llround(net.toDouble() * 10000));
}

QString TradeBooks::netText(const QString &fundCode) const {
    return world().fundNet(fundCode);
}

qint64 TradeBooks::buyFee(const QString &fundCode) const {
    const QString rate = world().text(QStringLiteral("SELECT fee_rate FROM funds WHERE code = ?"), {fundCode});
    return qint64(std::llround(rate.toDouble() * 100));
}

DevWorld &TradeBooks::world() const {
    return m_accounts->world();
}

} // namespace DevTrade
