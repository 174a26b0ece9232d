/*
 * Answers two signed-in routes, the paged order list and one fund order's progress, and also
 * builds the programme order summary through programmeRecord. Orders are stored with their times,
 * and their state, step and cancellability are worked out for a given moment as each reply is
 * made. The list goes from the filter text through page to one row per order. Progress finds the
 * order in the account's Book and hands both to detail. programmeRecord starts from the same row
 * and then replaces its money fields.
 */
#include "devserver/routes/RecordRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/ProgrammeOrders.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/money/DevMoney.h"
#include "devserver/money/DevNumber.h"
#include "devserver/routes/OrderWire.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace {

using namespace DevTrade;
using DevMoney::decimal;
using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// Seconds, the unit of the order times: establish_date lies 400 of these, 34,560,000 seconds,
// before the order's creation.
constexpr qint64 Day = 86400;
// Buys up to this many hundredths carry the small-order notice.
constexpr qint64 NoticeLimit = 50000;

// The times in detail travel as strings of digits, not as JSON numbers.
QString text(qint64 value) {
    return QString::number(value);
}

// Seconds are cut off, not rounded: 09:30:59 shows as 09:30.
QString displayTime(qint64 seconds) {
    return TradingCalendar::timeOf(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// "-1" everything, "0" still confirming, "1" buys, "2" sales; nothing for any other text.
std::optional<OrderSelection> selectionOf(const QString &wire) {
    // Built once, on the first call. The buy and sale keys come from OrderWire, so the filter
    // takes the same texts that the rows send as amountType.
    static const QHash<QString, OrderSelection> selections{{QStringLiteral("-1"), OrderSelection::All},
                                                           {QStringLiteral("0"), OrderSelection::Confirming},
                                                           {OrderWire::text(OrderKind::Buy), OrderSelection::Buys},
                                                           {OrderWire::text(OrderKind::Sale), OrderSelection::Sales}};
    // Unknown text gives nullopt instead of falling back to All, which lets orderList refuse it.
    const auto found = selections.constFind(wire);
    return found == selections.cend() ? std::nullopt : std::optional(*found);
}

// A programme order's serial as its plan has it.
QString serialOf(const TradeBooks &books, const QString &userId, const Order &order) {
    // An order without a plan gets an empty serial, so one missing plan does not spoil a whole
    // list.
    const ProgrammeOrders::Order *plan = books.plans()->find(userId, order.orderId);
    return plan ? plan->sn : QString();
}

// Shared by the list and by programmeRecord. The caller passes `now`, so the state, the step and
// canRevoke of a row are all judged at the same moment. A non-empty programmeId makes it a
// programme order; a single-fund order sends "0" for that id, an empty orderSn and the fund's own
// name.
QJsonObject row(const TradeBooks &books, const QString &userId, qint64 now, const Order &order) {
    const bool programme = !order.programmeId.isEmpty();
    return {{QStringLiteral("amountType"), OrderWire::text(order.kind)},
            {QStringLiteral("createDate"), displayTime(order.created)},
            {QStringLiteral("buyTime"), displayTime(order.created)},
            {QStringLiteral("buy_status"), OrderWire::text(order.stateAt(now))},
            {QStringLiteral("orderSn"), programme ? serialOf(books, userId, order) : QString()},
            {QStringLiteral("fundName"), programme ? order.programmeName : books.fundName(order.fundCode)},
            {QStringLiteral("programmeName"), order.programmeName},
            {QStringLiteral("share"), decimal(order.cents)},
            {QStringLiteral("amount"), decimal(order.cents)},
            {QStringLiteral("orderId"), order.orderId},
            {QStringLiteral("programmeId"), programme ? order.programmeId : QStringLiteral("0")},
            {QStringLiteral("ttyId"), order.ttyId},
            {QStringLiteral("detailId"), order.detailId},
            {QStringLiteral("canRevoke"), order.cancellableAt(now) ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("isFinish"), OrderWire::text(order.stateAt(now))},
            {QStringLiteral("cancel_price_msg"),
             order.stateAt(now) == OrderState::Cancelled ? order.failMessage : QString()},
            {QStringLiteral("odStatus"), OrderWire::text(order.stepAt(now))},
            {QStringLiteral("payType"), OrderWire::text(order.paySource)}};
}

// One page of the account's orders that `selection` keeps, newest first.
Reply page(TradeBooks &books, DevAccounts::Account &account, OrderSelection selection, const Request &request) {
    // Out-of-range sizes are pulled in, not refused: 0 becomes 1 and 500 becomes 50. An absent
    // pageSize means 10.
    const int size =
        qBound(1, DevNumber::wholeOr(request.params.value(QStringLiteral("pageSize"), QStringLiteral("10")), 0), 50);
    const int number =
        qMax(1, DevNumber::wholeOr(request.params.value(QStringLiteral("page"), QStringLiteral("1")), 0));
    // Page 3 of size 10 skips 20 orders. The page number is widened before the multiplication, so
    // that the product is not computed in int, where a very large page would overflow.
    const QList<Order> orders = books.orderPage(account, selection, qsizetype(number - 1) * size, size);
    const QString userId = account.user.value(QStringLiteral("userId")).toString();
    // Read once for the page, so no two rows are judged at different moments.
    const qint64 now = books.world().now();
    QJsonArray items;
    for (const Order &order : orders)
        items.append(row(books, userId, now, order));
    // A page without orders is still a success, with an empty array.
    return Reply::success(items);
}

// The bank's line of a buy: the card's bank was debited, or the cash account was.
QString statusMessage(const Order &order) {
    // Tested first, because a failed buy would otherwise fall through to one of the texts saying
    // the debit succeeded.
    if (order.failed)
        return QStringLiteral("银行扣款失败");
    if (!order.buying())
        return QStringLiteral("赎回申请已提交");
    // Only a buy that has not failed gets here, so the pay source alone decides.
    return order.paidFromCash() ? QStringLiteral("zev账户扣款成功") : QStringLiteral("银行扣款成功");
}

// What the partner knows of a single-fund order so far, as the progress pages read it: the ledger's figures at the
// net value of its trade day once that is known, an estimate at the latest net value before, each net value with its
// own day. Every other date is the one the trading calendar gives its step.
QJsonObject detail(const TradeBooks &books, const Book &money, const Order &order) {
    // The moment the book stands at, not a new reading of the clock, so that the state and the
    // deal below come from one snapshot.
    const qint64 now = money.state.at;
    const bool buying = order.buying();
    const OrderState state = order.stateAt(now);
    // False for failed and cancelled orders. Their step is then held at Accepted, so that passing
    // dates do not carry them on to confirmed figures.
    const bool standing = state == OrderState::Confirming || state == OrderState::Confirmed;
    const OrderStep step = standing ? order.stepAt(now) : OrderStep::Accepted;
    const TradingCalendar::Timeline steps = order.timeline();
    const Deal deal = money.deal(order);
    // Two separate gates: `known` opens the reckon_ figures and `confirmed` the confirm_ ones and
    // the fee. A buy whose net value is known but which has not settled fills
    // reckon_fund_net_share and leaves confirm_share empty.
    const bool known = deal.known;
    // Relies on OrderStep being declared in order of progress: a step placed out of order would
    // show or hide the confirmed figures at the wrong time.
    const bool confirmed = step >= OrderStep::Settled;
    const QString netText = deal.net.text();
    const qint64 at = order.created;
    // Fills both net date fields from the same deal as the net value, so a value and its day
    // change together.
    const qint64 netDay = TradingCalendar::startOf(deal.netDay);
    // Here status tells only cancelled ("2") from everything else ("1"); a failed order shows in
    // status_msg and buy_fail_msg. The small-order notice includes its limit: a buy of 50000
    // hundredths sends is_message "1", one of 50001 sends "0", and a sale sends "0" at any size.
    return {{QStringLiteral("fund_code"), order.fundCode},
            {QStringLiteral("fund_name"), books.fundName(order.fundCode)},
            {QStringLiteral("amount_type"), OrderWire::text(order.kind)},
            {QStringLiteral("amount"), decimal(order.cents)},
            {QStringLiteral("create_date"), text(at)},
            {QStringLiteral("third_part_order_id"), order.ttyId},
            {QStringLiteral("is_cancel"), order.cancellableAt(now) ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("status"), state == OrderState::Cancelled ? QStringLiteral("2") : QStringLiteral("1")},
            {QStringLiteral("confirm_date"), text(steps.settled)},
            {QStringLiteral("profit_date"), text(steps.settled)},
            {QStringLiteral("confirm_amount"), confirmed ? decimal(deal.money) : QString()},
            {QStringLiteral("confirm_share"), confirmed ? decimal(deal.shares) : QString()},
            {QStringLiteral("fund_net_date"), text(netDay)},
            {QStringLiteral("marking_status"), OrderWire::text(step)},
            {QStringLiteral("fund_net"), netText},
            {QStringLiteral("confirm_net"), confirmed ? netText : QString()},
            {QStringLiteral("poundage"), confirmed ? decimal(deal.fee) : QString()},
            {QStringLiteral("reckon_confirm_date"), text(steps.settled)},
            {QStringLiteral("reckon_profit_date"), text(steps.settled)},
            {QStringLiteral("reckon_fund_net"), known ? netText : QString()},
            {QStringLiteral("reckon_fund_net_date"), text(netDay)},
            {QStringLiteral("reckon_fund_net_share"), known && buying ? decimal(deal.shares) : QString()},
            {QStringLiteral("reckon_income_date"), text(steps.followed)},
            {QStringLiteral("reckon_fund_money"), known && !buying ? decimal(deal.money) : QString()},
            {QStringLiteral("cancel_price_msg"), state == OrderState::Cancelled ? order.failMessage : QString()},
            {QStringLiteral("trade_type"), QStringLiteral("022")},
            {QStringLiteral("is_message"),
             buying && order.cents <= NoticeLimit ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("establish_date"), text(at - 400 * Day)},
            {QStringLiteral("buy_fail_msg"), order.failMessage},
            {QStringLiteral("status_msg"), statusMessage(order)},
            {QStringLiteral("payType"), OrderWire::text(order.paySource)}};
}

QString stateName(OrderState state) {
    // There is no default case, so a compiler that checks enum switches can point out a state
    // added without a name.
    switch (state) {
    case OrderState::Failed:
        return QStringLiteral("交易失败");
    case OrderState::Cancelled:
        return QStringLiteral("已撤销");
    case OrderState::Confirmed:
        return QStringLiteral("确认成功");
    case OrderState::Confirming:
        return QStringLiteral("确认中");
    }
    // Reaching this is undefined behaviour in release builds, so a new state needs its own case
    // above.
    Q_UNREACHABLE();
}

// An absent type lists everything, while text outside the table is refused with 201 before any
// order is read.
Reply orderList(TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    const std::optional<OrderSelection> selection =
        selectionOf(request.params.value(QStringLiteral("type"), QStringLiteral("-1")));
    if (!selection)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("类型错误"));
    return page(books, account, *selection, request);
}

Reply orderProgress(TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    // Kept in a local for the whole reply, since `found` points to an order of this book and
    // detail reads its time and deal as well.
    const Book money = books.book(account);
    const QString detailId = request.params.value(QStringLiteral("detailId"));
    const QString ttyId = request.params.value(QStringLiteral("ttyId"));
    // Both ids must match, and only single-fund orders qualify: a programme order gets the "not
    // found" reply here even when its ids are given.
    const Order *found = money.find(
        [&](const Order &order) { return order.fundOrder() && order.detailId == detailId && order.ttyId == ttyId; });
    return found ? Reply::success(detail(books, money, *found))
                 : Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
}

// Private paths: the id/auth pair names the account whose books are read.
const RouteTable::Private<TradeBooks> Answers[] = {
    {"userAssets/getBuyOrderFund", orderList},
    {"userassets/transactionDetail", orderProgress},
};

} // namespace

