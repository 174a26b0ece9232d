/*
 * Answers the paths that move money: buying, redeeming, cancelling, topping up and withdrawing,
 * along with the terms shown beforehand and the card binding and password reset. Each handler
 * reads its parameters, refuses at the first rule broken and only then changes the books or the
 * account. All of them work on the same trade books, which also lead to the accounts and the
 * world. Money and shares are whole hundredths throughout and become decimals only in replies.
 * Three tables at the end decide which guard stands before a handler, so the handlers do not check
 * sign-in or the password for trades themselves.
 */
#include "devserver/routes/TradeRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/money/DevMoney.h"
#include "devserver/routes/OrderWire.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/routes/TradeWire.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevBanks.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/PasswordRule.h"
#include "devserver/world/TradingCalendar.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using namespace DevTrade;
using DevMoney::decimal;
using DevMoney::hundredths;

// The code every binding SMS carries on the development server.
const QString BindCode = QStringLiteral("246810");

DevHttp::Reply refuse(const QString &message) {
    return DevHttp::Reply::failure(QStringLiteral("201"), message);
}

// The books place orders by this id, which is read from the account's user record.
QString userIdOf(const DevAccounts::Account &account) {
    return account.user.value(QStringLiteral("userId")).toString();
}

DevHttp::Reply buy(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    const QString fundCode = request.params.value(QStringLiteral("fundCode"));
    const qint64 cents = hundredths(request.params.value(QStringLiteral("price")));
    const std::optional<PaySource> paySource = OrderWire::paySource(request.params.value(QStringLiteral("payType")));
    // The fund has to exist before its minimum price is asked for below.
    if (!DevCatalogue::exists(books.world(), fundCode))
        return refuse(QStringLiteral("基金不存在"));
    if (!paySource)
        return OrderWire::unknownPaySource();
    // The books judge the order as a total, a minimum and a list of parts. A single-fund buy has
    // one part, equal to the total. What comes back is the message to show, or nothing when the
    // order may go ahead.
    if (const std::optional<QString> refusal =
            books.buyRefusal(account, {cents, books.minPrice(fundCode), {{fundCode, cents}}, *paySource}))
        return refuse(*refusal);
    // Reached only when no rule refused the order. The reply returns both of its numbers; the
    // partner's number is the one cancel() looks for when no order id is sent.
    const Order order = books.placeFund(userIdOf(account), fundCode, OrderKind::Buy, cents, *paySource);
    return DevHttp::Reply::success(
        QJsonObject{{QStringLiteral("third_part_order_id"), order.ttyId}, {QStringLiteral("detailId"), order.detailId}},
        QStringLiteral("购买成功"));
}

QJsonObject holding(const Book &money, const QString &fundCode) {
    // The shares are read from the book's state, and the settlement date and net value below use
    // that state's own time, so all the figures belong to one moment.
    const qint64 held = money.state.funds.value(fundCode).shares;
    // "maxShare" is the most a partial sale may take, leaving MinHolding behind, and never goes
    // below zero. If MinHolding were 1000, 5000 held would give 4000 and 600 held would give 0.
    // redeem() also accepts the whole holding, which is above this figure.
    return {{QStringLiteral("share"), decimal(held)},
            {QStringLiteral("maxShare"), decimal(qMax<qint64>(0, held - MinHolding))},
            {QStringLiteral("minShare"), decimal(MinRedeem)},
            {QStringLiteral("yDate"),
             QString::number(TradingCalendar::timeline(TradingCalendar::Movement::Sale, money.state.at).settled)},
            {QStringLiteral("fund_net"), money.prices->netAt(fundCode, money.state.at).text()},
            {QStringLiteral("message"), QString()},
            {QStringLiteral("depict"), QStringLiteral("赎回份额按T日净值确认,资金T+1日到账zev账户")}};
}

DevHttp::Reply redeem(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    const QString fundCode = request.params.value(QStringLiteral("fundCode"));
    const qint64 held = books.book(account).state.funds.value(fundCode).shares;
    const qint64 share = hundredths(request.params.value(QStringLiteral("share")));
    // Zero and negative amounts get the same answer as selling more than is held.
    if (share <= 0 || share > held)
        return refuse(QStringLiteral("赎回份额超出持有份额"));
    // A sale must reach MinRedeem and must either take everything or leave at least MinHolding. If
    // both were 1000 with 5000 held, then 4000 and 5000 would pass, while 4500 would be refused
    // because it leaves 500.
    if (share < MinRedeem || (share != held && share > held - MinHolding))
        return refuse(QStringLiteral("赎回份额不符合规则"));
    // A sale brings money in and is not paid for, hence PaySource::None.
    const Order order = books.placeFund(userIdOf(account), fundCode, OrderKind::Sale, share, PaySource::None);
    return DevHttp::Reply::success(QJsonObject{{QStringLiteral("third_part_order_id"), order.ttyId},
                                               {QStringLiteral("order_detail_id"), order.detailId}},
                                   QStringLiteral("赎回申请已提交"));
}

