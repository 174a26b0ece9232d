/*
 * Lets a user buy the same mix of funds another user holds. The other user's holdings are turned
 * into shares in basis points, the amount is split by those shares, and the trade books store one
 * record together with the fund orders made from it. The record keeps the shares, the amount and
 * the pay source, so the detail page can work out the same split later without looking at the
 * other user's present holdings. The split and the skip rule are shared by buying and by the
 * detail, and must stay the same for both.
 */
#include "devserver/routes/FollowBuyRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/money/DevMoney.h"
#include "devserver/routes/OrderWire.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundPrices.h"
#include "devserver/world/InvestorPortfolios.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <optional>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;
using DevMoney::decimal;

using Holding = DevTrade::FollowBuy::Holding;
using Record = DevTrade::FollowBuy;

// The user's portfolio as the user page shows it, each fund's part of its worth in basis points; the remainder of
// the rounding goes to the first. The cash fund charges no fee.
QList<Holding> portfolioOf(InvestorPortfolios &portfolios, const QString &userId) {
    const std::shared_ptr<const InvestorPortfolio> held = portfolios.of(userId);
    // No portfolio gives an empty list, which both the portfolio page and the order answer with a
    // refusal.
    if (!held)
        return {};
    const qint64 total = held->value();
    QList<Holding> holdings;
    qint64 given = 0;
    for (const InvestorPortfolio::Fund &fund : held->funds) {
        // A portfolio worth nothing gives each fund 0 here instead of dividing by zero; the
        // correction below then puts the whole 10000 on the first fund.
        const qint64 part = total > 0 ? std::llround(double(fund.value) * 10000.0 / double(total)) : 0;
        given += part;
        holdings.append({fund.code, fund.name, part, fund.code == FundPrices::CashFund ? QString() : fund.feeRate});
    }
    // Brings the sum to exactly 10000, which the split of the money relies on. Three equal funds
    // round to 3333 each, 9999 in all, so the first becomes 3334. The correction can also be
    // negative: six equal funds round to 1667 each, 10002 in all, and the first drops to 1665.
    if (!holdings.isEmpty())
        holdings[0].basisPoints += 10000 - given;
    return holdings;
}

// The name as it stood in the record when the order was made; a code the record lacks is shown as
// the code itself.
QString fundName(const Record &record, const QString &code) {
    for (const Holding &holding : record.portfolio) {
        if (holding.code == code)
            return holding.name;
    }
    return code;
}

// A user the world does not know gets an empty name, not an error.
QString nameOf(const DevWorld &world, const QString &userId) {
    const std::optional<DevPeople::Person> person = DevPeople::person(world, userId);
    return person ? person->nickname : QString();
}

QJsonObject portfolio(const QString &herName, const QList<Holding> &holdings) {
    QJsonArray funds;
    // Basis points are hundredths of a percent just as cents are hundredths of a yuan, so
    // decimal() serves for both the share and the minimum.
    for (const Holding &holding : holdings)
        funds.append(QJsonObject{{QStringLiteral("fund_code"), holding.code},
                                 {QStringLiteral("fund_name"), holding.name},
                                 {QStringLiteral("hold_rate"), decimal(holding.basisPoints)},
                                 {QStringLiteral("fee_rate"), holding.feeRate}});
    return {{QStringLiteral("min_pic"), decimal(DevTrade::FollowBuy::MinimumCents)},
            {QStringLiteral("her_name"), herName},
            {QStringLiteral("fund_list"), funds}};
}

// The record's funds with their parts: the remainder of the split on the largest holding. From the cash account
// the cash fund is skipped, as the cash account is invested in it already.
QList<std::pair<Holding, qint64>> parts(const Record &record) {
    QList<std::pair<Holding, qint64>> split;
    qint64 given = 0;
    for (const Holding &holding : record.portfolio) {
        // Multiplying before dividing matters, as these are whole numbers and a share below 10000
        // divided first would be 0. Each part is cut down to a whole cent.
        split.append({holding, record.cents * holding.basisPoints / 10000});
        given += split.last().second;
    }
    // Hands the cents lost by cutting to the first fund, so that the parts add up to the amount.
    // With 10001 cents and shares of 3334, 3333 and 3333 the parts are 3334, 3333 and 3333, and
    // the missing cent makes the first 3335. This happens even if the first fund is one that will
    // be skipped.
    if (!split.isEmpty())
        split[0].second += record.cents - given;
    return split;
}

// Both conditions are needed: paid from the card, the cash fund is bought like the others.
bool skipped(const Record &record, const Holding &holding) {
    return record.paySource == DevTrade::PaySource::Cash && holding.code == FundPrices::CashFund;
}

