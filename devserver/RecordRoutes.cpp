/*
 * Answers signed-in requests for an account's order list and for the progress of one single-fund
 * order, and builds the merged record of a programme order for callers elsewhere. Each route first
 * resolves the account, then reads its book; the list filters and pages the orders through `row`,
 * while the single order goes through `detail`. `programmeRecord` starts from the same `row` and
 * replaces its amounts with totals. Nothing here changes an order: what is shown follows from the
 * order's state, its marking and the books' net values.
 */
#include "devserver/RecordRoutes.h"

#include "devserver/DevAccounts.h"
#include "devserver/DevMoney.h"
#include "devserver/DevServer.h"
#include "devserver/TradeBooks.h"
#include "devserver/TradingCalendar.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>

namespace {

using namespace DevTrade;
using DevMoney::decimal;
using Request = DevServer::Request;
using Reply = DevServer::Reply;

constexpr qint64 Day = 86400;
// Buys up to this many hundredths carry the small-order notice.
constexpr qint64 NoticeLimit = 50000;

QString text(qint64 value) {
    return QString::number(value);
}

QString money(qint64 cents) {
    return decimal(cents);
}

// The zone is fixed, so the text doesn't depend on where the server runs: second 0 reads
// 1970-01-01 08:00.
QString displayTime(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(QByteArrayLiteral("Asia/Shanghai")))
        .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

// The list filters: "-1" everything, "0" still confirming, "1" buys, "2" sales.
bool matches(const Order &order, const QString &type) {
    // Takes in buys and sales alike, since only the state counts here.
    if (type == QLatin1String("0"))
        return order.state() == 0;
    if (type == QLatin1String("1") || type == QLatin1String("2"))
        return order.amountType == type;
    // An unknown filter value also lands here and lets everything through.
    return true;
}

// One list entry, used for single-fund and programme orders alike. A programme order shows the
// programme's name in place of a fund's and carries an `orderSn`; a single-fund order leaves that
// empty and reports programme id "0". `share` and `amount` both come from `order.cents`, whichever
// way the order goes.
QJsonObject row(const TradeBooks &books, const Order &order) {
    const bool programme = !order.programmeId.isEmpty();
    return {
        {QStringLiteral("amountType"), order.amountType},
        {QStringLiteral("createDate"), displayTime(order.created)},
        {QStringLiteral("buyTime"), displayTime(order.created)},
        {QStringLiteral("buy_status"), text(order.state())},
        {QStringLiteral("orderSn"), programme ? QStringLiteral("PO%1%2").arg(order.orderId, order.ttyId) : QString()},
        {QStringLiteral("fundName"), programme ? order.programmeName : books.fundName(order.fundCode)},
        {QStringLiteral("programmeName"), order.programmeName},
        {QStringLiteral("share"), money(order.cents)},
        {QStringLiteral("amount"), money(order.cents)},
        {QStringLiteral("orderId"), order.orderId},
        {QStringLiteral("programmeId"), programme ? order.programmeId : QStringLiteral("0")},
        {QStringLiteral("ttyId"), order.ttyId},
        {QStringLiteral("detailId"), order.detailId},
        {QStringLiteral("canRevoke"), order.cancellable() ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("isFinish"), text(order.state())},
        {QStringLiteral("cancel_price_msg"), order.state() == -1 ? order.failMessage : QString()},
        {QStringLiteral("odStatus"), text(order.marking)}};
}

// One page of the account's fund orders, newest first, narrowed by `keep`.
template <class Keep> Reply page(const TradeBooks &books, const Book &money, const Request &request, Keep keep) {
    // The pointers refer into the book's own orders, so the book must stay unchanged until the
    // rows are built. The parameter `money` hides the formatting function of that name in here.
    QList<const Order *> chosen;
    for (auto it = money.orders.crbegin(); it != money.orders.crend(); ++it) {
        // Orders of other amount types stay out of the list even when the filter asks for
        // everything.
        if (it->amountType.toInt() >= 1 && it->amountType.toInt() <= 2 && keep(*it))
            chosen.append(&*it);
    }
    // Text that isn't a number converts to 0 and is raised to 1, so `pageSize=abc` gives one row a
    // page, and 500 is cut to 50. Only a missing parameter gets the default of 10.
    const int size = qBound(1, request.params.value(QStringLiteral("pageSize"), QStringLiteral("10")).toInt(), 50);
    const int number = qMax(1, request.params.value(QStringLiteral("page"), QStringLiteral("1")).toInt());
    QJsonArray items;
    // Page 3 of size 10 starts at index 20. The product is taken in `qsizetype` so that a huge
    // page number doesn't overflow `int`; a page past the end is a success with an empty list.
    for (qsizetype i = qsizetype(number - 1) * size; i < chosen.size() && items.size() < size; ++i)
        items.append(row(books, *chosen.at(i)));
    return Reply::success(items);
}

// What the partner knows of a single-fund order so far, as the progress pages read it: the confirmed figures once
// confirmed, an estimate at today's net value before.
QJsonObject detail(const TradeBooks &books, const Order &order) {
    const bool buying = order.amountType == QLatin1String("1");
    const qint64 at = order.created;
    // A failed or revoked order is held at step 1 whatever its marking, which keeps the estimated
    // and confirmed figures below blank.
    const int step = order.state() == 0 || order.state() == 1 ? order.marking : 1;
    // A `confirmNet` of 0 means not yet confirmed. The number and its text must come from the same
    // source, or the shown net wouldn't match the shown shares.
    const qint64 netValue = order.confirmNet > 0 ? order.confirmNet : books.net(order.fundCode);
    const QString netText =
        order.confirmNet > 0 ? QString::number(order.confirmNet / 10000.0, 'f', 4) : books.netText(order.fundCode);
    qint64 confirmAmount = order.confirmAmount;
    qint64 confirmShare = order.confirmShare;
    qint64 fee = order.fee;
    // The fee comes off the money before shares are bought: 100000 cents with a fee of 150 at net
    // 12500 give 99850 * 10000 / 12500 = 79880, shown as 798.80 shares.
    if (order.confirmNet == 0 && buying) {
        fee = books.buyFeeOf(order.fundCode, order.cents);
        confirmAmount = order.cents;
        confirmShare = (order.cents - fee) * 10000 / netValue;
    } else if (order.confirmNet == 0) {
        // For a sale `order.cents` counts hundredths of a share, not money: 80000 of them at net
        // 12500 are worth 100000 cents gross. The fee is then a share of that gross in
        // ten-thousandths.
        const qint64 gross = order.cents * netValue / 10000;
        fee = gross * SaleFee / 10000;
        confirmAmount = gross - fee;
        confirmShare = order.cents;
    }
    // Step 2 releases the `reckon_` net and the figure that suits the direction, shares for a buy
    // and money for a sale. Step 3 also releases the confirmed amount, share, net and fee.
    const bool known = step >= 2;
    const bool confirmed = step >= 3;
    const TradingCalendar::Timeline steps = order.timeline();
    const qint64 priced = TradingCalendar::startOf(steps.tradeDay);
    QString statusMessage = QStringLiteral("银行扣款成功");
    // Failure is tested first, so it wins for sales as well as buys.
    if (order.state() == -2)
        statusMessage = QStringLiteral("银行扣款失败");
    else if (!buying)
        statusMessage = QStringLiteral("赎回申请已提交");
    // Fields that don't apply yet are sent as empty strings rather than left out, so the set of
    // keys is the same for every order. Dates go out as epoch seconds in text, unlike the
    // formatted times of `row`. The confirm and profit dates, with their `reckon_` twins, all
    // carry the settlement time, and the establishing date is simply set 400 days before the
    // order.
    return {{QStringLiteral("fund_code"), order.fundCode},
            {QStringLiteral("fund_name"), books.fundName(order.fundCode)},
            {QStringLiteral("amount_type"), order.amountType},
            {QStringLiteral("amount"), money(order.cents)},
            {QStringLiteral("create_date"), text(at)},
            {QStringLiteral("third_part_order_id"), order.ttyId},
            {QStringLiteral("is_cancel"), order.cancellable() ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("status"), order.state() == -1 ? QStringLiteral("2") : QStringLiteral("1")},
            {QStringLiteral("confirm_date"), text(steps.settled)},
            {QStringLiteral("profit_date"), text(steps.settled)},
            {QStringLiteral("confirm_amount"), confirmed ? money(confirmAmount) : QString()},
            {QStringLiteral("confirm_share"), confirmed ? money(confirmShare) : QString()},
            {QStringLiteral("fund_net_date"), text(priced)},
            {QStringLiteral("marking_status"), text(step)},
            {QStringLiteral("fund_net"), netText},
            {QStringLiteral("confirm_net"), confirmed ? netText : QString()},
            {QStringLiteral("poundage"), confirmed ? money(fee) : QString()},
            {QStringLiteral("reckon_confirm_date"), text(steps.settled)},
            {QStringLiteral("reckon_profit_date"), text(steps.settled)},
            {QStringLiteral("reckon_fund_net"), known ? netText : QString()},
            {QStringLiteral("reckon_fund_net_date"), text(priced)},
            {QStringLiteral("reckon_fund_net_share"), known && buying ? money(confirmShare) : QString()},
            {QStringLiteral("reckon_income_date"), text(steps.followed)},
            {QStringLiteral("reckon_fund_money"), known && !buying ? money(confirmAmount) : QString()},
            {QStringLiteral("cancel_price_msg"), order.state() == -1 ? order.failMessage : QString()},
            {QStringLiteral("trade_type"), QStringLiteral("022")},
            {QStringLiteral("is_message"),
             buying && order.cents <= NoticeLimit ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("establish_date"), text(at - 400 * Day)},
            {QStringLiteral("buy_fail_msg"), order.failMessage},
            {QStringLiteral("status_msg"), statusMessage}};
}

// The state belongs to the whole order, so all the funds of one programme order get the same
// wording.
QString fundState(const Order &order) {
    switch (order.state()) {
    case -2:
        return QStringLiteral("交易失败");
    case -1:
        return QStringLiteral("已撤销");
    case 1:
        return QStringLiteral("确认成功");
    default:
        return QStringLiteral("确认中");
    }
}

} // namespace

