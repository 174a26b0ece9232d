/*
 * Answers the asset pages from the trade books. The route table hands a handler the books, the
 * signed-in account and the request; the handler takes the account's Book first and reads its
 * figures from that one value, so the totals and rows of a reply describe the same moment,
 * state.at. Amounts are whole cents until decimal() writes them as text. Lists are built whole as
 * JSON and then cut to the page asked for. The rows of the fund list and the fund detail share
 * heldCodes and heldFund, so the two pages agree on what is held and how it looks.
 */
#include "devserver/routes/AssetRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/CashRecords.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/money/DevMoney.h"
#include "devserver/money/DevNumber.h"
#include "devserver/routes/OrderWire.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/Pricing.h"
#include "devserver/world/TradingCalendar.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using JsonField::field;

namespace {

using namespace DevTrade;
using DevMoney::decimal;
using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// The asset chart's days, today's included.
constexpr int ChartDays = 30;

// The seconds go through the trading calendar's own clock, so a printed time agrees with the days
// the books are cut into.
QString dateText(qint64 seconds, const QString &pattern) {
    return TradingCalendar::timeOf(seconds).toString(pattern);
}

// A positive whole number from the request, or the fallback: a missing parameter reads as 0, and
// zero and negative values are turned down the same way, so page() can count on a page and a size
// of at least 1.
qint64 pageOf(const Request &request, const char *key, qint64 fallback) {
    const int value = DevNumber::wholeOr(request.params.value(QLatin1String(key)), 0);
    return value > 0 ? value : fallback;
}

// Pages count from 1: page 2 at size 20 starts at item (2 - 1) * 20 = 20 and ends with item 39. A
// page past the end is an empty array, not an error, and a last page may be short. Page and size
// each start as an int, so their product stays within qint64 even for huge values in the request.
QJsonArray page(const QJsonArray &items, const Request &request, qint64 defaultSize) {
    const qint64 size = pageOf(request, "pageSize", defaultSize);
    const qint64 first = (pageOf(request, "page", 1) - 1) * size;
    QJsonArray slice;
    for (qint64 i = first; i < items.size() && i < first + size; ++i)
        slice.append(items.at(i));
    return slice;
}

// The pair of worth and latest profit, in cents, that the account total and its categories share;
// callers insert further keys into the returned object where a page needs them.
QJsonObject figures(qint64 countAmount, qint64 lastProfit) {
    return {{QStringLiteral("countAmount"), decimal(countAmount)}, {QStringLiteral("lastProfit"), decimal(lastProfit)}};
}

// The account's whole worth with its split into funds, programmes and cash. Cash appears twice, as
// "amount" and as the worth of the "bb" category, whose profit is the latest income, so the two
// must be fed from the same field.
Reply userAssets(TradeBooks &books, DevAccounts::Account &account, const Request &) {
    const Book money = books.book(account);
    const AccountState &state = money.state;
    QJsonObject assets = figures(state.total(), state.lastProfit());
    assets.insert(QStringLiteral("countProfit"), decimal(state.countProfit()));
    // The programmes are worth what was paid for parts awaiting their shares, which is pending too: "buying" says
    // how much of the one is the other.
    QJsonObject programmes = figures(state.programmeValue(), state.programmeLastProfit());
    programmes.insert(QStringLiteral("buying"), decimal(state.programmeBuying()));
    return Reply::success(
        QJsonObject{{QStringLiteral("assets"), assets},
                    {QStringLiteral("amount"), decimal(state.cash)},
                    {QStringLiteral("unfirm"), decimal(state.pending())},
                    {QStringLiteral("category"),
                     QJsonObject{{QStringLiteral("fund"), figures(state.fundValue(), state.fundLastProfit())},
                                 {QStringLiteral("pro"), programmes},
                                 {QStringLiteral("bb"), figures(state.cash, state.lastIncome())}}}});
}

// The cash account: its balance and income, and the seven-day yield of the money fund it is invested in.
Reply cashAssets(TradeBooks &books, DevAccounts::Account &account, const Request &) {
    const Book money = books.book(account);
    const AccountState &state = money.state;
    QJsonArray sevenyear;
    for (const auto &[day, yield] : money.prices->yields(FundPrices::CashFund, 7))
        sevenyear.append(QJsonObject{{QStringLiteral("CHANGEDATE"), QString::number(TradingCalendar::startOf(day))},
                                     {QStringLiteral("YIELD7DAY"), yield}});
    // Today's income, paid as the day ends, estimated on the money that earns it at the latest income published.
    const double income = money.prices->income(FundPrices::CashFund, TradingCalendar::lastPricedDay(state.at));
    // The estimate rests on state.earning, not on the full balance shown as "amount", because
    // money in the account need not be earning yet. The rate is that of the last priced day, as
    // today's own has still to be published.
    const qint64 estimate = Pricing::income(state.earning, income);
    return Reply::success(QJsonObject{{QStringLiteral("amount"), decimal(state.cash)},
                                      {QStringLiteral("yesincome"), decimal(state.lastIncome())},
                                      {QStringLiteral("totalincome"), decimal(state.income())},
                                      {QStringLiteral("esteday"), decimal(estimate)},
                                      {QStringLiteral("sevenyear"), sevenyear}});
}

// A record of the cash account as an `AmountRecordInfo` of the records pages.
QJsonObject cashRecord(const CashRecord &record) {
    QJsonObject shown{{QStringLiteral("recordId"), record.id},
                      {QStringLiteral("create_date"), QString::number(record.created)},
                      {QStringLiteral("amount"), decimal(record.cents)},
                      {QStringLiteral("amount_name"), record.title},
                      {QStringLiteral("name"), record.name},
                      {QStringLiteral("amount_type"), OrderWire::text(record.kind)}};
    // The steps and the bank are written only when the record has them. A reader must therefore
    // test for the key: a missing "t1" means there is no such time, where a zero would read as a
    // date.
    if (record.firstStep)
        shown.insert(QStringLiteral("t1"), QString::number(*record.firstStep));
    if (record.secondStep)
        shown.insert(QStringLiteral("t2"), QString::number(*record.secondStep));
    if (record.stepsReached)
        shown.insert(QStringLiteral("newhere"), QString::number(*record.stepsReached));
    if (!record.bank.isEmpty())
        shown.insert(QStringLiteral("bankname"), record.bank);
    return shown;
}

// The account's movements of one kind, twenty to a page unless the request says otherwise. The
// type is turned into a CashFlow before anything is listed, and a value that maps to none is
// refused with 201 instead of being answered by an empty list.
Reply movementList(TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    const Book money = books.book(account);
    const std::optional<CashFlow> flow = OrderWire::cashFlow(request.params.value(QStringLiteral("type")));
    if (!flow)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("类型错误"));
    QJsonArray records;
    for (const CashRecord &record : CashRecords(books, account, money).list(*flow))
        records.append(cashRecord(record));
    return Reply::success(page(records, request, 20));
}

