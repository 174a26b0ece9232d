/*
 * Builds the requests for the user's holdings, cash movements, orders and risk questionnaire;
 * nothing is sent here, the caller gets a NetRequest by value. Reads are plain {path, params}
 * pairs, while the two writes, fraction and updateOrder, go through change() and so are POSTs sent
 * once. Parameters are nested from the inside out: a call's own fields, then paging where the list
 * has pages, then the signed-in pair. Enum arguments pass through the wire() overloads, which hold
 * the texts used for the "type" field.
 */
#include "core/api/AssetsApi.h"

const QString AssetsApi::RecordInfoPath = QStringLiteral("userassets/recordInfo");
const QString AssetsApi::CashLogPath = QStringLiteral("/userassets/GetBbLog");
const QString AssetsApi::CashAssetsPath = QStringLiteral("/userassets/GetBbAssets");
const QString AssetsApi::FundDetailPath = QStringLiteral("userassets/fundDetail");
// Differs from OrdersPath only in the leading slash and the letter case. The calls are told apart
// by their fields: fundOrders sends "fundCode", orders sends "type".
const QString AssetsApi::FundOrdersPath = QStringLiteral("/userAssets/GetBuyOrderFund");
const QString AssetsApi::FundAssetsPath = QStringLiteral("/userassets/getFundAssets");
const QString AssetsApi::OrderFundDetailPath = QStringLiteral("userAssets/buyOrderFundDetail");
const QString AssetsApi::TransactionDetailPath = QStringLiteral("userassets/transactionDetail");
const QString AssetsApi::OrdersPath = QStringLiteral("userAssets/getBuyOrderFund");
const QString AssetsApi::UserAssetsPath = QStringLiteral("userAssets/getUserAssets");
const QString AssetsApi::ProfitPath = QStringLiteral("userAssets/getUserAssetsProfit");
const QString AssetsApi::ProgrammeAssetsPath = QStringLiteral("/userassets/getProAssets");
const QString AssetsApi::CountDetailPath = QStringLiteral("userAssets/getUserAssetsCountDetail");
const QString AssetsApi::AssetsDetailPath = QStringLiteral("userAssets/getUserAssetsDetail");
const QString AssetsApi::UserProgrammePath = QStringLiteral("userAssets/findUserProgramme");
const QString AssetsApi::UpdateOrderPath = QStringLiteral("userAssets/updateOrder");
const QString AssetsApi::RedeemListPath = QStringLiteral("userAssets/redemptionOrderFundList");
const QString AssetsApi::FractionPath = QStringLiteral("userassets/fraction");
const QString AssetsApi::RiskLevelPath = QStringLiteral("userassets/getRiskLevel");

NetRequest AssetsApi::recordInfo(const QString &recordId, const QString &createTime) {
    return {RecordInfoPath,
            signedIn({{QStringLiteral("recordId"), recordId}, {QStringLiteral("createTime"), createTime}})};
}

// Income leaves the switch by break so that the last return serves it and no path ends without a
// value. An enumerator added without its own case would also go out as "3".
QString AssetsApi::wire(CashFlow flow) {
    switch (flow) {
    case CashFlow::In:
        return QStringLiteral("1");
    case CashFlow::Out:
        return QStringLiteral("2");
    case CashFlow::Income:
        break;
    }
    return QStringLiteral("3");
}

// For example, cashLog(2, 20, CashFlow::Out) sends page "2", pageSize "20" and type "2", together
// with userId and userAuthStr. Numbers travel as text.
NetRequest AssetsApi::cashLog(int page, int pageSize, CashFlow flow) {
    return {CashLogPath, signedIn(paged(page, pageSize, {{QStringLiteral("type"), wire(flow)}}))};
}

NetRequest AssetsApi::cashAssets() {
    return {CashAssetsPath, signedIn()};
}

NetRequest AssetsApi::fundDetail(const QString &fundCode) {
    return {FundDetailPath, signedIn({{QStringLiteral("fundCode"), fundCode}})};
}

