/*
 * Builds the requests for the simulated account. Reads are returned directly, without cached, and
 * the two trades go through change with the Simulated notice, which keeps them apart from the
 * Money notice of real orders. Reads that take a userId use viewerAuth; the others use signedIn.
 */
#include "core/api/SimulationApi.h"

const QString SimulationApi::IndexPath = QStringLiteral("simulation/index");
const QString SimulationApi::RecordListPath = QStringLiteral("simulation/recordList");
const QString SimulationApi::RecordListHerPath = QStringLiteral("/simulation/recordListHer");
const QString SimulationApi::UserFundPath = QStringLiteral("simulation/userFund");
const QString SimulationApi::MinPricePath = QStringLiteral("simulation/simulationMinPrice");
const QString SimulationApi::BuyPath = QStringLiteral("simulation/userBuyFund");
const QString SimulationApi::SalePath = QStringLiteral("simulation/redemptionFund");

NetRequest SimulationApi::index() {
    return {IndexPath, signedIn()};
}

// Shares the path of the overload above; the userId field and viewerAuth are what set the two
// requests apart.
NetRequest SimulationApi::index(const QString &userId) {
    return {IndexPath, viewerAuth({{QStringLiteral("userId"), userId}})};
}

NetRequest SimulationApi::recordList(const QString &userId, int page, int pageSize) {
    return {RecordListPath, viewerAuth(paged(page, pageSize, {{QStringLiteral("userId"), userId}})),
            QStringLiteral("POST")};
}

// Uses the same path as recordList, but the user goes out as mzUserId and no method is named,
// where recordList sends userId by POST. The two are not interchangeable.
NetRequest SimulationApi::otherRecordList(const QString &userId, int page, int pageSize) {
    return {RecordListPath, viewerAuth(paged(page, pageSize, {{QStringLiteral("mzUserId"), userId}}))};
}

// Has a path of its own and a third name for the user field, tuserId.
NetRequest SimulationApi::recordListHer(const QString &tuserId, int page, int pageSize) {
    return {RecordListHerPath, signedIn(paged(page, pageSize, {{QStringLiteral("tuserId"), tuserId}}))};
}

NetRequest SimulationApi::userFund(const QString &fundCode) {
    return {UserFundPath, signedIn({{QStringLiteral("fundCode"), fundCode}})};
}

NetRequest SimulationApi::minPrice(const QString &fundCode) {
    return {MinPricePath, signedIn({{QStringLiteral("fundCode"), fundCode}}), QStringLiteral("POST")};
}

NetRequest SimulationApi::buy(const QString &fundCode, const QString &price) {
    return change(BuyPath, signedIn({{QStringLiteral("fundCode"), fundCode}, {QStringLiteral("price"), price}}),
                  ChangeNotice::Simulated);
}

// A sale is measured in share, a purchase in price, both passed on as text. Neither simulated
// trade takes a password.
NetRequest SimulationApi::sale(const QString &fundCode, const QString &share) {
    return change(SalePath, signedIn({{QStringLiteral("fundCode"), fundCode}, {QStringLiteral("share"), share}}),
                  ChangeNotice::Simulated);
}