// One movement by its id, searched through CashRecords built for this account's book, and written
// by the same cashRecord as the list, so a row and its detail carry the same fields. An id not
// found there answers 201.
Reply movementRecord(TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    const Book money = books.book(account);
    const std::optional<CashRecord> found =
        CashRecords(books, account, money).find(request.params.value(QStringLiteral("recordId")));
    return found ? Reply::success(cashRecord(*found))
                 : Reply::failure(QStringLiteral("201"), QStringLiteral("记录不存在"));
}

// The funds the account holds or is buying, by code, and those sold so lately that yesterday's profit may still be
// theirs: the rows the category adds up.
QList<QString> heldCodes(const AccountState &state) {
    // Today is the day of the book's own moment, not of a second look at the clock, so the list
    // cannot disagree with the figures when a request falls around midnight.
    const QDate today = TradingCalendar::dayOf(state.at);
    QList<QString> codes;
    for (auto it = state.funds.cbegin(); it != state.funds.cend(); ++it) {
        if (it->shownOn(today))
            codes.append(it.key());
    }
    return codes;
}

// A money fund's latest seven-day yield, which its row shows in place of the day's rise of its net value.
QString latestYield(const Book &money, const QString &code) {
    // Asks for one day only; a fund with no published yield gives an empty text, which the row
    // then shows as its rise.
    const QList<std::pair<QDate, QString>> latest = money.prices->yields(code, 1);
    return latest.isEmpty() ? QString() : latest.first().second;
}

