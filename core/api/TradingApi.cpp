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

NetRequest TradingApi::recharge(const QString &money, const QString &password) {
    return {RechargePath, signedIn({{QStringLiteral("reChargeMoney"), money}, {QStringLiteral("pwd"), password}}),
            QStringLiteral("POST")};
}

NetRequest TradingApi::withdraw(const QString &money, const QString &password) {
    return {WithdrawPath, signedIn({{QStringLiteral("withdrawMoney"), money}, {QStringLiteral("pwd"), password}}),
            QStringLiteral("POST")};
}

NetRequest TradingApi::mergeBuy(const QString &fundCode) {
    return {MergeBuyPath, signedIn({{QStringLiteral("fundCode"), fundCode}}), QStringLiteral("POST")};
}

NetRequest TradingApi::buy(const QString &fundCode, const QString &price, const QString &payType,
                           const QString &password) {
    return {BuyPath,
            signedIn({{QStringLiteral("fundCode"), fundCode},
                      {QStringLiteral("price"), price},
                      {QStringLiteral("payType"), payType},
                      {QStringLiteral("password"), password}}),
            QStringLiteral("POST")};
}

NetRequest TradingApi::fundShare(const QString &fundCode) {
    return {FundSharePath, signedIn({{QStringLiteral("fundCode"), fundCode}}), QStringLiteral("POST")};
}

NetRequest TradingApi::sale(const QString &fundCode, const QString &share, const QString &password) {
    return {SalePath,
            signedIn({{QStringLiteral("fundCode"), fundCode},
                      {QStringLiteral("share"), share},
                      {QStringLiteral("password"), password}}),
            QStringLiteral("POST")};
}

NetRequest TradingApi::payProgramme(const QString &orderId, const QString &fundCode, const QString &payType,
                                    const QString &password) {
    QVariantMap fields{{QStringLiteral("orderId"), orderId},
                       {QStringLiteral("payType"), payType},
                       {QStringLiteral("password"), password}};
    // Without a fund the server takes the whole unpaid order.
    if (!fundCode.isEmpty())
        fields.insert(QStringLiteral("fundCode"), fundCode);
    return {PayProgrammePath, signedIn(fields), QStringLiteral("POST")};
}

NetRequest TradingApi::redeemOrder(const QString &orderId, const QString &password) {
    return {RedeemOrderFundPath,
            signedIn({{QStringLiteral("orderId"), orderId}, {QStringLiteral("password"), password}}),
            QStringLiteral("POST")};
}

NetRequest TradingApi::redeemOrderFund(const QString &orderId, const QString &fundCode, const QString &orderFundId,
                                       const QString &share) {
    return {RedeemOrderFundPath,
            signedIn({{QStringLiteral("orderId"), orderId},
                      {QStringLiteral("fundCode"), fundCode},
                      {QStringLiteral("orderFundId"), orderFundId},
                      {QStringLiteral("share"), share}}),
            QStringLiteral("POST")};
}

NetRequest TradingApi::cancel(const QString &amountType, const QString &thirdPartOrderId, const QString &password) {
    return {CancelPath,
            signedIn({{QStringLiteral("amountType"), amountType},
                      {QStringLiteral("third_part_order_id"), thirdPartOrderId},
                      {QStringLiteral("password"), password}}),
            QStringLiteral("POST")};
}

NetRequest TradingApi::cancel(const QString &orderId, const QString &amountType, const QString &thirdPartOrderId,
                              const QString &password) {
    NetRequest request = cancel(amountType, thirdPartOrderId, password);
    request.params.insert(QStringLiteral("orderId"), orderId);
    return request;
}