NetRequest AssetsApi::fundOrders(const QString &fundCode, int page, int pageSize) {
    return {FundOrdersPath, signedIn(paged(page, pageSize, {{QStringLiteral("fundCode"), fundCode}}))};
}

NetRequest AssetsApi::fundAssets(int page, int pageSize) {
    return {FundAssetsPath, signedIn(paged(page, pageSize))};
}

QString AssetsApi::wire(OrderKind kind) {
    return kind == OrderKind::Sale ? QStringLiteral("2") : QStringLiteral("1");
}

NetRequest AssetsApi::orderFundDetail(const QString &orderId, OrderKind kind) {
    return {OrderFundDetailPath,
            signedIn({{QStringLiteral("orderId"), orderId}, {QStringLiteral("type"), wire(kind)}})};
}

NetRequest AssetsApi::transactionDetail(const QString &detailId, const QString &ttyId) {
    return {TransactionDetailPath,
            signedIn({{QStringLiteral("detailId"), detailId}, {QStringLiteral("ttyId"), ttyId}})};
}

// These texts share the "type" key with the other overloads but not their meaning: "2" is a sale
// here and money out in cashLog. The overload is picked by the enum's type, so keep the arguments
// typed.
QString AssetsApi::wire(DealList list) {
    switch (list) {
    case DealList::All:
        return QStringLiteral("-1");
    case DealList::Confirming:
        return QStringLiteral("0");
    case DealList::Buys:
        return QStringLiteral("1");
    case DealList::Sales:
        break;
    }
    return QStringLiteral("2");
}

NetRequest AssetsApi::orders(DealList list, int page, int pageSize) {
    return {OrdersPath, signedIn(paged(page, pageSize, {{QStringLiteral("type"), wire(list)}}))};
}

NetRequest AssetsApi::userAssets() {
    return {UserAssetsPath, signedIn()};
}

NetRequest AssetsApi::profit() {
    return {ProfitPath, signedIn()};
}

NetRequest AssetsApi::programmeAssets(int page, int pageSize) {
    return {ProgrammeAssetsPath, signedIn(paged(page, pageSize))};
}

NetRequest AssetsApi::countDetail() {
    return {CountDetailPath, signedIn()};
}

NetRequest AssetsApi::assetsDetail(const QString &orderId) {
    return {AssetsDetailPath, signedIn({{QStringLiteral("orderId"), orderId}})};
}

NetRequest AssetsApi::userProgramme(const QString &orderId) {
    return {UserProgrammePath, signedIn({{QStringLiteral("orderId"), orderId}})};
}

// Works with or without a session: when the user id is empty only "answerText" is sent. The
// Profile notice is attached in both cases.
NetRequest AssetsApi::fraction(const QString &answerText) {
    return change(FractionPath, signedInIfAny({{QStringLiteral("answerText"), answerText}}), ChangeNotice::Profile);
}

// With nobody signed in the parameter map is empty, so the request holds the path alone.
NetRequest AssetsApi::riskLevel() {
    return {RiskLevelPath, signedInIfAny()};
}

NetRequest AssetsApi::redeemList(const QString &orderId) {
    return {RedeemListPath, signedIn({{QStringLiteral("orderId"), orderId}})};
}

// The three settings go out exactly as given, with no conversion here, so the caller must format
// them. Money is the kind announced on success, which reaches the screens that show orders and
// assets only if they listen for it.
NetRequest AssetsApi::updateOrder(const QString &orderId, const QString &isRemind, const QString &reduce,
                                  const QString &rise) {
    return change(UpdateOrderPath,
                  signedIn({{QStringLiteral("orderId"), orderId},
                            {QStringLiteral("isRemind"), isRemind},
                            {QStringLiteral("reduce"), reduce},
                            {QStringLiteral("rise"), rise}}),
                  ChangeNotice::Money);
}