// One holding as a row of the fund list, and the base of the fund detail. The names and types come
// from the catalogue, the money from the holding; a code the catalogue does not know keeps its
// row, with the defaults of an empty Fund, so the list still shows each holding that the totals
// count.
QJsonObject heldFund(const TradeBooks &books, const Book &money, const QString &code, const FundHolding &holding) {
    const DevCatalogue::Fund fund = DevCatalogue::fund(books.world(), code).value_or(DevCatalogue::Fund{});
    // "unconfirm" adds the two stages of money without shares yet: what is still buying and the
    // cost already priced. The net value is stamped at 15:00 of its day, 15 * 3600 = 54000 seconds
    // after the day's start.
    return {{QStringLiteral("code"), code},
            {QStringLiteral("name"), fund.name},
            {QStringLiteral("fund_money_type"), fund.moneyType},
            {QStringLiteral("fundType"), fund.type},
            {QStringLiteral("countAmount"), decimal(holding.value())},
            {QStringLiteral("haveAmount"), decimal(holding.cost)},
            {QStringLiteral("unconfirm"), decimal(holding.buying + holding.pricedCost)},
            {QStringLiteral("share"), decimal(holding.shares)},
            {QStringLiteral("lastProfit"), decimal(holding.lastProfit)},
            {QStringLiteral("countProfit"), decimal(holding.countProfit())},
            {QStringLiteral("proStr"), QStringLiteral("昨日收益")},
            {QStringLiteral("profitDate"), QStringLiteral("昨日收益")},
            {QStringLiteral("fundNet"), holding.net.text()},
            {QStringLiteral("fundNetTime"), QString::number(TradingCalendar::startOf(fund.netDay) + 15 * 3600)},
            {QStringLiteral("lastRise"), fund.isMoneyFund() ? latestYield(money, code) : fund.lastRise},
            {QStringLiteral("fundStatus"), QStringLiteral("0")}};
}

// The totals cover the whole fund category whichever page is asked for; only the list is cut, ten
// rows at a time by default. A page's rows therefore need not add up to the totals above them.
Reply fundAssets(TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    const Book money = books.book(account);
    const AccountState &state = money.state;
    QJsonObject assets = figures(state.fundValue(), state.fundLastProfit());
    assets.insert(QStringLiteral("countProfit"), decimal(state.fundCountProfit()));
    assets.insert(QStringLiteral("buying"), decimal(state.fundBuying()));
    QJsonArray list;
    for (const QString &code : heldCodes(state))
        list.append(heldFund(books, money, code, state.funds.value(code)));
    return Reply::success(
        QJsonObject{{QStringLiteral("assets"), assets}, {QStringLiteral("list"), page(list, request, 10)}});
}

// The holding's profit so far as each day ended, from the day its first shares were confirmed, and as it
// stands now.
QJsonArray profitChart(const Book &money, const QString &code) {
    QJsonArray chart;
    const FundHolding now = money.state.funds.value(code);
    // Zero means no shares were ever confirmed: there is no first day to start from, so the chart
    // stays empty and has no point for today either.
    if (now.firstConfirmed == 0)
        return chart;
    const QDate first = TradingCalendar::dayOf(now.firstConfirmed);
    // Points follow the order of the closes, and today's is appended after them, so the chart runs
    // forward in time as long as the closes are kept oldest first. The first day counts from its
    // own close, hence >= and not >.
    for (const DayClose &closed : money.state.closes) {
        if (closed.day >= first)
            chart.append(QJsonObject{{QStringLiteral("DATE"), QString::number(TradingCalendar::startOf(closed.day))},
                                     {QStringLiteral("YIELD7DAY"), decimal(closed.funds.value(code))}});
    }
    // The running profit goes under "YIELD7DAY" although it is an amount, because yieldChart uses
    // the same two keys and both charts are sent as "profitChart".
    chart.append(QJsonObject{
        {QStringLiteral("DATE"), QString::number(TradingCalendar::startOf(TradingCalendar::dayOf(money.state.at)))},
        {QStringLiteral("YIELD7DAY"), decimal(now.countProfit())}});
    return chart;
}

// A money fund's last seven days of seven-day yield, oldest first.
QJsonArray yieldChart(const Book &money, const QString &code) {
    QJsonArray chart;
    for (const auto &[day, yield] : money.prices->yields(code, 7))
        chart.append(QJsonObject{{QStringLiteral("DATE"), QString::number(TradingCalendar::startOf(day))},
                                 {QStringLiteral("YIELD7DAY"), yield}});
    return chart;
}

Reply fundDetail(TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    const Book money = books.book(account);
    const QString code = request.params.value(QStringLiteral("fundCode"));
    // The same test that fills the list decides here, so a row that is listed can be opened, a
    // lately sold fund included, and any other code is refused with 201.
    if (!heldCodes(money.state).contains(code))
        return Reply::failure(QStringLiteral("201"), QStringLiteral("未持有该基金"));
    QJsonObject detail = heldFund(books, money, code, money.state.funds.value(code));
    // A money fund's chart is its seven-day yield, as the cash account's is.
    detail.insert(QStringLiteral("profitChart"), field(detail, "fund_money_type") == QLatin1String("1")
                                                     ? yieldChart(money, code)
                                                     : profitChart(money, code));
    return Reply::success(detail);
}

