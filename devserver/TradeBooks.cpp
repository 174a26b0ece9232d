/*
 * Keeps simulated trading accounts in three tables and hands them out as Book snapshots. book() is
 * the way in: inside one transaction it seeds an account not seen before and settles orders that
 * are due, then reads the cash and orders back. Orders move on only when book() runs, and holdings
 * are not stored but worked out by positions() from the order list. place, placeProgramme, addCash
 * and cancel take such a Book and change the tables and the snapshot together, so the two stay in
 * step. Money is in cents, shares in hundredths, net values and fee rates in ten-thousandths,
 * which is why products are divided by 10000.
 */
#include "devserver/TradeBooks.h"

#include "devserver/DevCatalogue.h"
#include "devserver/DevMoney.h"
#include "devserver/DevWorld.h"
#include "devserver/TradingCalendar.h"

#include <QJsonArray>

#include <cmath>

namespace DevTrade {

using DevMoney::decimal;

namespace {

// In seconds, to match Order::created and the world's clock.
constexpr qint64 Day = 86400;
// In cents, so 10,000.00.
constexpr qint64 ReadyCash = 1000000;

// A JSON number is read as a double, which is exact for whole numbers up to 2^53. A missing column
// reads as 0.
qint64 integer(const QJsonObject &row, const char *key) {
    return qint64(row.value(QLatin1String(key)).toDouble());
}

QString string(const QJsonObject &row, const char *key) {
    return row.value(QLatin1String(key)).toString();
}

} // namespace

// Replays the orders from first to last, so the list must be oldest first: a sale can only take
// shares and cost that earlier buys have added. Programme orders are left out.
QHash<QString, Position> Book::positions() const {
    QHash<QString, Position> held;
    for (const Order &order : orders) {
        if (!order.fundOrder())
            continue;
        // The lookup adds an entry even when the order then counts for nothing, so a fund with
        // only a failed or cancelled buy appears with zeros. Callers must check the amounts, not
        // just whether the code is present.
        Position &position = held[order.fundCode];
        if (order.amountType == u"1") {
            if (order.state() == 1) {
                // The cost takes the whole payment, fee included, while the shares are those
                // bought after the fee.
                position.shares += order.confirmShare;
                position.cost += order.cents;
            } else if (order.state() == 0) {
                position.pending += order.cents;
            }
        } else if (order.state() >= 0) {
            // A sale takes its shares when it is placed and its part of the cost with them.
            if (position.shares > 0)
                position.cost -= position.cost * qMin(order.cents, position.shares) / position.shares;
            // With 300000 shares that cost 540000, a sale of 200000 takes 540000 * 200000 / 300000
            // = 360000 off the cost and leaves 100000 shares at 180000. The check for shares above
            // zero avoids a division by zero, and the two caps keep cost and shares from going
            // negative when a sale is larger than the holding.
            position.shares = qMax<qint64>(0, position.shares - order.cents);
        }
    }
    return held;
}

// The tables are reached through m_accounts, so it has to be set before createTables runs.
TradeBooks::TradeBooks(std::shared_ptr<DevAccounts> accounts)
    : m_accounts(std::move(accounts)) {
    createTables();
}

// Runs for each TradeBooks made. A table that already exists is left as it is, so a column added
// here does not reach a world kept from an earlier run.
void TradeBooks::createTables() {
    world().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS trade_accounts(user_id TEXT PRIMARY KEY, cash INTEGER NOT "
                                "NULL, card_limit INTEGER NOT NULL)"));
    // seq grows with each insert and gives the order of placing that orders() sorts by.
    world().exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS trade_orders(seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, "
        "tty_id TEXT NOT NULL, detail_id TEXT NOT NULL, fund_code TEXT NOT NULL, amount_type TEXT NOT NULL, "
        "cents INTEGER NOT NULL, pay_type TEXT NOT NULL, cancelled INTEGER NOT NULL, created INTEGER NOT NULL, "
        "marking INTEGER NOT NULL, failed INTEGER NOT NULL, fail_message TEXT NOT NULL, programme_id TEXT NOT NULL, "
        "programme_name TEXT NOT NULL, order_id TEXT NOT NULL, confirm_net INTEGER NOT NULL, confirm_share INTEGER "
        "NOT NULL, confirm_amount INTEGER NOT NULL, fee INTEGER NOT NULL)"));
    world().exec(QStringLiteral("CREATE TABLE IF NOT EXISTS trade_order_funds(order_seq INTEGER NOT NULL, position "
                                "INTEGER NOT NULL, fund_code TEXT NOT NULL, cents INTEGER NOT NULL, PRIMARY "
                                "KEY(order_seq, position))"));
}

