/*
 * Builds the requests for the cash account and for real orders, with signedIn applied to all of
 * them. Lookups are returned directly and bypass cached. Top-ups, withdrawals, purchases, sales,
 * payments and cancellations go through change with the Money notice. Amounts and shares stay text
 * from caller to request, so no rounding happens on the way. Several operations share a path and
 * differ by the fields they carry, which makes the presence of a field matter as much as its
 * value.
 */
#include "core/api/TradingApi.h"

const QString TradingApi::BankLimitPath = QStringLiteral("Money/GetBankLimit");
const QString TradingApi::BalancePath = QStringLiteral("money/GetWithdrawData");
const QString TradingApi::RechargePath = QStringLiteral("money/ReCharge");
const QString TradingApi::WithdrawPath = QStringLiteral("money/Withdraw");
const QString TradingApi::MergeBuyPath = QStringLiteral("/money/MergeBuyApi");
const QString TradingApi::BuyPath = QStringLiteral("fundInfo/userBuyFund");
const QString TradingApi::FundSharePath = QStringLiteral("fundinfo/checkFundShare");
const QString TradingApi::SalePath = QStringLiteral("fundInfo/redemptionFund");
const QString TradingApi::PayProgrammePath = QStringLiteral("programme/payProgrammeFund");
const QString TradingApi::RedeemOrderFundPath = QStringLiteral("userAssets/postRedemptionOrderFund");
const QString TradingApi::CancelPath = QStringLiteral("userAssets/cancel");

NetRequest TradingApi::bankLimit(const QString &money) {
    return {BankLimitPath, signedIn({{QStringLiteral("money"), money}})};
}

NetRequest TradingApi::balance() {
    return {BalancePath, signedIn()};
}

// The two cash account transfers name the password field pwd, while the order requests below call
// it password. The amount's field differs as well: reChargeMoney here, withdrawMoney for a
// withdrawal.
NetRequest TradingApi::recharge(const QString &money, const QString &password) {
    return change(RechargePath, signedIn({{QStringLiteral("reChargeMoney"), money}, {QStringLiteral("pwd"), password}}),
                  ChangeNotice::Money);
}

NetRequest TradingApi::withdraw(const QString &money, const QString &password) {
    return change(WithdrawPath, signedIn({{QStringLiteral("withdrawMoney"), money}, {QStringLiteral("pwd"), password}}),
                  ChangeNotice::Money);
}

// POST is named explicitly, yet this is a lookup: it skips change and so carries no notice.
NetRequest TradingApi::mergeBuy(const QString &fundCode) {
    return {MergeBuyPath, signedIn({{QStringLiteral("fundCode"), fundCode}}), QStringLiteral("POST")};
}

// Every value but Cash becomes 2, so a new PayType needs its own case here. ProgrammeApi encodes
// its pay type with this method too.
QString TradingApi::wire(PayType payType) {
    return payType == PayType::Cash ? QStringLiteral("1") : QStringLiteral("2");
}

NetRequest TradingApi::buy(const QString &fundCode, const QString &price, PayType payType, const QString &password) {
    return change(BuyPath,
                  signedIn({{QStringLiteral("fundCode"), fundCode},
                            {QStringLiteral("price"), price},
                            {QStringLiteral("payType"), wire(payType)},
                            {QStringLiteral("password"), password}}),
                  ChangeNotice::Money);
}

NetRequest TradingApi::fundShare(const QString &fundCode) {
    return {FundSharePath, signedIn({{QStringLiteral("fundCode"), fundCode}}), QStringLiteral("POST")};
}

NetRequest TradingApi::sale(const QString &fundCode, const QString &share, const QString &password) {
    return change(SalePath,
                  signedIn({{QStringLiteral("fundCode"), fundCode},
                            {QStringLiteral("share"), share},
                            {QStringLiteral("password"), password}}),
                  ChangeNotice::Money);
}

// With order 7, fund 000001 and Cash, the fields are orderId=7, payType=1 and fundCode=000001,
// plus the password. With an empty fund code the fundCode key is left out altogether, not sent
// blank.
NetRequest TradingApi::payProgramme(const QString &orderId, const QString &fundCode, PayType payType,
                                    const QString &password) {
    QVariantMap fields{{QStringLiteral("orderId"), orderId},
                       {QStringLiteral("payType"), wire(payType)},
                       {QStringLiteral("password"), password}};
    // Without a fund the server takes the whole unpaid order.
    if (!fundCode.isEmpty())
        fields.insert(QStringLiteral("fundCode"), fundCode);
    // The fields must be complete by this point, since signedIn receives the map as it stands.
    return change(PayProgrammePath, signedIn(fields), ChangeNotice::Money);
}

// Posts to the same path as redeemOrderFund. This form carries just the order and the password,
// with no fund or share to narrow the sale.
NetRequest TradingApi::redeemOrder(const QString &orderId, const QString &password) {
    return change(RedeemOrderFundPath,
                  signedIn({{QStringLiteral("orderId"), orderId}, {QStringLiteral("password"), password}}),
                  ChangeNotice::Money);
}

// Narrows the sale with three more fields: the fund, its entry within the order, and the share to
// sell. All four parameters are strings, so swapped arguments still compile.
NetRequest TradingApi::redeemOrderFund(const QString &orderId, const QString &fundCode, const QString &orderFundId,
                                       const QString &share) {
    return change(RedeemOrderFundPath,
                  signedIn({{QStringLiteral("orderId"), orderId},
                            {QStringLiteral("fundCode"), fundCode},
                            {QStringLiteral("orderFundId"), orderFundId},
                            {QStringLiteral("share"), share}}),
                  ChangeNotice::Money);
}

// The field is spelled third_part_order_id, unlike the camel-case names around it.
NetRequest TradingApi::cancel(const QString &amountType, const QString &thirdPartOrderId, const QString &password) {
    return change(CancelPath,
                  signedIn({{QStringLiteral("amountType"), amountType},
                            {QStringLiteral("third_part_order_id"), thirdPartOrderId},
                            {QStringLiteral("password"), password}}),
                  ChangeNotice::Money);
}

// The order id comes first here, so the arguments shared with the shorter overload each move one
// place along. All are strings, and the compiler won't catch a mix-up.
NetRequest TradingApi::cancel(const QString &orderId, const QString &amountType, const QString &thirdPartOrderId,
                              const QString &password) {
    // Reuses the shorter overload for the path, the common fields and the Money notice, so a
    // change there applies to both kinds of cancellation.
    NetRequest request = cancel(amountType, thirdPartOrderId, password);
    // Added to the finished request, after signedIn and change have run, so neither of them sees
    // orderId.
    request.params.insert(QStringLiteral("orderId"), orderId);
    return request;
}