void installRecordRoutes(DevServer &server, const std::shared_ptr<DevTrade::TradeBooks> &books) {
    // Private paths: the id/auth pair names the account whose books are read.
    const auto signedIn = [books](auto answer) {
        // `books` and `answer` are captured by value: the handler outlives this function, and its
        // shared pointer keeps the books alive as long as the route exists.
        return [books, answer](const Request &request) {
            DevAccounts::Account *account = books->accounts()->authorised(request);
            return account ? answer(*books, books->book(*account), request) : DevAccounts::notSignedIn();
        };
    };
    server.route(QStringLiteral("userAssets/getBuyOrderFund"),
                 signedIn([](const TradeBooks &books, const Book &money, const Request &request) {
                     const QString type = request.params.value(QStringLiteral("type"), QStringLiteral("-1"));
                     // Capturing `type` by reference is fine because `page` finishes with the
                     // filter before it returns.
                     return page(books, money, request, [&type](const Order &order) { return matches(order, type); });
                 }));
    server.route(QStringLiteral("userassets/transactionDetail"),
                 signedIn([](const TradeBooks &books, const Book &money, const Request &request) {
                     const QString detailId = request.params.value(QStringLiteral("detailId"));
                     const QString ttyId = request.params.value(QStringLiteral("ttyId"));
                     // Both ids must match, and programme orders are passed over here even if
                     // their ids fit, as `detail` reads only a single fund code.
                     const auto found = std::find_if(money.orders.cbegin(), money.orders.cend(), [&](const Order &o) {
                         return o.programmeId.isEmpty() && o.detailId == detailId && o.ttyId == ttyId;
                     });
                     return found == money.orders.cend()
                                ? Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"))
                                : Reply::success(detail(books, *found));
                 }));
}