// Calling this can write: it may create the account and pay out sales that have come due. The row
// in trade_accounts marks an account as seeded, so the sample orders are made once.
Book TradeBooks::book(DevAccounts::Account &account) {
    const QString userId = account.user.value(QStringLiteral("userId")).toString();
    world().transaction([&] {
        if (world().text(QStringLiteral("SELECT user_id FROM trade_accounts WHERE user_id = ?"), {userId}).isNull())
            seed(userId, DevAccounts::hasHistory(account));
        // Settling follows seeding so that sample orders still waiting are brought up to the clock
        // too, and it precedes the reads below so that the cash includes sales confirmed just now.
        settle(userId);
    });
    const QJsonObject row =
        world().row(QStringLiteral("SELECT cash, card_limit FROM trade_accounts WHERE user_id = ?"), {userId});
    Book money;
    money.userId = userId;
    money.cash = integer(row, "cash");
    money.cardLimit = integer(row, "card_limit");
    money.orders = orders(userId);
    return money;
}

// Reads the table as it stands, without settling; book() has done that before it calls this. The
// order by seq is what positions() relies on.
QList<Order> TradeBooks::orders(const QString &userId) const {
    QList<Order> list;
    for (const QJsonObject &row :
         world().rows(QStringLiteral("SELECT * FROM trade_orders WHERE user_id = ? ORDER BY seq"), {userId})) {
        Order order;
        order.seq = integer(row, "seq");
        order.ttyId = string(row, "tty_id");
        order.detailId = string(row, "detail_id");
        order.fundCode = string(row, "fund_code");
        order.amountType = string(row, "amount_type");
        order.cents = integer(row, "cents");
        order.payType = string(row, "pay_type");
        order.cancelled = integer(row, "cancelled") != 0;
        order.created = integer(row, "created");
        order.marking = int(integer(row, "marking"));
        order.failed = integer(row, "failed") != 0;
        order.failMessage = string(row, "fail_message");
        order.programmeId = string(row, "programme_id");
        order.programmeName = string(row, "programme_name");
        order.orderId = string(row, "order_id");
        order.confirmNet = integer(row, "confirm_net");
        order.confirmShare = integer(row, "confirm_share");
        order.confirmAmount = integer(row, "confirm_amount");
        order.fee = integer(row, "fee");
        // Only programme orders have rows in trade_order_funds, so the extra query is spared for
        // the others.
        if (!order.programmeId.isEmpty()) {
            for (const QJsonObject &fund : world().rows(
                     QStringLiteral(
                         "SELECT fund_code, cents FROM trade_order_funds WHERE order_seq = ? ORDER BY position"),
                     {order.seq}))
                order.funds.append({string(fund, "fund_code"), integer(fund, "cents")});
        }
        list.append(order);
    }
    return list;
}

