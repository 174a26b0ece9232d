#pragma once

#include "devserver/ledger/AccountState.h"
#include "devserver/ledger/FollowBuy.h"
#include "devserver/ledger/Order.h"
#include "devserver/ledger/Replay.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/FundPrices.h"
#include "devserver/world/Sql.h"

#include <QCache>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

class ProgrammeOrders;

// The money of every development account as one ledger: each movement is a row (fund orders by card or cash, their
// cancellations, top-ups, withdrawals, programme payments and sales, a follow-buy's fund orders), and cash,
// holdings, pending amounts, income and every history are computed from the rows, the trading calendar and the
// funds' net values, so no figure is kept twice. It lives in the development world, so `--data` keeps it.
namespace DevTrade {

constexpr qint64 CardLimit = 5000000;
constexpr qint64 MinHolding = 1000;
constexpr qint64 MinRedeem = 1000;

// Which of an account's fund and programme orders a list shows: all, those still confirming, the buys or the sales.
enum class OrderSelection { All, Confirming, Buys, Sales };

// What a fund order came to at its trade day's net value once that is known, and until then what it would come to at
// the latest: the net value and its day, the fee, the shares and the money, a sale's with the
// income a money fund's shares earned until it is paid.
struct Deal {
    bool known = false;
    NetValue net{};
    QDate netDay;
    qint64 fee = 0;
    qint64 shares = 0;
    qint64 money = 0;
};

// One account's books as the server's clock stands: its orders and what they come to.
struct Book {
    QString userId;
    QList<Order> orders;
    std::shared_ptr<FundPrices> prices;
    AccountState state;

    const Order *find(const std::function<bool(const Order &)> &wanted) const;
    // What one of its fund orders comes to, by the ledger's rule.
    Deal deal(const Order &order) const;
};

// The cash account as the transfer screens show it: its balance, the bound card's bank and last digits, and when money
// moved now arrives.
struct CashAsset {
    qint64 cash = 0;
    QString bankName;
    QString cardTail;
    qint64 arrives = 0;
};

// The card's limit for one payment, and whether a payment keeps it.
struct PaymentLimit {
    qint64 perPayment = CardLimit;
    bool kept = true;
};

// A fund's terms of purchase, money in cents; the fund's own rates, discount, net value and state as the world writes
// them.
struct BuyTerms {
    QString fundCode;
    qint64 minPrice = 0;
    qint64 maxPrice = 0;
    QString feeRate;
    QString oldRate;
    QString discount;
    QString net;
    QString status;
};

// A buy: the money asked for and the least it may be, and what of it is paid at once, each fund's part, from where
// (none while it is only planned).
struct Purchase {
    qint64 cents = 0;
    qint64 minimum = 0;
    QList<OrderFund> funds;
    PaySource paySource = PaySource::None;
};

class TradeBooks {
public:
    TradeBooks(std::shared_ptr<DevAccounts> accounts, std::shared_ptr<ProgrammeOrders> plans);

    // The account's books; the fully set-up account starts with a history of its own.
    Book book(DevAccounts::Account &account);
    // Plays the books of `userId`, whose requests carry `auth`, into those kept, when its ledger is open and they are
    // not kept: done by a request of the account before its route's turn, so that its route finds them and plays only
    // what happened since, and a long history holds that request alone; requests of the account that come while they
    // are played wait for them, so they are played once. Safe from any thread while routes run.
    void keepAhead(const QString &userId, const QString &auth);
    // The account's fund and programme orders that `selection` keeps, newest first: `count` of them from the
    // `first`, read alone, so a page costs what its rows do.
    QList<Order> orderPage(DevAccounts::Account &account, OrderSelection selection, qsizetype first, qsizetype count);
    // The cash balance with the bound card.
    CashAsset asset(DevAccounts::Account &account);
    static PaymentLimit limit(qint64 cents);
    // A fund's buy terms: its fee, net value and limits as the fund page shows them; none for a fund the world does
    // not hold.
    std::optional<BuyTerms> terms(const QString &fundCode) const;
    // The fund's smallest and largest buy, in cents.
    qint64 minPrice(const QString &fundCode) const;
    qint64 maxPrice(const QString &fundCode) const;
    // Why the account may not make `purchase`, in the words every buy answers with, a single fund's, a programme's
    // or a follow-buy's: its whole below its minimum, a fund's part above the fund's largest buy, a card payment above
    // the card's limit for one payment, or a payment from the cash account above its cash. Nothing when it may.
    std::optional<QString> buyRefusal(DevAccounts::Account &account, const Purchase &purchase);

    // A fund bought or sold, money or hundredths of a share; a follow-buy names its record.
    Order placeFund(const QString &userId, const QString &fundCode, OrderKind kind, qint64 cents, PaySource paySource,
                    const QString &followId = QString());
    // Money into (a top-up) or out of (a withdraw) the cash account.
    Order placeTransfer(const QString &userId, OrderKind kind, qint64 cents);
    // A programme order's payment (each fund with its money) or sale (each fund with its shares).
    Order placeProgramme(const QString &userId, OrderKind kind, const QString &programmeId,
                         const QString &programmeName, const QString &orderId, const QList<OrderFund> &funds,
                         PaySource paySource);
    // Keeps the follow-buy's record and places its fund orders, all or none; the record's number, empty when it could
    // not be kept.
    QString placeFollowBuy(const FollowBuy &followBuy, const QList<OrderFund> &funds);
    // The record a follow-buy's number names.
    std::optional<FollowBuy> followBuy(const QString &id) const;
    // Cancels a fund order that has not been priced; false when it can no longer be cancelled.
    bool cancel(const Order &order);
    QString fundName(const QString &fundCode) const;

    DevWorld &world() const;
    std::shared_ptr<DevAccounts> accounts() const { return m_accounts; }
    std::shared_ptr<ProgrammeOrders> plans() const { return m_plans; }

private:
    // The account's id, its books opened (and the fully set-up account's history seeded) on its first reading.
    QString opened(DevAccounts::Account &account);
    void seed(const QString &userId, bool ready);
    Order store(const QString &userId, Order order);
    // A new order, made now; storing it numbers it by its row.
    Order made(OrderKind kind, qint64 cents, PaySource paySource) const;
    // The orders of the ledger's rows the statement reads, with every value bound, a programme's with its funds.
    QList<Order> ordersOf(Sql sql, const QVariantList &values) const;

    // One account's books as the world last held them, played to the moment last read: they hold while the world
    // has written nothing and the clock stands, and what was written since (orders placed, cancels) and the clock's
    // moving on are played onto them.
    struct Kept {
        qint64 changes = 0;
        // The latest cancel read.
        qint64 lastCancel = 0;
        Replay replay;
    };
    // Brings kept books up to the world as it stands; false when what changed cannot be played onto them.
    bool catchUp(const QString &userId, Kept &kept) const;
    // The funds' prices as the world's series stand.
    std::shared_ptr<FundPrices> prices();
    // The account's books played from its first order.
    Kept fresh(const QString &userId) const;

    std::shared_ptr<DevAccounts> m_accounts;
    std::shared_ptr<ProgrammeOrders> m_plans;
    // The accounts read last, so that reading one again costs what its reply does and not what its history does.
    std::mutex m_keptMutex;
    QCache<QString, Kept> m_kept{16};
    // The accounts whose books a request is playing ahead, and the signal that one was played.
    QSet<QString> m_playing;
    std::condition_variable m_played;
    // The funds' prices the books read, shared while the world's series stand.
    std::shared_ptr<FundPrices> m_prices;
    quint64 m_pricesGeneration = 0;
};

} // namespace DevTrade