DevHttp::Reply cancel(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    // The kind the screen names may be missing; one that names no kind is a mistake.
    const QString kind = request.params.value(QStringLiteral("amountType"));
    // The kind is only checked for being a known one; it does not narrow the search below.
    if (!kind.isEmpty() && !OrderWire::kind(kind))
        return OrderWire::unknownKind();
    // A programme order is named by its order id, a single-fund order by the partner's number.
    const QString orderId = request.params.value(QStringLiteral("orderId"));
    const QString ttyId = request.params.value(QStringLiteral("third_part_order_id"));
    // An order that is named but cannot be cancelled does not end the search, since a later one
    // may carry the same number. The first success returns at once, so the loop does not go on
    // over the orders after one was changed. Finding nothing and finding only orders that cannot
    // be cancelled give the same refusal.
    for (const Order &order : books.book(account).orders) {
        // An order id, when sent, takes precedence and the partner's number is ignored. Without
        // one, programme orders are passed over, and an empty partner's number matches nothing;
        // otherwise a request naming no order could hit one whose number is empty.
        const bool named = orderId.isEmpty() ? order.programmeId.isEmpty() && !ttyId.isEmpty() && order.ttyId == ttyId
                                             : order.orderId == orderId;
        if (named && books.cancel(order))
            return DevHttp::Reply::success(QJsonObject(), QStringLiteral("撤销成功"));
    }
    return refuse(QStringLiteral("订单不存在或不可撤销"));
}

// The binding form's fields, all required.
bool bindingComplete(const DevHttp::Request &request) {
    // Values are trimmed for this test, so a field holding only spaces counts as missing.
    for (const char *key : {"username", "paymentType", "paymentNo", "id_number", "user_mobile"}) {
        if (request.params.value(QLatin1String(key)).trimmed().isEmpty())
            return false;
    }
    return true;
}

// The name of the bank the binding names; nothing when it names none of the world's, so no card is bound to no bank.
std::optional<QString> boundBank(const DevWorld &world, const DevHttp::Request &request) {
    return DevBanks::name(world, request.params.value(QStringLiteral("paymentType")));
}

// Withdrawals go to the bound card, so a bound card is never replaced: binding is refused while there is one.
bool hasCard(const DevAccounts::Account &account) {
    return !account.user.value(QStringLiteral("bank_card")).toString().isEmpty();
}

DevHttp::Reply cardBound() {
    return refuse(QStringLiteral("该账户已绑定银行卡"));
}

// Makes the same first checks as bindCard(), in the same order, so that a mistake in the form
// shows before the user is asked for a code. It stores nothing, and bindCard() must therefore
// check everything again.
DevHttp::Reply prepareBinding(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    if (hasCard(account))
        return cardBound();
    if (!bindingComplete(request))
        return refuse(QStringLiteral("请填写完整的实名信息"));
    if (!boundBank(books.world(), request))
        return refuse(QStringLiteral("请选择银行"));
    return DevHttp::Reply::success(QJsonObject(), QStringLiteral("验证码已发送"));
}