// Returns the new row's seq; the seq in the order passed in is ignored, so the caller has to store
// the result.
qint64 TradeBooks::insert(const QString &userId, const Order &order) {
    world().exec(
        QStringLiteral("INSERT INTO trade_orders(user_id, tty_id, detail_id, fund_code, amount_type, cents, pay_type, "
                       "cancelled, created, marking, failed, fail_message, programme_id, programme_name, order_id, "
                       "confirm_net, confirm_share, confirm_amount, fee) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?, ?, ?)"),
        {userId, order.ttyId, order.detailId, order.fundCode, order.amountType, order.cents, order.payType,
         order.cancelled, order.created, order.marking, order.failed, order.failMessage, order.programmeId,
         order.programmeName, order.orderId, order.confirmNet, order.confirmShare, order.confirmAmount, order.fee});
    // Read before the fund rows go in, because each of those inserts changes last_insert_rowid().
    const qint64 seq = world().text(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    int position = 0;
    for (const OrderFund &fund : order.funds)
        world().exec(
            QStringLiteral("INSERT INTO trade_order_funds(order_seq, position, fund_code, cents) VALUES (?, ?, ?, ?)"),
            {seq, ++position, fund.fundCode, fund.cents});
    return seq;
}

// A few orders in every state, numbered apart so that new orders are numbered from the first. The confirmed buy
// and the sale leave 1,000.00 shares of 960004.
void TradeBooks::seed(const QString &userId, bool ready) {
    // The account row is written even when there is no history to make, with zero cash. Without it
    // book() would try to seed again on each call.
    world().exec(QStringLiteral("INSERT INTO trade_accounts(user_id, cash, card_limit) VALUES (?, ?, ?)"),
                 {userId, ready ? ReadyCash : qint64(0), CardLimit});
    if (!ready)
        return;
    const qint64 now = world().now();
    int serial = 0;
    // Makes an order without storing it, so each sample can set its outcome before insert. The
    // serial rises with each call, giving TH1 with detail 60001, then TH2 with 60002.
    const auto past = [&](const QString &fundCode, const QString &amountType, qint64 cents, int daysAgo, int marking) {
        ++serial;
        Order order;
        order.ttyId = QStringLiteral("TH%1").arg(serial);
        order.detailId = QString::number(60000 + serial);
        order.fundCode = fundCode;
        order.amountType = amountType;
        order.cents = cents;
        order.payType = QStringLiteral("2");
        order.created = now - daysAgo * Day;
        order.marking = marking;
        return order;
    };
    const QString growth = QStringLiteral("960004");
    // Samples at marking 3 or above need their confirmation fields filled in here, since settle()
    // passes over confirmed orders.
    Order bought = past(growth, QStringLiteral("1"), 540000, 20, 4);
    bought.confirmNet = 17973;
    bought.fee = buyFeeOf(growth, bought.cents);
    bought.confirmAmount = bought.cents;
    // With a fee of 810, (540000 - 810) * 10000 / 17973 gives 300000, which is 3,000.00 shares;
    // the sale below takes 2,000.00 of them.
    bought.confirmShare = (bought.cents - bought.fee) * 10000 / bought.confirmNet;
    insert(userId, bought);
    // Being confirmed already, this sale never goes through settle(), so its proceeds are not
    // added to the starting cash.
    Order sold = past(growth, QStringLiteral("2"), 200000, 10, 3);
    sold.confirmNet = net(growth);
    sold.confirmShare = sold.cents;
    const qint64 gross = sold.cents * sold.confirmNet / 10000;
    sold.fee = gross * SaleFee / 10000;
    sold.confirmAmount = gross - sold.fee;
    insert(userId, sold);
    Order failed = past(QStringLiteral("960003"), QStringLiteral("1"), 50000, 7, 1);
    failed.failed = true;
    failed.failMessage = QStringLiteral("银行卡余额不足,扣款未成功");
    insert(userId, failed);
    Order cancelled = past(growth, QStringLiteral("1"), 30000, 5, 1);
    cancelled.cancelled = true;
    cancelled.failMessage = QStringLiteral("撤销金额将于1-3个工作日退回原支付账户");
    insert(userId, cancelled);
    // settle() skips programme buys, so this one stays at marking 1 and remains confirming until
    // it is cancelled.
    Order programme = past(QString(), QStringLiteral("1"), 500000, 2, 1);
    programme.programmeId = QStringLiteral("3107");
    programme.programmeName = QStringLiteral("澄岚稳健配置组合");
    programme.orderId = QStringLiteral("88001");
    // The parts must add up to the order's cents, here 300000 + 200000 = 500000, as placeProgramme
    // would have it.
    programme.funds = {{QStringLiteral("960003"), 300000}, {QStringLiteral("960002"), 200000}};
    insert(userId, programme);
    // Left waiting on purpose of its marking: settle() confirms it once the calendar says its time
    // has come.
    insert(userId, past(QStringLiteral("960002"), QStringLiteral("1"), 80000, 1, 2));
}

// Worked out afresh from created and amountType, so nothing about the steps is stored. An unknown
// amountType is timed as a buy.
TradingCalendar::Timeline Order::timeline() const {
    using TradingCalendar::Movement;
    static const QHash<QString, Movement> movements{{QStringLiteral("1"), Movement::Buy},
                                                    {QStringLiteral("2"), Movement::Sale},
                                                    {QStringLiteral("3"), Movement::TopUp},
                                                    {QStringLiteral("4"), Movement::Withdraw}};
    return TradingCalendar::timeline(movements.value(amountType, Movement::Buy), created);
}

// Tests the latest step first, so an order that has passed several steps gets the furthest one. A
// sale ends at 3; only a buy can give 4.
int Order::markingAt(qint64 now) const {
    const TradingCalendar::Timeline steps = timeline();
    const bool buying = amountType == u"1";
    if (now >= steps.followed && buying)
        return 4;
    return now >= steps.settled ? 3 : now >= steps.priced ? 2 : 1;
}

// Writes cash and orders in separate statements and relies on the transaction in book() to keep
// them together. Each order is paid out once, because reaching marking 3 makes its state 1 and the
// first check then skips it.
void TradeBooks::settle(const QString &userId) {
    const qint64 now = world().now();
    for (const Order &order : orders(userId)) {
        if (order.state() != 0 || !(order.fundOrder() || order.programmeSale()))
            continue;
        // The larger value wins, so an order never moves back, even when it was stored ahead of
        // what the calendar gives.
        const int marking = qMax(order.marking, order.markingAt(now));
        if (marking == order.marking)
            continue;
        // A step that stays below 3 changes only the marking. Reaching 3 or beyond goes on to the
        // confirmation below, also when an order left alone jumps there straight from 1.
        if (order.marking >= 3 || marking < 3) {
            world().exec(QStringLiteral("UPDATE trade_orders SET marking = ? WHERE seq = ?"), {marking, order.seq});
            continue;
        }
        // A programme sale is already in money, so no net value is needed: 200000 cents less a fee
        // of 1000 pays 199000. Its confirm_net and confirm_share stay 0.
        if (order.programmeSale()) {
            const qint64 fee = order.cents * SaleFee / 10000;
            world().exec(QStringLiteral("UPDATE trade_accounts SET cash = cash + ? WHERE user_id = ?"),
                         {order.cents - fee, userId});
            world().exec(
                QStringLiteral("UPDATE trade_orders SET marking = ?, confirm_amount = ?, fee = ? WHERE seq = ?"),
                {marking, order.cents - fee, fee, order.seq});
            continue;
        }
        // Confirmed at the fund's net value of the trade day: a buy's money less the fee becomes shares, a sale's
        // shares become money less the fee, paid into the cash account.
        const qint64 netValue = net(order.fundCode, order.timeline().tradeDay);
        const bool buying = order.amountType == u"1";
        // Both start as the order's own figure, and each branch replaces the one that has to be
        // worked out: the shares for a buy, the money for a sale.
        qint64 share = order.cents;
        qint64 amount = order.cents;
        qint64 fee = 0;
        if (buying) {
            fee = buyFeeOf(order.fundCode, order.cents);
            // At a net value of 12500, a buy of 80000 with a fee of 120 gives 79880 * 10000 /
            // 12500 = 63904, or 639.04 shares. Division drops any fraction of a hundredth.
            share = (order.cents - fee) * 10000 / netValue;
        } else {
            // A sale of 20000, or 200.00 shares, at 12500 is worth 25000; the fee is 125 and 24875
            // reaches the cash.
            const qint64 gross = order.cents * netValue / 10000;
            fee = gross * SaleFee / 10000;
            amount = gross - fee;
            world().exec(QStringLiteral("UPDATE trade_accounts SET cash = cash + ? WHERE user_id = ?"),
                         {amount, userId});
        }
        world().exec(QStringLiteral("UPDATE trade_orders SET marking = ?, confirm_net = ?, confirm_share = ?, "
                                    "confirm_amount = ?, fee = ? WHERE seq = ?"),
                     {marking, netValue, share, amount, fee, order.seq});
    }
}

// Goes through book(), so asking for the balance also settles the account. The income time is that
// of a top-up made at this moment, not of an existing order.
QJsonObject TradeBooks::asset(DevAccounts::Account &account) {
    const Book money = book(account);
    const QString card = account.user.value(QStringLiteral("bank_card")).toString();
    return {{QStringLiteral("amount"), decimal(money.cash)},
            {QStringLiteral("unfirm"), QStringLiteral("0.00")},
            {QStringLiteral("freezing_amount"), QStringLiteral("0.00")},
            {QStringLiteral("payment_name"), account.user.value(QStringLiteral("bank_name")).toString()},
            {QStringLiteral("tail_nuber"), card.right(4)},
            {QStringLiteral("logo"), QString()},
            {QStringLiteral("income_time"),
             QString::number(TradingCalendar::timeline(TradingCalendar::Movement::TopUp, world().now()).followed)}};
}

// The limit itself still passes: 5000000 is accepted and 5000001 is not. It only reports; the
// caller decides whether to go on.
QJsonObject TradeBooks::limit(const Book &money, qint64 cents) {
    const bool pass = cents <= money.cardLimit;
    return {{QStringLiteral("max_per_txn"), decimal(money.cardLimit)},
            {QStringLiteral("pass"), pass ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("error_msg"), pass ? QString() : QStringLiteral("超出银行卡单笔支付限额")}};
}

// The price bounds are the same for each fund and are only reported here; place() does not check
// them. A field the catalogue's object lacks is left out of the answer, as QJsonObject does not
// store undefined values.
QJsonObject TradeBooks::terms(const QString &fundCode) const {
    const QJsonObject fund = DevCatalogue::fund(world(), fundCode);
    return {{QStringLiteral("fundCode"), fundCode},
            {QStringLiteral("min_price"), decimal(MinPrice)},
            {QStringLiteral("max_price"), decimal(MaxPrice)},
            {QStringLiteral("fee_rate"), fund.value(QLatin1String("fee_rate"))},
            {QStringLiteral("old_rate"), fund.value(QLatin1String("old_rate"))},
            {QStringLiteral("discount"), fund.value(QLatin1String("discount"))},
            {QStringLiteral("fund_net"), fund.value(QLatin1String("net"))},
            {QStringLiteral("fund_status"), fund.value(QLatin1String("status"))},
            {QStringLiteral("depict"), QJsonArray{QStringLiteral("15:00前买入,按当日净值确认份额"),
                                                  QStringLiteral("T+1日确认份额,T+2日可查看收益"),
                                                  QStringLiteral("赎回到账时间以基金公司为准")}}};
}

// On success the account is returned and refusal is left untouched; on failure the result is null
// and refusal holds the reply to send. Sign-in is checked first, so a request without it never
// gets the password answer.
DevAccounts::Account *TradeBooks::trader(const DevServer::Request &request, const QString &key,
                                         DevServer::Reply *refusal) {
    DevAccounts::Account *account = m_accounts->authorised(request);
    if (!account) {
        *refusal = DevAccounts::notSignedIn();
        return nullptr;
    }
    // The test for an empty password is needed because a missing field reads as an empty string,
    // which would otherwise match an account that has not set one.
    if (account->tradePassword.isEmpty() || request.params.value(key) != account->tradePassword) {
        *refusal = DevServer::Reply::failure(QStringLiteral("201"), QStringLiteral("交易密码错误"));
        return nullptr;
    }
    return account;
}

// A negative amount takes money out. The balance is not checked here, so the caller must do that
// first.
void TradeBooks::addCash(Book &money, qint64 cents) {
    world().exec(QStringLiteral("UPDATE trade_accounts SET cash = cash + ? WHERE user_id = ?"), {cents, money.userId});
    money.cash += cents;
}

// Only builds the order; the number is used up when it is inserted, so two calls without an insert
// between them give the same one. The count covers all users, so ids do not repeat between
// accounts, and it leaves out the seeded TH orders.
Order TradeBooks::numbered(const QString &amountType, qint64 cents, const QString &payType) {
    const int number =
        world().text(QStringLiteral("SELECT count(*) FROM trade_orders WHERE tty_id LIKE 'TT%'")).toInt() + 1;
    Order order;
    order.ttyId = QStringLiteral("TT%1").arg(number);
    order.detailId = QString::number(70000 + number);
    order.amountType = amountType;
    order.cents = cents;
    order.payType = payType;
    order.created = world().now();
    return order;
}

// Only records the order. Checking the amount and the holding, and moving cash with addCash, is
// left to the caller.
Order TradeBooks::place(Book &money, const QString &fundCode, const QString &amountType, qint64 cents,
                        const QString &payType) {
    Order order = numbered(amountType, cents, payType);
    order.fundCode = fundCode;
    // Cash moves at once; fund orders wait for the partner.
    if (amountType.toInt() > 2)
        order.marking = 3;
    order.seq = insert(money.userId, order);
    // Added at the end, which keeps the list oldest first, so positions() on this same Book counts
    // the order at once, and a sale lowers the shares straight away.
    money.orders.append(order);
    return order;
}

Order TradeBooks::placeProgramme(Book &money, const QString &amountType, const QString &programmeId,
                                 const QString &programmeName, const QString &orderId, const QList<OrderFund> &funds,
                                 const QString &payType) {
    // The order's total is the sum of its funds, so the two cannot disagree; an empty list gives
    // an order of 0.
    qint64 cents = 0;
    for (const OrderFund &fund : funds)
        cents += fund.cents;
    Order order = numbered(amountType, cents, payType);
    // Has to be set before programmeSale() is asked below, since that looks at the programme id.
    order.programmeId = programmeId;
    order.programmeName = programmeName;
    order.orderId = orderId;
    order.funds = funds;
    // A payment starts out confirmed, so settle() leaves it alone. A sale stays at marking 1, and
    // settle() later works out its fee and pays the cash.
    if (!order.programmeSale()) {
        order.marking = 3;
        order.confirmAmount = cents;
    }
    order.seq = insert(money.userId, order);
    money.orders.append(order);
    return order;
}

// The check reads the order passed in, not the table, so it should come from a Book just loaded: a
// copy taken before an earlier cancel still looks cancellable.
bool TradeBooks::cancel(Book &money, const Order &order) {
    if (!order.cancellable())
        return false;
    const bool buying = order.amountType == u"1";
    const QString message =
        buying ? QStringLiteral("撤销金额将于1-3个工作日退回原支付账户") : QStringLiteral("撤销份额已退回持有份额");
    // The message is stored with the order, in the field a failed order uses for its reason. For a
    // buy with a payType other than "1", no cash is moved.
    world().exec(QStringLiteral("UPDATE trade_orders SET cancelled = 1, fail_message = ? WHERE seq = ?"),
                 {message, order.seq});
    // A sale's shares come back by themselves: a cancelled sale takes none.
    if (buying && order.payType == u"1")
        addCash(money, order.cents);
    // Matched by seq because the order passed in may be a copy. Once the flag is set here,
    // positions() on this Book stops counting the order.
    for (Order &kept : money.orders) {
        if (kept.seq == order.seq) {
            kept.cancelled = true;
            kept.failMessage = message;
        }
    }
    return true;
}

// A code with no row in funds is shown as the code itself.
QString TradeBooks::fundName(const QString &fundCode) const {
    const QString name = world().text(QStringLiteral("SELECT name FROM funds WHERE code = ?"), {fundCode});
    return name.isNull() ? fundCode : name;
}

qint64 TradeBooks::net(const QString &fundCode) const {
    const QString net = netText(fundCode);
    // "1.2345" becomes 12345. Rounding matters because the product may land just under the whole
    // number as a double. With no net value the result is 10000, or 1.0000, so that settle() has
    // something to divide by.
    return net.isEmpty() ? 10000 : qint64(std::llround(net.toDouble() * 10000));
}

qint64 TradeBooks::net(const QString &fundCode, const QDate &day) const {
    // The day is matched as ISO text, such as 2024-03-05. When that day has no value, the latest
    // one is used.
    const QString net = world().text(QStringLiteral("SELECT net FROM fund_nets WHERE code = ? AND day = ?"),
                                     {fundCode, day.toString(Qt::ISODate)});
    return net.isEmpty() ? this->net(fundCode) : qint64(std::llround(net.toDouble() * 10000));
}

QString TradeBooks::netText(const QString &fundCode) const {
    return world().fundNet(fundCode);
}

qint64 TradeBooks::buyFee(const QString &fundCode) const {
    const QString rate = world().text(QStringLiteral("SELECT fee_rate FROM funds WHERE code = ?"), {fundCode});
    // The rate is a percentage, so 0.15 becomes 15 ten-thousandths. A fund without a rate has no
    // fee.
    return qint64(std::llround(rate.toDouble() * 100));
}

qint64 TradeBooks::buyFeeOf(const QString &fundCode, qint64 cents) const {
    // Adding 5000 rounds to the nearest cent: 33300 at 15 gives 499500, which becomes 50 rather
    // than 49. The sale fee in settle() is cut off instead, so the two are not interchangeable.
    return (cents * buyFee(fundCode) + 5000) / 10000;
}

// Const, yet the world it returns can be written to, so a const method here is not kept from
// changing the tables by the compiler.
DevWorld &TradeBooks::world() const {
    return m_accounts->world();
}

} // namespace DevTrade
