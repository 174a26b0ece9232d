/*
 * Builds the requests for browsing programmes, buying them and copying another user's plan. The
 * list, a programme's page and its profit line go through cached; the level-based list, order
 * details and price checks are returned directly, without it. The two purchases go through change
 * with the Money notice, the same one TradingApi gives its orders. A request that names POST is
 * not thereby a change: the three that do so here are built without a notice.
 */
#include "core/api/ProgrammeApi.h"

const QString ProgrammeApi::UserProgrammePath = QStringLiteral("programme/getUserProgramme");
const QString ProgrammeApi::ProgrammeListPath = QStringLiteral("programme/getProgrammeList");
const QString ProgrammeApi::ProgrammePath = QStringLiteral("programme/getProgramme");
const QString ProgrammeApi::ProfitPath = QStringLiteral("/programme/programmeProfit");
const QString ProgrammeApi::OrderDetailPath = QStringLiteral("/programme/buyProgrammeDetail");
const QString ProgrammeApi::CheckMinPricePath = QStringLiteral("/programme/checkMinPrice");
const QString ProgrammeApi::BuyPath = QStringLiteral("/programme/userBuyProgramme");
const QString ProgrammeApi::OtherPlanPath = QStringLiteral("/account/buyOtherPlan");
const QString ProgrammeApi::GroupInfoPath = QStringLiteral("/userassets/BuyGroupInfo");
const QString ProgrammeApi::FundMinPricePath = QStringLiteral("/fundInfo/fundMinPrice");
const QString ProgrammeApi::BuyFundGroupPath = QStringLiteral("/fundinfo/buyFundGroup");

NetRequest ProgrammeApi::userProgramme(const QString &level, int page, int pageSize) {
    return {UserProgrammePath, paged(page, pageSize, {{QStringLiteral("level"), level}})};
}

NetRequest ProgrammeApi::programmeList(int page, int pageSize) {
    return cached(ProgrammeListPath, paged(page, pageSize));
}

NetRequest ProgrammeApi::programme(const QString &programmeId) {
    return cached(ProgrammePath, signedIn({{QStringLiteral("programmeId"), programmeId}}));
}

// The period is sent as text under dateParam, so period 2 becomes dateParam=2. The value is not
// checked against the range the header gives.
NetRequest ProgrammeApi::profit(const QString &programmeId, int period) {
    return cached(ProfitPath, {{QStringLiteral("dateParam"), QString::number(period)},
                               {QStringLiteral("programmeId"), programmeId}});
}

NetRequest ProgrammeApi::orderDetail(const QString &programmeOrderId) {
    return {OrderDetailPath, signedIn({{QStringLiteral("programmeOrderId"), programmeOrderId}})};
}

// Takes the programme alone and adds no signedIn fields, whereas fundMinPrice below uses signedIn
// and POST.
NetRequest ProgrammeApi::checkMinPrice(const QString &programmeId) {
    return {CheckMinPricePath, {{QStringLiteral("programmeId"), programmeId}}};
}

// The price is forwarded as the text it came in, with no conversion that could round it. No pay
// type or password goes with this purchase; buyFundGroup carries both.
NetRequest ProgrammeApi::buy(const QString &programmeId, const QString &buyPrice) {
    return change(BuyPath,
                  signedIn({{QStringLiteral("programmeId"), programmeId}, {QStringLiteral("buyPrice"), buyPrice}}),
                  ChangeNotice::Money);
}

NetRequest ProgrammeApi::otherPlan(const QString &tuserId) {
    return {OtherPlanPath, signedIn({{QStringLiteral("tuserId"), tuserId}}), QStringLiteral("POST")};
}

// Needs both ids: tuserId names the user and recordId the single change to show.
NetRequest ProgrammeApi::groupInfo(const QString &tuserId, const QString &recordId) {
    return {GroupInfoPath, signedIn({{QStringLiteral("tuserId"), tuserId}, {QStringLiteral("recordId"), recordId}}),
            QStringLiteral("POST")};
}

NetRequest ProgrammeApi::fundMinPrice(const QString &fundCode) {
    return {FundMinPricePath, signedIn({{QStringLiteral("fundCode"), fundCode}}), QStringLiteral("POST")};
}

// The user whose plan is bought goes out as vuserId, though the requests that read that plan call
// the field tuserId. The pay type is encoded by TradingApi::wire, so its codes stay the same for
// both areas.
NetRequest ProgrammeApi::buyFundGroup(const QString &vuserId, const QString &price, TradingApi::PayType payType,
                                      const QString &password) {
    return change(BuyFundGroupPath,
                  signedIn({{QStringLiteral("vuserId"), vuserId},
                            {QStringLiteral("price"), price},
                            {QStringLiteral("payType"), TradingApi::wire(payType)},
                            {QStringLiteral("password"), password}}),
                  ChangeNotice::Money);
}