DevHttp::Reply bindCard(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    if (hasCard(account))
        return cardBound();
    if (!bindingComplete(request))
        return refuse(QStringLiteral("请填写完整的实名信息"));
    const std::optional<QString> bank = boundBank(books.world(), request);
    if (!bank)
        return refuse(QStringLiteral("请选择银行"));
    // The password's form is checked before the code, so a badly formed password does not use up
    // one of the limited tries.
    const QString tradePassword = request.params.value(QStringLiteral("trade_password"));
    if (!PasswordRule::isTradePassword(tradePassword))
        return refuse(QStringLiteral("交易密码应为6位数字"));
    // The code sets the account's first trade password, so its wrong tries count with that password's.
    const QString code = request.params.value(QStringLiteral("verifyCode"));
    // The comparison is handed over as a function, which leaves running it and counting its result
    // to tryProof(). Nothing on the account has been changed up to this point.
    if (const std::optional<DevHttp::Reply> refusal =
            SignedIn::proofRefusal(books.accounts()->tryProof(account, DevAccounts::Secret::Trade, request.peer,
                                                              [&] { return code == BindCode; }),
                                   QStringLiteral("201"), QStringLiteral("验证码错误"), QStringLiteral("验证码")))
        return *refusal;
    DevAccounts::setTradePassword(account, tradePassword);
    // A reference, not a copy: the inserts below write straight into the account. "bank_card" is
    // the field hasCard() reads, so once it is stored any further binding is refused.
    QJsonObject &user = account.user;
    user.insert(QStringLiteral("id_card"), request.params.value(QStringLiteral("id_number")));
    user.insert(QStringLiteral("name"), request.params.value(QStringLiteral("username")));
    user.insert(QStringLiteral("bank_card"), request.params.value(QStringLiteral("paymentNo")));
    user.insert(QStringLiteral("bank_name"), *bank);
    user.insert(QStringLiteral("bank_phone"), request.params.value(QStringLiteral("user_mobile")));
    books.book(account);
    // The auth string is read from the account after the password has been set, so the client gets
    // the one that now holds.
    return DevHttp::Reply::success(QJsonObject{{QStringLiteral("userAuthStr"), account.credential.text()}},
                                   QStringLiteral("实名认证成功"));
}

// A new trade password for whoever proves the identity number and the bound card. The proof opens the way to the
// trade password as the password itself does, so its wrong tries count with the password's: one bound holds both
// doors, and a source that must wait to try the password waits to try the card too.
DevHttp::Reply resetTradePassword(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    const QString password = request.params.value(QStringLiteral("new_pwd"));
    // Checked before the proof, so a badly formed new password costs no try.
    if (!PasswordRule::isTradePassword(password))
        return refuse(QStringLiteral("交易密码应为6位数字"));
    const QJsonObject &user = account.user;
    // An empty value never matches. Without that test, an account with no card stored would accept
    // a request that leaves the card number out.
    const auto matches = [&](const char *key, const char *field) {
        const QString sent = request.params.value(QLatin1String(key));
        return !sent.isEmpty() && sent == user.value(QLatin1String(field)).toString();
    };
    // Both the identity number and the card number must match. One message covers both, so the
    // reply does not tell which of them was wrong.
    if (const std::optional<DevHttp::Reply> refusal = SignedIn::proofRefusal(
            books.accounts()->tryProof(
                account, DevAccounts::Secret::Trade, request.peer,
                [&] { return matches("id_number", "id_card") && matches("card_no", "bank_card"); }),
            QStringLiteral("201"), QStringLiteral("证件号或银行卡号与绑定信息不符"), QStringLiteral("验证")))
        return *refusal;
    DevAccounts::setTradePassword(account, password);
    return DevHttp::Reply::success(QJsonObject{{QStringLiteral("userAuthStr"), account.credential.text()}},
                                   QStringLiteral("密码已重置"));
}

DevHttp::Reply transfer(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request,
                        bool charge) {
    // The direction picks the parameter: "reChargeMoney" when money comes in, "withdrawMoney" when
    // it goes out.
    const qint64 cents =
        hundredths(request.params.value(charge ? QStringLiteral("reChargeMoney") : QStringLiteral("withdrawMoney")));
    // A top-up is bounded by the card and not by the cash held. 50000 hundredths are 500 yuan, so
    // 49999 is refused; CardLimit itself is still accepted.
    if (charge && (cents < 50000 || cents > CardLimit))
        return refuse(QStringLiteral("转入金额须不少于500元且不超过银行卡单笔限额"));
    // A withdrawal has no minimum beyond being above zero and may empty the cash completely.
    if (!charge && (cents <= 0 || cents > books.book(account).state.cash))
        return refuse(QStringLiteral("转出金额超出可用余额"));
    // The transfer is placed with the books as an order of its own kind. The reply puts its id and
    // creation time one level down, under "data".
    const Order order = books.placeTransfer(userIdOf(account), charge ? OrderKind::TopUp : OrderKind::Withdraw, cents);
    return DevHttp::Reply::success(
        QJsonObject{
            {QStringLiteral("data"), QJsonObject{{QStringLiteral("id"), order.detailId},
                                                 {QStringLiteral("createDate"), QString::number(order.created)}}}},
        charge ? QStringLiteral("充值成功") : QStringLiteral("提现成功"));
}

DevHttp::Reply charge(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    return transfer(books, account, request, true);
}

DevHttp::Reply withdraw(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    return transfer(books, account, request, false);
}