// Several book entries can share one order id, so their cents are added up and their funds listed
// one after another. Buys and sales under the same id stay apart through `amountType`. No match
// gives `nullopt`, leaving the reply to the caller.
std::optional<QJsonObject> programmeRecord(const TradeBooks &books, const Book &book, const QString &orderId,
                                           const QString &amountType) {
    const Order *latest = nullptr;
    qint64 cents = 0;
    QJsonArray funds;
    for (const Order &order : book.orders) {
        if (order.programmeId.isEmpty() || order.orderId != orderId || order.amountType != amountType)
            continue;
        // The book runs from oldest to newest, so the last match supplies the state, times and ids
        // of the record.
        latest = &order;
        cents += order.cents;
        for (const OrderFund &fund : order.funds)
            funds.append(QJsonObject{{QStringLiteral("fundCode"), fund.fundCode},
                                     {QStringLiteral("fundName"), books.fundName(fund.fundCode)},
                                     {QStringLiteral("fundAmount"), money(fund.cents)},
                                     {QStringLiteral("status"), fundState(order)}});
    }
    if (!latest)
        return std::nullopt;
    QJsonObject result = row(books, *latest);
    // `insert` replaces the values `row` took from the latest entry alone: entries of 30000 and
    // 20000 cents show a total of 50000.
    result.insert(QStringLiteral("amount"), money(cents));
    result.insert(QStringLiteral("share"), money(cents));
    result.insert(QStringLiteral("fundList"), funds);
    return result;
}
