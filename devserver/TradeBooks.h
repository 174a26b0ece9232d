#pragma once

#include "devserver/DevAccounts.h"
#include "devserver/TradingCalendar.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

// The money of every development account: cash, card limit, orders and the holdings they make. It lives in the
// development world, so `--data` keeps it; the trading paths change it and the asset and record paths read it, so a
// buy, a sale, a top-up or a withdraw shows on every page.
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
    qint64 seq = 0;
    QString ttyId;
    QString detailId;
    QString fundCode;
    // "1" buy, "2" redemption, "3" top-up, "4" withdraw.
    QString amountType;
    // Money for a buy or a transfer, hundredths of a share for a redemption.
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
    // What the confirmation settled, known from marking 3: the net value in ten-thousandths, the shares, the money
    // (a buy's payment, a sale's proceeds after the fee) and the fee.
    qint64 confirmNet = 0;
    qint64 confirmShare = 0;
    qint64 confirmAmount = 0;
    qint64 fee = 0;

    // When its steps happen, by its kind and when it was placed.
    TradingCalendar::Timeline timeline() const;
    // How far the partner has got by `now`.
    int markingAt(qint64 now) const;
    // -2 failed, -1 cancelled, 0 confirming, 1 confirmed.
    int state() const { return failed ? -2 : cancelled ? -1 : marking >= 3 ? 1 : 0; }
    // A programme's sale runs to its end: its funds have already left the programme.
    bool cancellable() const { return state() == 0 && marking < 2 && amountType.toInt() <= 2 && !programmeSale(); }
    bool fundOrder() const { return programmeId.isEmpty() && (amountType == u"1" || amountType == u"2"); }
    bool programmeSale() const { return !programmeId.isEmpty() && amountType == u"2"; }
};

// One fund the account holds, read off its orders: confirmed buys add their shares and money, a sale takes its
// shares at once and the cost in proportion.
struct Position {
    qint64 shares = 0;
    qint64 cost = 0;
    // Buys not yet confirmed.
    qint64 pending = 0;
};

// A snapshot of one account's money; change it only through TradeBooks, which writes the world.
struct Book {
    QString userId;
    qint64 cash = 0;
    qint64 cardLimit = CardLimit;
    // Oldest first.
    QList<Order> orders;

    QHash<QString, Position> positions() const;
    qint64 shares(const QString &fundCode) const { return positions().value(fundCode).shares; }
};

class TradeBooks {
public:
    explicit TradeBooks(std::shared_ptr<DevAccounts> accounts);

    // The account's books, settled to the server's clock; the fully set-up account starts with cash and a history.
    Book book(DevAccounts::Account &account);
    // The cash balance with the bound card, as "money/GetWithdrawData" answers it.
    QJsonObject asset(DevAccounts::Account &account);
    static QJsonObject limit(const Book &money, qint64 cents);
    // A fund's buy terms: its fee and net value as the fund page shows them.
    QJsonObject terms(const QString &fundCode) const;

    // The signed-in account whose trade password the request carries, or a refusal.
    DevAccounts::Account *trader(const DevServer::Request &request, const QString &key, DevServer::Reply *refusal);
    // Moves the account's cash by `cents`.
    void addCash(Book &money, qint64 cents);
    Order place(Book &money, const QString &fundCode, const QString &amountType, qint64 cents, const QString &payType);
    // Records what a programme order bought ("1") or sold ("2") of its funds, each fund with its money. A payment is
    // confirmed at once, as the programme holds its funds from then on; a sale's money, less the fee, reaches the
    // cash account when the sale is confirmed, two days later.
    Order placeProgramme(Book &money, const QString &amountType, const QString &programmeId,
                         const QString &programmeName, const QString &orderId, const QList<OrderFund> &funds,
                         const QString &payType);
    // Undoes what a fund order took; false when it can no longer be cancelled.
    bool cancel(Book &money, const Order &order);
    QString fundName(const QString &fundCode) const;
    // The fund's latest net value, in ten-thousandths and as text.
    qint64 net(const QString &fundCode) const;
    // The fund's net value of a trading day, in ten-thousandths.
    qint64 net(const QString &fundCode, const QDate &day) const;
    QString netText(const QString &fundCode) const;
    // The fund's buy fee in ten-thousandths of the money.
    qint64 buyFee(const QString &fundCode) const;
    // The fee of a buy of `cents`, rounded to the cent as the buy screen estimates it.
    qint64 buyFeeOf(const QString &fundCode, qint64 cents) const;
    DevWorld &world() const;

    std::shared_ptr<DevAccounts> accounts() const { return m_accounts; }

private:
    void createTables();
    void seed(const QString &userId, bool ready);
    qint64 insert(const QString &userId, const Order &order);
    // A new order numbered after the last, made now.
    Order numbered(const QString &amountType, qint64 cents, const QString &payType);
    QList<Order> orders(const QString &userId) const;
    // Moves every waiting fund order and programme sale on by the server's clock and the trading calendar.
    void settle(const QString &userId);

    std::shared_ptr<DevAccounts> m_accounts;
};

} // namespace DevTrade