// The terms paths report a missing fund with "-3", whereas buy() sends the same words with "201".
DevHttp::Reply noSuchFund() {
    return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("基金不存在"));
}

// What the buy screen shows at once: the cash, the card's limit and the fund's terms.
DevHttp::Reply buyTerms(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    const std::optional<BuyTerms> terms = books.terms(request.params.value(QStringLiteral("fundCode")));
    if (!terms)
        return noSuchFund();
    // The limit is asked for with an amount of 0 because no sum has been entered yet; bankLimit()
    // answers for a given sum.
    return DevHttp::Reply::success(QJsonObject{{QStringLiteral("withdraw"), TradeWire::asset(books.asset(account))},
                                               {QStringLiteral("getBankLimit"), TradeWire::limit(TradeBooks::limit(0))},
                                               {QStringLiteral("fundMinPrice"), TradeWire::terms(*terms)}});
}

// A follow-buy's terms are its last fund's, with how the order is split.
DevHttp::Reply followBuyTerms(TradeBooks &books, const DevHttp::Request &request) {
    const std::optional<BuyTerms> found = books.terms(request.params.value(QStringLiteral("fundCode")));
    if (!found)
        return noSuchFund();
    QJsonObject terms = TradeWire::terms(*found);
    // take() removes the lines from the terms while reading them, so the reply carries them once,
    // beside the terms and not inside. The list must hold at least one line, as its last is
    // removed next.
    QJsonArray lines = terms.take(QStringLiteral("depict")).toArray();
    // In place of the fund's redemption line, how the order is split.
    lines.removeLast();
    lines.append(QStringLiteral("组合内各基金按持仓比例分别下单"));
    return DevHttp::Reply::success(
        QJsonObject{{QStringLiteral("fundMinPrice"), terms}, {QStringLiteral("depict"), lines}});
}

// Sends the same asset object that buyTerms() puts under "withdraw".
DevHttp::Reply withdrawable(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &) {
    return DevHttp::Reply::success(TradeWire::asset(books.asset(account)));
}

DevHttp::Reply bankLimit(TradeBooks &, DevAccounts::Account &, const DevHttp::Request &request) {
    const qint64 cents = hundredths(request.params.value(QStringLiteral("money")));
    // A negative sum is treated as 0. The account plays no part, so everyone gets the same limit
    // for the same sum.
    return DevHttp::Reply::success(TradeWire::limit(TradeBooks::limit(qMax<qint64>(0, cents))));
}

DevHttp::Reply heldShares(TradeBooks &books, DevAccounts::Account &account, const DevHttp::Request &request) {
    return DevHttp::Reply::success(holding(books.book(account), request.params.value(QStringLiteral("fundCode"))));
}

using Kind = DevHttp::Kind;

// Handlers here get no account and run for anyone, so they must not show or change anything of a
// user's.
const RouteTable::Open<TradeBooks> OpenPaths[] = {
    {"fundInfo/fundMinPrice", followBuyTerms},
};

// These need a signed-in account but no trade password. Binding sets the first one and the reset
// replaces a forgotten one, so neither could ask for it; each demands its own proof instead.
const RouteTable::Private<TradeBooks> PrivatePaths[] = {
    {"money/MergeBuyApi", buyTerms},
    {"money/GetWithdrawData", withdrawable},
    {"Money/GetBankLimit", bankLimit},
    {"fundinfo/checkFundShare", heldShares},
    {"account/PrepareBandCard", prepareBinding, Kind::Change},
    {"account/BandCard", bindCard, Kind::Change},
    {"account/ForgetTradePwd", resetTradePassword, Kind::Change},
};

// Every trade carries the trade password; a transfer names it "pwd".
const RouteTable::Trade<TradeBooks> Trades[] = {
    {"fundInfo/userBuyFund", "password", buy}, {"fundInfo/redemptionFund", "password", redeem},
    {"userAssets/cancel", "password", cancel}, {"money/ReCharge", "pwd", charge},
    {"money/Withdraw", "pwd", withdraw},
};

} // namespace

// All three tables get the same books, so what one path changes the others see at once. The guards
// use the accounts held by those books, so that the account checked and the account traded on are
// the same.
void installTradeRoutes(DevHttp &server, const std::shared_ptr<DevTrade::TradeBooks> &books) {
    RouteTable::install(server, books, OpenPaths);
    RouteTable::install(server, books->accounts(), books, PrivatePaths);
    RouteTable::install(server, books->accounts(), books, Trades);
}