// The fund's orders, newest first, as rows of the trade records.
Reply fundOrders(TradeBooks &books, DevAccounts::Account &account, const Request &request) {
    const Book money = books.book(account);
    const QString code = request.params.value(QStringLiteral("fundCode"));
    QJsonArray list;
    // Orders are kept oldest first, which assetsProfit relies on too when it takes the first one
    // as the account's first movement; walking them backwards gives newest first without sorting.
    for (auto it = money.orders.crbegin(); it != money.orders.crend(); ++it) {
        // Orders of other funds are passed over, and so are those that are not fund orders, which
        // is why the rows can carry a fixed "programmeId" of 0.
        if (it->fundCode != code || !it->fundOrder())
            continue;
        list.append(
            QJsonObject{{QStringLiteral("amountType"), OrderWire::text(it->kind)},
                        {QStringLiteral("createDate"), dateText(it->created, QStringLiteral("yyyy-MM-dd HH:mm"))},
                        {QStringLiteral("fundName"), books.fundName(code)},
                        {QStringLiteral("amount"), decimal(it->cents)},
                        {QStringLiteral("ttyId"), it->ttyId},
                        {QStringLiteral("detailId"), it->detailId},
                        {QStringLiteral("programmeId"), QStringLiteral("0")},
                        {QStringLiteral("isFinish"), OrderWire::text(it->stateAt(money.state.at))}});
    }
    return Reply::success(page(list, request, 20));
}

// The account's worth as each day ended, from the day of its first movement and at most a month back, and today's as
// it stands now; an account that never moved money starts today. A day over never changes.
Reply assetsProfit(TradeBooks &books, DevAccounts::Account &account, const Request &) {
    const Book money = books.book(account);
    const AccountState &state = money.state;
    const QDate today = TradingCalendar::dayOf(state.at);
    // The later of two days wins. With 30 chart days the window opens 29 days before today, so
    // that today is the thirtieth point; an account whose first order is 3 days old gets 4 points
    // instead.
    const QDate first = money.orders.isEmpty()
                            ? today
                            : qMax(today.addDays(1 - ChartDays), TradingCalendar::dayOf(money.orders.first().created));
    // Closes are indexed by day because the loop below walks the calendar, not the list of closes.
    QHash<QDate, qint64> closed;
    for (const DayClose &close : state.closes)
        closed.insert(close.day, close.total);
    QJsonArray points;
    // Both ends of the axis start at the present worth, turned from cents into units, so they hold
    // a real value before the first point is read.
    double low = state.total() / 100.0;
    double high = low;
    for (QDate day = first; day <= today; day = day.addDays(1)) {
        // A day without a close takes the present total. That is how today gets its live figure,
        // since its close is not there until the day is over.
        const qint64 value = closed.value(day, state.total());
        low = std::min(low, value / 100.0);
        high = std::max(high, value / 100.0);
        points.append(QJsonObject{{QStringLiteral("dateTime"), day.toString(QStringLiteral("yyyy-MM-dd 15:00:00"))},
                                  {QStringLiteral("profitPrice"), decimal(value)}});
    }
    // The axis in whole thousands, a thousand high at least, so a flat line has a scale.
    const qint64 bottom = qint64(std::floor(low / 1000)) * 1000;
    // A worth between 12300 and 14100 gives an axis from 12000 to 15000. A flat 12000 rounds to
    // 12000 both ways, so the top is lifted to 13000; without that the axis would have no height.
    const qint64 top = qMax(qint64(std::ceil(high / 1000)) * 1000, bottom + 1000);
    return Reply::success(QJsonObject{{QStringLiteral("countInvestment"), decimal(state.invested)},
                                      {QStringLiteral("marketCap"), decimal(state.total())},
                                      {QStringLiteral("countProfit"), decimal(state.countProfit())},
                                      {QStringLiteral("todayProfit"), decimal(state.lastProfit())},
                                      {QStringLiteral("max"), QString::number(top)},
                                      {QStringLiteral("min"), QString::number(bottom)},
                                      {QStringLiteral("dataList"), points}});
}

// Every asset path is private: the id/auth pair must match a signed-in account.
const RouteTable::Private<TradeBooks> Answers[] = {
    {"userAssets/getUserAssets", userAssets},   {"userassets/GetBbAssets", cashAssets},
    {"userassets/GetBbLog", movementList},      {"userassets/recordInfo", movementRecord},
    {"userassets/getFundAssets", fundAssets},   {"userassets/fundDetail", fundDetail},
    {"userAssets/GetBuyOrderFund", fundOrders}, {"userAssets/getUserAssetsProfit", assetsProfit},
};

} // namespace

// The accounts are taken from the books, so the sign-in check and the handlers work on the same
// ones and the caller passes only the books.
void installAssetRoutes(DevHttp &server, const std::shared_ptr<TradeBooks> &books) {
    RouteTable::install(server, books->accounts(), books, Answers);
}
