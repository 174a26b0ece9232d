#include "core/api/FundApi.h"

const QString FundApi::FundInfoPath = QStringLiteral("/fund/getFundInfo");
const QString FundApi::MoneyFundInfoPath = QStringLiteral("/fund/GetMoneyFundInfo");
const QString FundApi::HisDataPath = QStringLiteral("/fund/GetHisData");
const QString FundApi::SevenHisInfoPath = QStringLiteral("/fund/GetSevenHisInfo");
const QString FundApi::EstimatePath = QStringLiteral("/fund/getValue");
const QString FundApi::ManagersPath = QStringLiteral("/fund/GetManagerList");
const QString FundApi::PortfolioPath = QStringLiteral("/fund/GetPortfolio");
const QString FundApi::BasicPath = QStringLiteral("/fund/GetFundBasic");
const QString FundApi::HisNetPath = QStringLiteral("/fund/GetHisNet");
const QString FundApi::ListPagePath = QStringLiteral("/fundInfo/index");
const QString FundApi::FilterPath = QStringLiteral("/fund/FundFilter");
const QString FundApi::FundListPath = QStringLiteral("/fundInfo/fundList");
const QString FundApi::TagsPath = QStringLiteral("/fund/gettags");

NetRequest FundApi::fundInfo(const QString &fundCode) {
    return {FundInfoPath, signedIn({{QStringLiteral("fCode"), fundCode}})};
}

NetRequest FundApi::moneyFundInfo(const QString &fundCode) {
    return {MoneyFundInfoPath, signedIn({{QStringLiteral("fCode"), fundCode}})};
}

NetRequest FundApi::hisData(const QString &fundCode, int months) {
    return {HisDataPath,
            signedIn({{QStringLiteral("fCode"), fundCode}, {QStringLiteral("changeDate"), QString::number(months)}})};
}

NetRequest FundApi::sevenHisInfo(const QString &fundCode, int months) {
    return {SevenHisInfoPath,
            signedIn({{QStringLiteral("fCode"), fundCode}, {QStringLiteral("changeDate"), QString::number(months)}})};
}

NetRequest FundApi::estimate(const QString &fundCode) {
    return {EstimatePath, {{QStringLiteral("fundCode"), fundCode}}};
}

NetRequest FundApi::managers(const QString &fundCode) {
    return {ManagersPath, {{QStringLiteral("fCode"), fundCode}}};
}

NetRequest FundApi::portfolio(const QString &fundCode, const QString &fundMoneyType) {
    return {PortfolioPath, {{QStringLiteral("fCode"), fundCode}, {QStringLiteral("fCodeType"), fundMoneyType}}};
}

NetRequest FundApi::basic(const QString &fundCode) {
    return {BasicPath, {{QStringLiteral("fCode"), fundCode}}};
}

NetRequest FundApi::hisNet(const QString &fundCode, int page, int pageSize) {
    return {HisNetPath,
            {{QStringLiteral("fCode"), fundCode},
             {QStringLiteral("pageNum"), QString::number(pageSize)},
             {QStringLiteral("Page"), QString::number(page)}}};
}

NetRequest FundApi::listPage(const QString &fundType, int page, int pageSize) {
    return {ListPagePath, paged(page, pageSize, {{QStringLiteral("fundType"), fundType}})};
}

NetRequest FundApi::filter(const QVariantMap &filters, int page, int pageSize) {
    return {FilterPath, paged(page, pageSize, filters)};
}

NetRequest FundApi::fundList(int page, int pageSize) {
    return {FundListPath, paged(page, pageSize)};
}

NetRequest FundApi::tags() {
    return {TagsPath, {}};
}
