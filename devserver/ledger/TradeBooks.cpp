#include "devserver/ledger/TradeBooks.h"

#include "devserver/ledger/OrderHistory.h"
#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/money/DevMoney.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/Pricing.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <limits>

namespace DevTrade {

using JsonField::field;
using JsonField::integer;

namespace {

constexpr qint64 Hour = 3600;

QVariant orNull(const QString &text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

const Order *Book::find(const std::function<bool(const Order &)> &wanted) const {
    const auto found = std::find_if(orders.cbegin(), orders.cend(), wanted);
    return found == orders.cend() ? nullptr : &*found;
}

Deal Book::deal(const Order &order) const {
    Deal deal;
    const OrderState standing = order.stateAt(state.at);
    deal.known = (standing == OrderState::Confirming || standing == OrderState::Confirmed) &&
                 order.stepAt(state.at) >= OrderStep::Priced;
    const QDate tradeDay = order.timeline().tradeDay;
    const QDate day = deal.known ? tradeDay : TradingCalendar::lastPricedDay(state.at);
    deal.net = prices->net(order.fundCode, day);
    deal.netDay = prices->netDay(order.fundCode, day);
    const Pricing pricing(*prices);
    if (order.buying()) {
        const Pricing::Bought bought = pricing.buy(order.fundCode, order.cents, deal.net, true);
        deal.fee = bought.fee;
        deal.shares = bought.shares;
        deal.money = order.cents;
        return deal;
    }
    deal.shares = order.cents;
    if (const auto sold = state.sold.constFind(order.seq); sold != state.sold.cend()) {
        deal.fee = sold->fee;
        deal.money = sold->money;
        return deal;
    }
    // A sale whose money is on its way, or still waiting for its net value with the income its shares earned so far;
    // one cancelled took no lots.
    const auto selling = state.selling.constFind(order.seq);
    if (selling != state.selling.cend() && selling->priced) {
        deal.fee = selling->figures.fee;
        deal.money = selling->figures.money;
        return deal;
    }
    const FundSale sale = selling != state.selling.cend()
                              ? *selling
                              : FundSale{order.fundCode, {{QDate(), order.cents}}, 0, 0, false, {}};
    const Pricing::Sold sold = pricing.sale(order.fundCode, sale.lots, deal.net, tradeDay);
    deal.fee = sold.fee;
    deal.money = sold.money() + sale.income;
    return deal;
}

TradeBooks::TradeBooks(std::shared_ptr<DevAccounts> accounts, std::shared_ptr<ProgrammeOrders> plans)
    : m_accounts(std::move(accounts))
    , m_plans(std::move(plans)) {}

QString TradeBooks::opened(DevAccounts::Account &account) {
    const QString userId = account.user.value(QStringLiteral("userId")).toString();
    world().transaction([&] {
        if (world().text("SELECT user_id FROM ledger_accounts WHERE user_id = ?", {userId}).isNull())
            seed(userId, DevAccounts::hasHistory(account));
    });
    return userId;
}

Book TradeBooks::book(DevAccounts::Account &account) {
    const QString userId = opened(account);
    Book money;
    money.userId = userId;
    // Counted before reading, so that a row written meanwhile makes what was read stale; rows written inside a
    // transaction may still be rolled back, so what they make is not kept, and what was kept is read from a copy.
    const qint64 changes = world().changes();
    const qint64 now = world().now();
    const bool passing = world().inTransaction();
    money.prices = passing ? std::make_shared<FundPrices>(world()) : prices();
    std::unique_ptr<Kept> kept;
    {
        // The lock is not held while the world is read: a route inside the world's transaction may ask for books.
        std::lock_guard lock(m_keptMutex);
        if (passing) {
            if (const Kept *found = m_kept.object(userId))
                kept = std::make_unique<Kept>(*found);
        } else {
            kept.reset(m_kept.take(userId));
        }
    }
    // The clock turned back, or something happened before what was played: the books are played again.
    if (!kept || now < kept->replay.playedTo() || (kept->changes != changes && !catchUp(userId, *kept)))
        kept = std::make_unique<Kept>(fresh(userId));
    kept->changes = changes;
    money.orders = kept->replay.orders();
    money.state = kept->replay.at(*money.prices, now);
    if (!passing) {
        std::lock_guard lock(m_keptMutex);
        m_kept.insert(userId, kept.release());
    }
    return money;
}

void TradeBooks::keepAhead(const QString &userId, const QString &auth) {
    {
        std::lock_guard lock(m_keptMutex);
        if (m_kept.contains(userId))
            return;
    }
    if (!DevAccounts::holdsCredential(world(), userId, auth) ||
        world().text("SELECT user_id FROM ledger_accounts WHERE user_id = ?", {userId}).isNull())
        return;
    // Counted before reading, as book() counts them: whatever a route writes meanwhile is caught up with there.
    const qint64 changes = world().changes();
    const qint64 now = world().now();
    // Only a route brings the funds' series on to the clock; books played where a priced day is missing would keep
    // figures of the day before.
    if (world().pricedThrough() != TradingCalendar::lastPricedDay(now))
        return;
    {
        std::unique_lock lock(m_keptMutex);
        // The account's screens ask several reads at once: one plays the books and the others wait for them.
        if (m_playing.contains(userId)) {
            m_played.wait(lock, [&] { return !m_playing.contains(userId); });
            return;
        }
        if (m_kept.contains(userId))
            return;
        m_playing.insert(userId);
    }
    auto kept = std::make_unique<Kept>(fresh(userId));
    kept->changes = changes;
    kept->replay.at(*prices(), now);
    {
        std::lock_guard lock(m_keptMutex);
        // A route may have kept them meanwhile: those are as new as these or newer.
        if (!m_kept.contains(userId))
            m_kept.insert(userId, kept.release());
        m_playing.remove(userId);
    }
    m_played.notify_all();
}

std::shared_ptr<FundPrices> TradeBooks::prices() {
    const quint64 generation = world().seriesGeneration();
    std::lock_guard lock(m_keptMutex);
    if (!m_prices || m_pricesGeneration != generation) {
        m_prices = std::make_shared<FundPrices>(world());
        m_pricesGeneration = generation;
    }
    return m_prices;
}

bool TradeBooks::catchUp(const QString &userId, Kept &kept) const {
    const QList<Order> &known = kept.replay.orders();
    // Cancels come at the clock's time, so none since the last one read comes before it.
    for (const QJsonObject &row : world().rows("SELECT seq, cancelled, fail_message FROM ledger_orders "
                                               "WHERE user_id = ? AND cancelled >= ?",
                                               {userId, qMax<qint64>(kept.lastCancel, 1)})) {
        const qint64 seq = integer(row, "seq");
        const qint64 cancelled = integer(row, "cancelled");
        kept.lastCancel = qMax(kept.lastCancel, cancelled);
        const auto order = std::lower_bound(known.cbegin(), known.cend(), seq,
                                            [](const Order &order, qint64 seq) { return order.seq < seq; });
        if (order == known.cend() || order->seq != seq || order->cancelled == cancelled)
            continue;
        if (!kept.replay.cancel(order - known.cbegin(), cancelled, field(row, "fail_message")))
            return false;
    }
    const qint64 lastSeq = known.isEmpty() ? 0 : known.last().seq;
    for (const Order &order : ordersOf("SELECT * FROM ledger_orders WHERE user_id = ? "
                                       "AND kind IN (1, 2, 3, 4) AND seq > ? ORDER BY seq",
                                       {userId, lastSeq})) {
        if (!kept.replay.add(order))
            return false;
    }
    return true;
}

TradeBooks::Kept TradeBooks::fresh(const QString &userId) const {
    OrderHistory history(world(), userId);
    // Read a piece at a time, whatever else is waiting for the world.
    while (history.readPiece()) {
    }
    Kept kept;
    for (const Order &order : history.orders()) {
        kept.replay.add(order);
        kept.lastCancel = qMax(kept.lastCancel, order.cancelled);
    }
    return kept;
}

QList<Order> TradeBooks::orderPage(DevAccounts::Account &account, OrderSelection selection, qsizetype first,
                                   qsizetype count) {
    const QString userId = opened(account);
    if (selection == OrderSelection::Buys || selection == OrderSelection::Sales) {
        const OrderKind kind = selection == OrderSelection::Buys ? OrderKind::Buy : OrderKind::Sale;
        return ordersOf("SELECT * FROM ledger_orders WHERE user_id = ? AND kind = ? "
                        "ORDER BY seq DESC LIMIT ? OFFSET ?",
                        {userId, int(kind), count, first});
    }
    if (selection == OrderSelection::All) {
        // Each kind's newest by its own part of the index, merged: no transfer between them is stepped over.
        return ordersOf("SELECT * FROM (SELECT * FROM ledger_orders WHERE user_id = ?1 AND kind = 1 "
                        "ORDER BY seq DESC LIMIT ?2) UNION ALL "
                        "SELECT * FROM (SELECT * FROM ledger_orders WHERE user_id = ?1 AND kind = 2 "
                        "ORDER BY seq DESC LIMIT ?2) ORDER BY seq DESC LIMIT ?3 OFFSET ?4",
                        {userId, first + count, count, first});
    }
    // An order placed before the trading day before the last has been confirmed by now (or failed, or was
    // cancelled), so only the orders since are read; whether each still confirms is its own to say. They are read
    // newest first, a page's worth at a time by each kind's part of the index, down to the first of them placed; those
    // numbered before it, placed while the clock was turned back, are read only for a page not full by then.
    const qint64 now = world().now();
    const qint64 since = TradingCalendar::startOf(TradingCalendar::previous(TradingCalendar::lastPricedDay(now)));
    QList<Order> page;
    const QString firstPlaced = world().text("SELECT seq FROM ledger_orders WHERE user_id = ? AND created >= ? "
                                             "ORDER BY created, seq LIMIT 1",
                                             {userId, since});
    if (firstPlaced.isNull())
        return page;
    qsizetype skipped = 0;
    // Puts the orders still confirming on the page, past the first; true once it is full.
    const auto take = [&](const QList<Order> &orders) {
        for (const Order &order : orders) {
            if (order.stateAt(now) != OrderState::Confirming || skipped++ < first)
                continue;
            page.append(order);
            if (page.size() == count)
                return true;
        }
        return false;
    };
    const qsizetype batch = first + count;
    for (qint64 before = std::numeric_limits<qint64>::max();;) {
        const QList<Order> read =
            ordersOf("SELECT * FROM (SELECT * FROM ledger_orders WHERE user_id = ?1 AND kind = 1 AND seq >= ?2 "
                     "AND seq < ?3 AND created >= ?4 AND failed = 0 ORDER BY seq DESC LIMIT ?5) UNION ALL "
                     "SELECT * FROM (SELECT * FROM ledger_orders WHERE user_id = ?1 AND kind = 2 AND seq >= ?2 "
                     "AND seq < ?3 AND created >= ?4 AND failed = 0 ORDER BY seq DESC LIMIT ?5) "
                     "ORDER BY seq DESC LIMIT ?5",
                     {userId, firstPlaced.toLongLong(), before, since, batch});
        if (take(read))
            return page;
        if (read.size() < batch)
            break;
        before = read.last().seq;
    }
    take(ordersOf("SELECT * FROM ledger_orders INDEXED BY ledger_orders_by_time WHERE user_id = ? "
                  "AND created >= ? AND seq < ? AND kind IN (1, 2) AND failed = 0 ORDER BY seq DESC",
                  {userId, since, firstPlaced.toLongLong()}));
    return page;
}

QList<Order> TradeBooks::ordersOf(Sql sql, const QVariantList &values) const {
    return OrderHistory::ordersOf(world(), sql, values);
}

Order TradeBooks::store(const QString &userId, Order order) {
    world().transaction([&] {
        order.seq =
            world().insert("INSERT INTO ledger_orders(user_id, tty_id, detail_id, fund_code, kind, cents, pay_source, "
                           "created, cancelled, failed, fail_message, programme_id, programme_name, order_id, "
                           "follow_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {userId, orNull(order.ttyId), orNull(order.detailId), order.fundCode, int(order.kind),
                            order.cents, int(order.paySource), order.created, order.cancelled, order.failed,
                            order.failMessage, order.programmeId, order.programmeName, order.orderId, order.followId});
        int position = 0;
        for (const OrderFund &fund : order.funds)
            world().exec(

                "INSERT INTO ledger_order_funds(order_seq, position, fund_code, cents) VALUES (?, ?, ?, ?)",
                {order.seq, ++position, fund.fundCode, fund.cents});
    });
    numberByRow(order);
    return order;
}

// The fully set-up account's history, numbered apart from the orders numbered by their rows: money topped up forty
// days ago, a fund bought by card and partly sold, a withdraw, a buy the bank refused and one cancelled, a
// buy of yesterday and a programme paid by card last evening. Each settles by the calendar like a new one.
void TradeBooks::seed(const QString &userId, bool ready) {
    world().exec("INSERT INTO ledger_accounts(user_id) VALUES (?)", {userId});
    if (!ready)
        return;
    const qint64 now = world().now();
    int serial = 0;
    int transfers = 0;
    // Fund and programme orders are numbered TH1, TH2...; transfers TR1, TR2...
    const auto past = [&](const QString &fundCode, OrderKind kind, qint64 cents, qint64 hoursAgo) {
        Order order;
        order.kind = kind;
        const int number = order.transfer() ? ++transfers : ++serial;
        order.ttyId = (order.transfer() ? QStringLiteral("TR%1") : QStringLiteral("TH%1")).arg(number);
        order.detailId = QString::number((order.transfer() ? 50000 : 60000) + number);
        order.fundCode = fundCode;
        order.cents = cents;
        order.paySource = order.buying() ? PaySource::Card : PaySource::None;
        order.created = now - hoursAgo * Hour;
        return order;
    };
    const QString growth = QStringLiteral("960004");
    store(userId, past(QString(), OrderKind::TopUp, 1000000, 40 * 24));
    const Order bought = store(userId, past(growth, OrderKind::Buy, 540000, 20 * 24));
    store(userId, past(QString(), OrderKind::Withdraw, 50000, 12 * 24));
    // The sale leaves 1,000.00 shares of what the buy was confirmed.
    const FundPrices prices(world());
    const qint64 shares =
        Pricing(prices).buy(growth, bought.cents, prices.net(growth, bought.timeline().tradeDay), true).shares;
    store(userId, past(growth, OrderKind::Sale, shares - 100000, 10 * 24));
    Order failed = past(QStringLiteral("960003"), OrderKind::Buy, 50000, 7 * 24);
    failed.failed = true;
    failed.failMessage = QStringLiteral("银行卡余额不足,扣款未成功");
    store(userId, failed);
    Order cancelled = past(growth, OrderKind::Buy, 30000, 5 * 24);
    cancelled.cancelled = cancelled.created + 600;
    cancelled.failMessage = QStringLiteral("撤销金额将于1-3个工作日退回原支付账户");
    store(userId, cancelled);
    Order programme = past(QString(), OrderKind::Buy, 500000, 16);
    if (const ProgrammeOrders::Order *plan = m_plans->create(userId, QStringLiteral("3107"), programme.cents,
                                                             TradingCalendar::dayOf(programme.created))) {
        programme.programmeId = plan->programmeId;
        programme.programmeName = plan->programmeName;
        programme.orderId = plan->id;
        for (const ProgrammeOrders::Part &part : plan->parts)
            programme.funds.append({part.code, part.cents});
        store(userId, programme);
    }
    store(userId, past(QStringLiteral("960002"), OrderKind::Buy, 80000, 24));
}

CashAsset TradeBooks::asset(DevAccounts::Account &account) {
    // One figure is the promise of both forms: a withdraw's arrival at the card. A top-up's first income comes that
    // day too, or on the weekend or holiday before it.
    return {book(account).state.cash, account.user.value(QStringLiteral("bank_name")).toString(),
            account.user.value(QStringLiteral("bank_card")).toString().right(4),
            TradingCalendar::timeline(TradingCalendar::Movement::Withdraw, world().now()).settled};
}

PaymentLimit TradeBooks::limit(qint64 cents) {
    return {CardLimit, cents <= CardLimit};
}

std::optional<BuyTerms> TradeBooks::terms(const QString &fundCode) const {
    const std::optional<DevCatalogue::Fund> fund = DevCatalogue::fund(world(), fundCode);
    if (!fund)
        return std::nullopt;
    return BuyTerms{fundCode,      fund->minPrice, fund->maxPrice, fund->feeRate,
                    fund->oldRate, fund->discount, fund->net,      fund->status};
}

qint64 TradeBooks::minPrice(const QString &fundCode) const {
    return DevMoney::hundredths(world().text("SELECT min_price FROM funds WHERE code = ?", {fundCode}));
}

qint64 TradeBooks::maxPrice(const QString &fundCode) const {
    return DevMoney::hundredths(world().text("SELECT max_price FROM funds WHERE code = ?", {fundCode}));
}

std::optional<QString> TradeBooks::buyRefusal(DevAccounts::Account &account, const Purchase &purchase) {
    if (purchase.cents < purchase.minimum)
        return QStringLiteral("购买金额不能低于%1元").arg(DevMoney::decimal(purchase.minimum));
    qint64 paid = 0;
    for (const OrderFund &fund : purchase.funds) {
        if (fund.cents > maxPrice(fund.fundCode))
            return QStringLiteral("已超出最大购买金额");
        paid += fund.cents;
    }
    if (purchase.paySource == PaySource::Card && paid > CardLimit)
        return QStringLiteral("超出银行卡单笔支付限额");
    if (purchase.paySource == PaySource::Cash && paid > book(account).state.cash)
        return QStringLiteral("账户余额不足");
    return std::nullopt;
}

Order TradeBooks::made(OrderKind kind, qint64 cents, PaySource paySource) const {
    Order order;
    order.kind = kind;
    order.cents = cents;
    order.paySource = paySource;
    order.created = world().now();
    return order;
}

Order TradeBooks::placeFund(const QString &userId, const QString &fundCode, OrderKind kind, qint64 cents,
                            PaySource paySource, const QString &followId) {
    Order order = made(kind, cents, paySource);
    order.fundCode = fundCode;
    order.followId = followId;
    return store(userId, order);
}

Order TradeBooks::placeTransfer(const QString &userId, OrderKind kind, qint64 cents) {
    return store(userId, made(kind, cents, PaySource::None));
}

Order TradeBooks::placeProgramme(const QString &userId, OrderKind kind, const QString &programmeId,
                                 const QString &programmeName, const QString &orderId, const QList<OrderFund> &funds,
                                 PaySource paySource) {
    qint64 cents = 0;
    for (const OrderFund &fund : funds)
        cents += fund.cents;
    Order order = made(kind, cents, paySource);
    order.programmeId = programmeId;
    order.programmeName = programmeName;
    order.orderId = orderId;
    order.funds = funds;
    return store(userId, order);
}

QString TradeBooks::placeFollowBuy(const FollowBuy &followBuy, const QList<OrderFund> &funds) {
    QString id;
    world().transaction([&] {
        QJsonArray portfolio;
        for (const FollowBuy::Holding &holding : followBuy.portfolio)
            portfolio.append(QJsonArray{holding.code, holding.name, double(holding.basisPoints), holding.feeRate});
        const qint64 seq =
            world().insert("INSERT INTO follow_buys(user_id, tuser_id, her_name, portfolio, cents, pay_source, "
                           "created) VALUES (?, ?, ?, ?, ?, ?, ?)",
                           {followBuy.userId, followBuy.tuserId, followBuy.herName,
                            QString::fromUtf8(QJsonDocument(portfolio).toJson(QJsonDocument::Compact)), followBuy.cents,
                            int(followBuy.paySource), followBuy.createdAt});
        id = seq > 0 ? followIdOf(seq) : QString();
        for (const OrderFund &fund : funds)
            placeFund(followBuy.userId, fund.fundCode, OrderKind::Buy, fund.cents, followBuy.paySource, id);
    });
    return id;
}

std::optional<FollowBuy> TradeBooks::followBuy(const QString &id) const {
    const QJsonObject row = world().row("SELECT * FROM follow_buys WHERE seq = ?", {followSeqOf(id)});
    if (row.isEmpty())
        return std::nullopt;
    QList<FollowBuy::Holding> portfolio;
    for (const QJsonValue &fund : QJsonDocument::fromJson(field(row, "portfolio").toUtf8()).array()) {
        const QJsonArray item = fund.toArray();
        portfolio.append(
            {item.at(0).toString(), item.at(1).toString(), qint64(item.at(2).toDouble()), item.at(3).toString()});
    }
    return FollowBuy{followIdOf(integer(row, "seq")),
                     field(row, "user_id"),
                     field(row, "tuser_id"),
                     field(row, "her_name"),
                     portfolio,
                     integer(row, "cents"),
                     PaySource(integer(row, "pay_source")),
                     integer(row, "created")};
}

bool TradeBooks::cancel(const Order &order) {
    const qint64 now = world().now();
    if (!order.cancellableAt(now))
        return false;
    QString message = QStringLiteral("撤销份额已退回持有份额");
    if (order.buying())
        message = order.paidFromCash() ? QStringLiteral("撤销金额已退回zev账户")
                                       : QStringLiteral("撤销金额将于1-3个工作日退回原支付账户");
    world().exec("UPDATE ledger_orders SET cancelled = ?, fail_message = ? WHERE seq = ?", {now, message, order.seq});
    return true;
}

QString TradeBooks::fundName(const QString &fundCode) const {
    const QString name = world().text("SELECT name FROM funds WHERE code = ?", {fundCode});
    return name.isNull() ? fundCode : name;
}

DevWorld &TradeBooks::world() const {
    return m_accounts->world();
}

} // namespace DevTrade