// The record's fund orders with their states, then the parts it skipped, stated as such.
QJsonObject detail(const DevTrade::Book &money, const Record &record) {
    QJsonArray info;
    qint64 total = 0;
    int bought = 0;
    for (const DevTrade::Order &order : money.orders) {
        // The book holds the account's other orders too; followId is what ties a fund order to its
        // record.
        if (order.followId != record.id)
            continue;
        ++bought;
        // Sums the fund orders found, so with a skipped part allAmount is less than the amount the
        // user entered.
        total += order.cents;
        // The state is worked out for the book's own time. Whatever is neither confirmed nor
        // cancelled is shown as still being confirmed.
        const DevTrade::OrderState state = order.stateAt(money.state.at);
        info.append(QJsonObject{
            {QStringLiteral("fund_code"), order.fundCode},
            {QStringLiteral("fund_name"), fundName(record, order.fundCode)},
            {QStringLiteral("amount"), decimal(order.cents)},
            {QStringLiteral("status_name"), state == DevTrade::OrderState::Confirmed   ? QStringLiteral("确认成功")
                                            : state == DevTrade::OrderState::Cancelled ? QStringLiteral("已撤销")
                                                                                       : QStringLiteral("确认中")}});
    }
    // Skipped parts have no order to read, so they are worked out again from the record. They add
    // to neither the total nor the count.
    for (const auto &[holding, cents] : parts(record)) {
        if (skipped(record, holding))
            info.append(QJsonObject{{QStringLiteral("fund_code"), holding.code},
                                    {QStringLiteral("fund_name"), holding.name},
                                    {QStringLiteral("amount"), decimal(cents)},
                                    {QStringLiteral("status_name"), QStringLiteral("已在zev中,不重复买入")}});
    }
    return {{QStringLiteral("allAmount"), decimal(total)},
            {QStringLiteral("sum"), QString::number(bought)},
            {QStringLiteral("her_name"), record.herName},
            {QStringLiteral("create_time"), QString::number(record.createdAt)},
            {QStringLiteral("info"), info}};
}

// What the handlers of both route tables share. The world is held by reference and so must outlive
// the routes; the books and portfolios are kept alive from here.
struct FollowBuys {
    DevWorld &world;
    std::shared_ptr<DevTrade::TradeBooks> books;
    std::shared_ptr<InvestorPortfolios> portfolios;
};

Reply followablePortfolio(FollowBuys &paths, DevAccounts::Account &, const Request &request) {
    const QString owner = request.params.value(QStringLiteral("tuserId"));
    const QList<Holding> holdings = portfolioOf(*paths.portfolios, owner);
    if (holdings.isEmpty())
        return Reply::failure(QStringLiteral("201"), QStringLiteral("该用户暂无可跟投的持仓"));
    return Reply::success(portfolio(nameOf(paths.world, owner), holdings));
}

// The order becomes one fund order per fund bought, paid from the card or the cash account.
Reply followBuy(FollowBuys &paths, DevAccounts::Account &account, const Request &request) {
    const std::optional<DevTrade::PaySource> paySource =
        OrderWire::paySource(request.params.value(QStringLiteral("payType")));
    if (!paySource)
        return OrderWire::unknownPaySource();
    const qint64 amount = DevMoney::hundredths(request.params.value(QStringLiteral("price")));
    const QString tuserId = request.params.value(QStringLiteral("vuserId"));
    // Read afresh at the time of the order, not taken from the request, so the shares may differ
    // from those the user was shown earlier.
    const QList<Holding> holdings = portfolioOf(*paths.portfolios, tuserId);
    if (holdings.isEmpty())
        return Reply::failure(QStringLiteral("201"), QStringLiteral("该用户暂无可跟投的持仓"));
    // Numbered once it is stored.
    Record record;
    // The portfolio, amount and pay source must be set before the loop below, because parts() and
    // skipped() read them from the record.
    record.userId = account.user.value(QStringLiteral("userId")).toString();
    record.tuserId = tuserId;
    record.herName = nameOf(paths.world, tuserId);
    record.portfolio = holdings;
    record.cents = amount;
    record.paySource = *paySource;
    record.createdAt = paths.world.now();
    QList<DevTrade::OrderFund> funds;
    for (const auto &[holding, cents] : parts(record)) {
        if (!skipped(record, holding))
            funds.append({holding.code, cents});
    }
    // The fund orders are paid at once, within the limits a single fund's buy keeps.
    if (const std::optional<QString> refusal =
            paths.books->buyRefusal(account, {amount, DevTrade::FollowBuy::MinimumCents, funds, *paySource}))
        return Reply::failure(QStringLiteral("201"), *refusal);
    // Reached after the refusal check has passed. The id comes back from the books and is what the
    // detail page is later asked for as recordId.
    record.id = paths.books->placeFollowBuy(record, funds);
    return Reply::success(QJsonObject{{QStringLiteral("orderFunds"), record.id}}, QStringLiteral("购买成功"));
}

Reply followBuyDetail(FollowBuys &paths, DevAccounts::Account &account, const Request &request) {
    const std::optional<Record> found = paths.books->followBuy(request.params.value(QStringLiteral("recordId")));
    // Another user's record gets the same answer as one that does not exist.
    if (!found || found->userId != account.user.value(QStringLiteral("userId")).toString())
        return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
    return Reply::success(detail(paths.books->book(account), *found));
}

const RouteTable::Private<FollowBuys> PrivatePaths[] = {
    {"account/buyOtherPlan", followablePortfolio},
    {"userassets/BuyGroupInfo", followBuyDetail},
};

// Placing the order stands apart in the Trade table; the paths above it just read.
const RouteTable::Trade<FollowBuys> Trades[] = {
    {"fundinfo/buyFundGroup", "password", followBuy},
};

} // namespace

// Both tables get the same FollowBuys object, so reading and buying work on one set of books and
// portfolios.
void installFollowBuyRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<DevTrade::TradeBooks> &books,
                            const std::shared_ptr<InvestorPortfolios> &portfolios) {
    const auto paths = std::make_shared<FollowBuys>(FollowBuys{world, books, portfolios});
    RouteTable::install(server, books->accounts(), paths, PrivatePaths);
    RouteTable::install(server, books->accounts(), paths, Trades);
}
