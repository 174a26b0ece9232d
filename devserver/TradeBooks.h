#pragma once

#include "devserver/DevAccounts.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

// The money of every development account: cash, card limit, holdings and orders. The trading paths change it;
// the asset paths read it, so a buy, a top-up or a withdraw shows on the asset pages.
namespace DevTrade {

constexpr qint64 CardLimit = 5000000;
constexpr qint64 MinPrice = 10000;
constexpr qint64 MaxPrice = 100000000;
constexpr qint64 MinHolding = 1000;
constexpr qint64 MinRedeem = 1000;
// The partner's sale fee in ten-thousandths of the money.
constexpr qint64 SaleFee = 50;

// One fund inside a programme order.
struct OrderFund {
    QString fundCode;
    qint64 cents = 0;
};

struct Order {
    QString ttyId;
    QString detailId;
    QString fundCode;
    // "1" buy, "2" redemption, "3" top-up, "4" withdraw.
    QString amountType;
    qint64 cents = 0;
    QString payType;
    bool cancelled = false;
    // Seconds since 1970.
    qint64 created = 0;
    // How far the fund-sales partner has got: 1 accepted, 2 net value known, 3 shares or money confirmed, 4 profit
    // counted. A failed order stopped at the bank.
    int marking = 1;
    bool failed = false;
    QString failMessage;
    // A whole programme bought or sold: its funds are listed.
    QString programmeId;
    QString programmeName;
    QString orderId;
    QList<OrderFund> funds;

    // -2 failed, -1 cancelled, 0 confirming, 1 confirmed.
    int state() const { return failed ? -2 : cancelled ? -1 : marking >= 3 ? 1 : 0; }
    bool cancellable() const { return state() == 0 && marking < 2 && amountType.toInt() <= 2; }
};

struct Book {
    qint64 cash = 0;
    qint64 cardLimit = CardLimit;
    QHash<QString, qint64> shares;
    QList<Order> orders;
};

class TradeBooks {
public:
    explicit TradeBooks(std::shared_ptr<DevAccounts> accounts);

    Book &book(DevAccounts::Account &account);
    // The cash balance with the bound card, as "money/GetWithdrawData" answers it.
    QJsonObject asset(DevAccounts::Account &account);
    static QJsonObject limit(const Book &money, qint64 cents);
    // A fund's buy terms: its fee and net value as the fund page shows them.
    QJsonObject terms(const QString &fundCode) const;

    // The signed-in account whose trade password the request carries, or a refusal.
    DevAccounts::Account *trader(const DevServer::Request &request, const QString &key, DevServer::Reply *refusal);
    Order &place(Book &money, const QString &fundCode, const QString &amountType, qint64 cents, const QString &payType);
    // Undoes what a fund order took; false when it can no longer be cancelled.
    static bool cancel(Book &money, Order &order);
    QString fundName(const QString &fundCode) const;
    // The fund's latest net value, in ten-thousandths and as text.
    qint64 net(const QString &fundCode) const;
    QString netText(const QString &fundCode) const;
    // The fund's buy fee in ten-thousandths of the money.
    qint64 buyFee(const QString &fundCode) const;
    DevWorld &world() const;

    std::shared_ptr<DevAccounts> accounts() const { return m_accounts; }

private:
    void seedHistory(Book &money) const;
    // Moves every waiting fund order on by the server's clock: the net value is known a day after the order, the
    // shares or the money two days after, the profit three days after.
    void settle(Book &money) const;

    std::shared_ptr<DevAccounts> m_accounts;
    QHash<QString, Book> m_books;
    int m_nextOrder = 0;
};

} // namespace DevTrade
