/*
 * Serves the programmes themselves, with their lists, pages, trends and watch marks, and the
 * orders users place for them. Programmes come from a fixed list built once, and their figures are
 * computed from its numbers without a clock or chance, so the same request gives the same figures.
 * A purchase turns the programme's funds into the parts of an order, which the payment, detail and
 * redemption paths then look up by signed-in user and order id. Watch marks live in memory only
 * and end with the server.
 */
#include "devserver/ProgrammeRoutes.h"

#include "devserver/DevAccounts.h"
#include "devserver/DevMoney.h"
#include "devserver/DevServer.h"
#include "devserver/HoldingRoutes.h"
#include "devserver/ProgrammeOrders.h"
#include "devserver/RecordRoutes.h"
#include "devserver/TradeBooks.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <cmath>

namespace {

using Request = DevServer::Request;
using Reply = DevServer::Reply;

// One fund's share of a programme. The proportion is in percent, and those of each programme below
// add up to 100, for example 45, 30, 15 and 10.
struct Fund {
    QString code;
    QString name;
    QString moneyType;
    double proportion;
};

// The entries in programmes() fill these fields by position, so moving a field next to another of
// the same type would still compile but swap their values. The rate is in percent, and the minimum
// price is in yuan, not cents.
struct Programme {
    QString id;
    QString name;
    QString introduction;
    QString descriptions;
    QString deadline;
    int riskLevel;
    double yearRate;
    double drawdown;
    double minPrice;
    int buyers;
    QList<Fund> funds;
};

// A period's trend: points per period and a smooth, fixed curve per programme.
QJsonObject trend(const Programme &programme, int period) {
    // Indexed directly by period. The first entry only fills the unused index 0, and callers must
    // keep the period within 1 to 4, because nothing is checked here.
    static const int points[] = {0, 22, 60, 120, 240};
    const int count = points[period];
    // The size of the curve grows with the rate and the period: a rate of 6.5 gives 0.65 for
    // period 1 and 2.6 for period 4.
    const double scale = programme.yearRate / 10.0 * period;
    QJsonArray dataList;
    double pg = 0;
    double hs = 0;
    // A fixed end day keeps the dates the same whenever the server runs.
    const QDate end(2026, 12, 11);
    for (int i = 0; i < count; ++i) {
        // A straight rise from 0 towards 1.2 with a wave on top. The yearly rate also shifts the
        // wave, so programmes with different rates differ in shape as well as in height.
        // Multiplying by 1.2 first makes the division a floating one; i / count alone would be 0
        // throughout.
        pg = scale * (i * 1.2 / count + 0.8 * std::sin(i * 0.35 + programme.yearRate));
        hs = scale * (i * 0.6 / count - 1.1 * std::sin(i * 0.22));
        // Points count up to the day before the end: with 22 points the first lies 22 days before
        // it and the last one day before it.
        dataList.append(QJsonObject{{QStringLiteral("dateTime"), end.addDays(i - count).toString(Qt::ISODate)},
                                    {QStringLiteral("hsProfit"), QString::number(hs, 'f', 2)},
                                    {QStringLiteral("pgProfit"), QString::number(pg, 'f', 2)},
                                    {QStringLiteral("fundType"), QStringLiteral("1")}});
    }
    // After the loop the two sums still hold the last point's values, so the headline figures
    // equal the end of the curve.
    return {{QStringLiteral("dateParam"), QString::number(period)},
            {QStringLiteral("HS300Profit"), QString::number(hs, 'f', 2)},
            {QStringLiteral("programmeProfit"), QString::number(pg, 'f', 2)},
            {QStringLiteral("dataList"), dataList}};
}

// The three hand-written programmes first, then twenty generated ones per risk level.
QList<Programme> withGenerated(QList<Programme> list) {
    const QStringList houses{QStringLiteral("澄岚"), QStringLiteral("青屿"), QStringLiteral("明湾"),
                             QStringLiteral("远帆"), QStringLiteral("禾丰")};
    const QStringList styles{QStringLiteral("安享"), QStringLiteral("均衡"), QStringLiteral("进取")};
    // Keeps the original entries apart from the growing list. At least three must be passed in,
    // since the loop reads indexes 0 to 2.
    const QList<Programme> templates = list;
    for (int i = 0; i < 60; ++i) {
        // Introduction, descriptions, drawdown, minimum price and funds stay those of the
        // template, and only the fields set below differ. The templates stand in order of risk
        // level, so the level set below equals the template's own.
        Programme programme = templates.at(i % 3);
        // Gives ids 1101 to 1160, clear of the hand-written 1001 to 1003, which matters because
        // find() returns the first match.
        programme.id = QString::number(1101 + i);
        // The number rises after every three programmes, so no name comes twice. For i = 7 the
        // result is 明湾均衡3号组合, with risk level 2, deadline 4, a rate of 11.7 and 99 buyers.
        programme.name = houses.at(i % 5) + styles.at(i % 3) + QStringLiteral("%1号组合").arg(i / 3 + 1);
        programme.riskLevel = i % 3 + 1;
        programme.deadline = QString::number(i % 4 + 1);
        // The rates run from 4 to 12.8 and repeat after nine programmes.
        programme.yearRate = 4 + (i % 9) * 1.1;
        programme.buyers = 50 + i * 7;
        list.append(programme);
    }
    return list;
}

QJsonObject item(const Programme &programme) {
    // Uses the same one-month trend as the programme's page, so list and page show the same figure
    // for the month.
    const QJsonObject month = trend(programme, 1);
    return {{QStringLiteral("programmeId"), programme.id},
            {QStringLiteral("programmeName"), programme.name},
            {QStringLiteral("descriptions"), programme.descriptions},
            {QStringLiteral("one_months"), month.value(QStringLiteral("programmeProfit"))},
            {QStringLiteral("six_months"), QString::number(programme.yearRate / 2 - 2, 'f', 2)},
            {QStringLiteral("year_rate"), QString::number(programme.yearRate, 'f', 2)},
            {QStringLiteral("minPrice"), QString::number(programme.minPrice, 'f', 2)},
            {QStringLiteral("deadline"), programme.deadline}};
}

// One page of a list: "page" from 1, "pageSize" items.
QJsonObject listPage(const QList<Programme> &list, const Request &request) {
    // A missing or unreadable page number converts to 0 and is raised to 1.
    const int page = qMax(1, request.params.value(QStringLiteral("page")).toInt());
    // A missing size becomes 1, and a larger one than 50 is cut to 50.
    const int size = qBound(1, request.params.value(QStringLiteral("pageSize")).toInt(), 50);
    QJsonArray items;
    // The start is computed in qsizetype so that a huge page number does not overflow an int. Page
    // 2 with 20 items starts at index 20, and a page past the end gives an empty list, not a
    // failure.
    for (qsizetype i = qsizetype(page - 1) * size; i < list.size() && items.size() < size; ++i)
        items.append(item(list.at(i)));
    return {{QStringLiteral("dataList"), items}};
}

const QList<Programme> &programmes() {
    // Built on the first call and constant afterwards, so pointers and references to its entries
    // stay valid for as long as the server runs.
    static const QList<Programme> list = withGenerated({
        {QStringLiteral("1001"),
         QStringLiteral("澄岚稳健增利组合"),
         QStringLiteral("以债券基金为底仓，少量配置权益基金以增厚收益。组合追求回撤可控下的稳健增值，适合希望资产稳步"
                        "增长、能够承受小幅波动的投资者。组合由投研团队按季度检视持仓，并根据市场环境在股债之间适度再"
                        "平衡，力求在不同市场阶段都保持平稳的持有体验。"),
         QStringLiteral("债券打底，稳中求进"),
         QStringLiteral("1"),
         1,
         6.5,
         3.12,
         1000,
         1286,
         {{QStringLiteral("510301"), QStringLiteral("青屿纯债A"), QStringLiteral("0"), 45},
          {QStringLiteral("510302"), QStringLiteral("明湾信用增利"), QStringLiteral("0"), 30},
          {QStringLiteral("510303"), QStringLiteral("远帆价值精选"), QStringLiteral("0"), 15},
          {QStringLiteral("000000"), QStringLiteral("禾丰货币A"), QStringLiteral("1"), 10}}},
        {QStringLiteral("1002"),
         QStringLiteral("星桥均衡成长组合"),
         QStringLiteral("股债均衡配置，兼顾成长与防守。"),
         QStringLiteral("股债均衡，长期成长"),
         QStringLiteral("2"),
         2,
         9.8,
         12.45,
         2000,
         734,
         {{QStringLiteral("520101"), QStringLiteral("星桥科技先锋"), QStringLiteral("0"), 35},
          {QStringLiteral("520102"), QStringLiteral("云栖消费升级"), QStringLiteral("0"), 25},
          {QStringLiteral("510301"), QStringLiteral("青屿纯债A"), QStringLiteral("0"), 40}}},
        {QStringLiteral("1003"),
         QStringLiteral("鹿鸣积极进取组合"),
         QStringLiteral(""),
         QStringLiteral("权益为主，追求长期回报"),
         QStringLiteral("3"),
         3,
         12.6,
         21.3,
         5000,
         402,
         {{QStringLiteral("530101"), QStringLiteral("鹿鸣新兴动力"), QStringLiteral("0"), 40},
          {QStringLiteral("530102"), QStringLiteral("澄岚医疗创新"), QStringLiteral("0"), 30},
          {QStringLiteral("530103"), QStringLiteral("明湾绿色能源"), QStringLiteral("0"), 30}}},
    });
    return list;
}

// Looks through the list in order and gives null for an unknown id, which callers turn into a
// failure reply. The pointer leads into the constant list and may be kept without owning it.
const Programme *find(const QString &id) {
    for (const Programme &programme : programmes())
        if (programme.id == id)
            return &programme;
    return nullptr;
}

QJsonObject page(const Programme &programme) {
    QJsonArray funds;
    for (const Fund &fund : programme.funds)
        funds.append(QJsonObject{{QStringLiteral("fundCode"), fund.code},
                                 {QStringLiteral("fundName"), fund.name},
                                 {QStringLiteral("fund_money_type"), fund.moneyType},
                                 {QStringLiteral("proportion"), QString::number(fund.proportion, 'f', 2)}});
    // The month's figure and the "profit" curve in the reply come from this one trend, so the
    // number matches the curve's last point.
    const QJsonObject month = trend(programme, 1);
    // Some reply keys differ from the fields behind them: "countBuy" carries the buyers and
    // "countCancel" the drawdown.
    return {{QStringLiteral("programmeId"), programme.id},
            {QStringLiteral("programmeName"), programme.name},
            {QStringLiteral("introduction"), programme.introduction},
            {QStringLiteral("lastDayProfit"), QStringLiteral("0.12")},
            {QStringLiteral("monthProfit"), month.value(QStringLiteral("programmeProfit"))},
            {QStringLiteral("sixMonthProfit"), QString::number(programme.yearRate / 2, 'f', 2)},
            {QStringLiteral("countBuy"), QString::number(programme.buyers)},
            {QStringLiteral("yearRate"), QString::number(programme.yearRate, 'f', 2)},
            {QStringLiteral("countCancel"), QString::number(programme.drawdown, 'f', 2)},
            {QStringLiteral("minPrice"), QString::number(programme.minPrice, 'f', 2)},
            {QStringLiteral("fundList"), funds},
            {QStringLiteral("profit"), month}};
}

QString userIdOf(const DevAccounts::Account &account) {
    return account.user.value(QStringLiteral("userId")).toString();
}

// Checks the sign-in, then the programme, then the amount, and creates an order only when all
// three hold. The order starts unpaid; payProgramme() handles the payment as a separate request.
Reply buyProgramme(ProgrammeOrders &orders, DevAccounts &accounts, const Request &request) {
    const DevAccounts::Account *account = accounts.authorised(request);
    if (!account)
        return DevAccounts::notSignedIn();
    const Programme *programme = find(request.params.value(QStringLiteral("programmeId")));
    if (!programme)
        return Reply::failure(QStringLiteral("101"), QStringLiteral("组合不存在"));
    const qint64 amount = DevMoney::hundredths(request.params.value(QStringLiteral("buyPrice")));
    // Compares in hundredths, so a minimum of 1000 yuan becomes 100000. Rounding matters because a
    // price with decimals times 100 may land just below the whole number, and a plain cast would
    // cut it down.
    if (amount < qint64(std::llround(programme->minPrice * 100)))
        return Reply::failure(QStringLiteral("201"),
                              QStringLiteral("购买金额不能低于%1元").arg(QString::number(programme->minPrice, 'f', 2)));
    // The parts carry only their proportions here, with 0 cents and unpaid; create() splits the
    // amount among them.
    QList<ProgrammeOrders::Part> parts;
    for (const Fund &fund : programme->funds)
        parts.append({fund.code, fund.name, fund.proportion, 0, false});
    // The programme's short descriptions text becomes the order's introduction, not its longer
    // introduction text.
    ProgrammeOrders::Order &order =
        orders.create(userIdOf(*account), programme->id, programme->name, programme->descriptions, parts, amount);
    order.programRate = programme->yearRate;
    return Reply::success(QJsonObject{{QStringLiteral("programmeOrderId"), order.id},
                                      {QStringLiteral("programmeName"), order.programmeName}});
}

Reply payProgramme(ProgrammeOrders &orders, DevAccounts &accounts, const Request &request) {
    DevAccounts::Account *account = accounts.authorised(request);
    if (!account)
        return DevAccounts::notSignedIn();
    // The test for an empty stored password is needed: a request without a password also reads as
    // empty and would otherwise equal it. An account without a trade password therefore cannot
    // pay.
    if (account->tradePassword.isEmpty() || request.params.value(QStringLiteral("password")) != account->tradePassword)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("交易密码错误"));
    // The pay type is only checked to be "1" or "2"; it is not kept with the order.
    const QString payType = request.params.value(QStringLiteral("payType"));
    if (payType != QLatin1String("1") && payType != QLatin1String("2"))
        return Reply::failure(QStringLiteral("201"), QStringLiteral("支付方式错误"));
    // The user id comes from the authorised account and not from the request, so an order of
    // someone else is reported as not existing.
    ProgrammeOrders::Order *order = orders.find(userIdOf(*account), request.params.value(QStringLiteral("orderId")));
    if (!order)
        return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
    const QString fundCode = request.params.value(QStringLiteral("fundCode"));
    if (ProgrammeOrders::pay(*order, fundCode) == 0)
        return Reply::failure(QStringLiteral("201"), fundCode.isEmpty() ? QStringLiteral("该订单已全部支付")
                                                                        : QStringLiteral("该基金已支付或不在订单中"));
    return Reply::success(QJsonObject(), QStringLiteral("支付成功"));
}

} // namespace