// Both rows are Private, so a handler runs only once the account is resolved. Each installed
// handler holds its own share of the books and keeps them alive.
void installRecordRoutes(DevHttp &server, const std::shared_ptr<DevTrade::TradeBooks> &books) {
    RouteTable::install(server, books->accounts(), books, Answers);
}

// A payment's funds at the money paid; a sale's at what they brought, or are worth until they are paid out.
std::optional<QJsonObject> programmeRecord(const TradeBooks &books, const Book &book, const QString &orderId,
                                           OrderKind kind) {
    // Points into book.orders, which the caller's book keeps alive until the row is built.
    const Order *latest = nullptr;
    qint64 cents = 0;
    QJsonArray funds;
    // Fetched once before the loop; only sales consult the parts.
    const QList<ProgrammePart> parts = book.state.partsOf(orderId);
    for (const Order &order : book.orders) {
        // Several records may carry one orderId, one for each payment or redemption; all those of
        // the wanted kind are gathered.
        if (order.programmeId.isEmpty() || order.orderId != orderId || order.kind != kind)
            continue;
        // Overwritten on each match, so the last matching record in the book's order supplies the
        // shared fields.
        latest = &order;
        for (const OrderFund &fund : order.funds) {
            qint64 money = fund.cents;
            if (!order.buying()) {
                // A sale takes its money from the programme part with the same fund code, not from
                // the figure stored with the order.
                const auto part = std::find_if(parts.cbegin(), parts.cend(), [&](const ProgrammePart &part) {
                    return part.fundCode == fund.fundCode;
                });
                // A fund without a part counts as 0; the check also keeps cend() from being
                // dereferenced.
                money = part == parts.cend() ? 0 : part->saleMoney();
            }
            cents += money;
            // Nothing is merged: a fund moved by two records is listed twice, each time with the
            // state of its own record.
            funds.append(QJsonObject{{QStringLiteral("fundCode"), fund.fundCode},
                                     {QStringLiteral("fundName"), books.fundName(fund.fundCode)},
                                     {QStringLiteral("fundAmount"), decimal(money)},
                                     {QStringLiteral("status"), stateName(order.stateAt(book.state.at))}});
        }
    }
    // No matching record means no answer at all, and `latest` must not be dereferenced below.
    if (!latest)
        return std::nullopt;
    QJsonObject result = row(books, book.userId, book.state.at, *latest);
    // insert replaces the value row put there, which covers the latest record alone. After
    // payments of 30000 and then 20000 hundredths, the row says 20000 and this makes it 50000.
    result.insert(QStringLiteral("amount"), decimal(cents));
    result.insert(QStringLiteral("share"), decimal(cents));
    result.insert(QStringLiteral("fundList"), funds);
    return result;
}