// The handlers outlive this call, so what they share is held by shared pointers that each handler
// copies. The server is captured by reference and must outlive its handlers.
void installProgrammeRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts,
                            const std::shared_ptr<DevTrade::TradeBooks> &books) {
    // "userId/programmeId" of every watched programme; handlers run one at a time.
    const auto watched = std::make_shared<QSet<QString>>();
    server.route(QStringLiteral("programme/getProgramme"), [accounts, watched](const Request &request) {
        const Programme *programme = find(request.params.value(QStringLiteral("programmeId")));
        if (!programme)
            return Reply::failure(QStringLiteral("101"), QStringLiteral("组合不存在"));
        // The watch state is private: only a matching id and authorisation pair may learn it.
        QJsonObject result = page(*programme);
        // A visitor who is not signed in still gets the page, with "attention" at "0", because the
        // programme itself is public.
        const DevAccounts::Account *account = accounts->authorised(request);
        const bool watching = account && watched->contains(account->user.value(QStringLiteral("userId")).toString() +
                                                           QLatin1Char('/') + programme->id);
        result.insert(QStringLiteral("attention"), watching ? "1" : "0");
        return Reply::success(result);
    });
    // Watching a programme ("type" "1") is kept per user; funds keep their plain fixture replies.
    for (const bool add : {true, false}) {
        // The loop registers a path for adding and one for removing. Each handler captures its own
        // copies of the flag and the path, as both end with the pass of the loop.
        const QString path = add ? QStringLiteral("optional/addoptional") : QStringLiteral("optional/delOptional");
        server.route(path, [&server, accounts, watched, add, path](const Request &request) {
            if (request.params.value(QStringLiteral("type")) != QLatin1String("1"))
                return server.fixtureReply(path, request.params);
            const DevAccounts::Account *account = accounts->authorised(request);
            if (!account)
                return Reply::failure(QStringLiteral("-1"), QStringLiteral("请先登录"));
            // Must be built exactly like the key in programme/getProgramme, or the page would not
            // see the mark. The "code" parameter holds the programme's id here, so user 7 watching
            // programme 1001 is stored as "7/1001".
            const QString key = account->user.value(QStringLiteral("userId")).toString() + QLatin1Char('/') +
                                request.params.value(QStringLiteral("code"));
            // The keys form a set, so adding a watched programme again or removing an unwatched
            // one changes nothing and still succeeds.
            if (add)
                watched->insert(key);
            else
                watched->remove(key);
            return Reply::success(QJsonObject());
        });
    }
    server.route(QStringLiteral("programme/getProgrammeList"),
                 [](const Request &request) { return Reply::success(listPage(programmes(), request)); });
    server.route(QStringLiteral("programme/getUserProgramme"), [](const Request &request) {
        // A missing or unreadable level converts to 0, which no programme has, so the reply is an
        // empty list.
        const int level = request.params.value(QStringLiteral("level")).toInt();
        QList<Programme> suited;
        for (const Programme &programme : programmes())
            if (programme.riskLevel == level)
                suited.append(programme);
        // Pages are cut after the filter, so they count suited programmes only. Each level has 21,
        // one hand-written and twenty generated, so with a size of 20 the second page holds one.
        return Reply::success(listPage(suited, request));
    });
    server.route(QStringLiteral("programme/programmeProfit"), [](const Request &request) {
        const Programme *programme = find(request.params.value(QStringLiteral("programmeId")));
        const int period = request.params.value(QStringLiteral("dateParam")).toInt();
        // Keeps trend() within its table of points; a missing period converts to 0 and is refused
        // here. An unknown programme and a bad period share one reply.
        if (!programme || period < 1 || period > 4)
            return Reply::failure(QStringLiteral("101"), QStringLiteral("参数错误"));
        return Reply::success(trend(*programme, period));
    });

    // Programme orders: created by the amount entry, paid fund by fund or as a whole, read back by their owner.
    const auto orders = std::make_shared<ProgrammeOrders>();
    // Needs no sign-in and reports the same minimum that buyProgramme() enforces.
    server.route(QStringLiteral("programme/checkMinPrice"), [](const Request &request) {
        const Programme *programme = find(request.params.value(QStringLiteral("programmeId")));
        if (!programme)
            return Reply::failure(QStringLiteral("101"), QStringLiteral("组合不存在"));
        return Reply::success(QJsonObject{{QStringLiteral("minPrice"), QString::number(programme->minPrice, 'f', 2)}});
    });
    server.route(QStringLiteral("programme/userBuyProgramme"),
                 [orders, accounts](const Request &request) { return buyProgramme(*orders, *accounts, request); });
    server.route(QStringLiteral("programme/payProgrammeFund"),
                 [orders, accounts](const Request &request) { return payProgramme(*orders, *accounts, request); });
    // Both paths give the same detail and differ only in the name of the parameter that carries
    // the order id. The key points to a string literal, which lasts for the whole run, so the
    // handler may keep the bare pointer.
    for (const auto &[path, key] : {std::pair{QStringLiteral("programme/buyProgrammeDetail"), "programmeOrderId"},
                                    std::pair{QStringLiteral("userAssets/buyOrderFundDetail"), "orderId"}}) {
        server.route(path, [orders, accounts, books, key](const Request &request) {
            DevAccounts::Account *account = accounts->authorised(request);
            if (!account)
                return DevAccounts::notSignedIn();
            const QString orderId = request.params.value(QLatin1String(key));
            const ProgrammeOrders::Order *order = orders->find(userIdOf(*account), orderId);
            // An id that is not among the user's programme orders is looked up in the trade book
            // of the same account. The failure comes only when neither has it.
            if (!order) {
                const std::optional<QJsonObject> record = programmeRecord(books->book(*account), orderId);
                return record ? Reply::success(*record)
                              : Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
            }
            // "type" "2" asks for the order's redemption record.
            const bool redemption = request.params.value(QStringLiteral("type")) == QLatin1String("2");
            return Reply::success(ProgrammeOrders::detail(*order, redemption));
        });
    }
    server.route(QStringLiteral("userAssets/redemptionOrderFundList"), [orders, accounts](const Request &request) {
        const DevAccounts::Account *account = accounts->authorised(request);
        if (!account)
            return DevAccounts::notSignedIn();
        // Looking up the order also ends redemptions whose time has come, so a fund can turn from
        // status 4 to 5 between two requests for this list.
        const ProgrammeOrders::Order *order =
            orders->find(userIdOf(*account), request.params.value(QStringLiteral("orderId")));
        if (!order)
            return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
        return Reply::success(ProgrammeOrders::redemptionList(*order));
    });
    // One fund is redeemed on the partner's page (its address is the reply); the whole order with the trade
    // password.
    server.route(
        QStringLiteral("userAssets/postRedemptionOrderFund"), [&server, orders, accounts](const Request &request) {
            DevAccounts::Account *account = accounts->authorised(request);
            if (!account)
                return DevAccounts::notSignedIn();
            ProgrammeOrders::Order *order =
                orders->find(userIdOf(*account), request.params.value(QStringLiteral("orderId")));
            if (!order)
                return Reply::failure(QStringLiteral("201"), QStringLiteral("订单不存在"));
            const QString fundCode = request.params.value(QStringLiteral("fundCode"));
            // The trade password is asked for only when no fund is named, which means the whole
            // order. As with payment, an account without a trade password is refused, since an
            // absent parameter would equal its empty password.
            if (fundCode.isEmpty() && (account->tradePassword.isEmpty() ||
                                       request.params.value(QStringLiteral("password")) != account->tradePassword))
                return Reply::failure(QStringLiteral("201"), QStringLiteral("交易密码错误"));
            if (!ProgrammeOrders::redeem(*order, fundCode))
                return Reply::failure(QStringLiteral("201"), QStringLiteral("没有可赎回的基金"));
            if (fundCode.isEmpty())
                return Reply::success(QJsonObject(), QStringLiteral("赎回申请已提交"));
            // The port is the one this server uses, and the fund id is repeated from the request
            // as it came.
            return Reply::success(QStringLiteral("http://127.0.0.1:%1/redeem/confirm?orderFundId=%2")
                                      .arg(server.webPort())
                                      .arg(request.params.value(QStringLiteral("orderFundId"))));
        });
    // Hands over the same orders object, so purchases and redemptions made through the paths above
    // are the ones the holding paths work on.
    installHoldingRoutes(server, accounts, orders);
}
