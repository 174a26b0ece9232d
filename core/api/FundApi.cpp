/*
 * Builds the requests that read fund data, each method packing its arguments into named text
 * fields and returning a NetRequest for the caller to run. Every request goes through cached, so
 * none takes the change route that the buying areas use. The first four methods wrap their fields
 * in signedIn beforehand; the rest pass them without it. The lists take their paging fields from
 * paged, and wire supplies the type code for one of them.
 */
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
    return cached(FundInfoPath, signedIn({{QStringLiteral("fCode"), fundCode}}));
}

NetRequest FundApi::moneyFundInfo(const QString &fundCode) {
    return cached(MoneyFundInfoPath, signedIn({{QStringLiteral("fCode"), fundCode}}));
}

// The month count goes out as decimal text under changeDate: code 000001 over 6 months gives
// fCode=000001 and changeDate=6. The code stays a string throughout, which keeps its leading
// zeros. No range is checked here.
NetRequest FundApi::hisData(const QString &fundCode, int months) {
    return cached(HisDataPath, signedIn({{QStringLiteral("fCode"), fundCode},
                                         {QStringLiteral("changeDate"), QString::number(months)}}));
}

NetRequest FundApi::sevenHisInfo(const QString &fundCode, int months) {
    return cached(SevenHisInfoPath, signedIn({{QStringLiteral("fCode"), fundCode},
                                              {QStringLiteral("changeDate"), QString::number(months)}}));
}

// This endpoint's field is fundCode, where the other single-fund requests here use fCode, so the
// field maps can't be shared.
NetRequest FundApi::estimate(const QString &fundCode) {
    return cached(EstimatePath, {{QStringLiteral("fundCode"), fundCode}});
}

NetRequest FundApi::managers(const QString &fundCode) {
    return cached(ManagersPath, {{QStringLiteral("fCode"), fundCode}});
}

NetRequest FundApi::portfolio(const QString &fundCode, const QString &fundMoneyType) {
    return cached(PortfolioPath, {{QStringLiteral("fCode"), fundCode}, {QStringLiteral("fCodeType"), fundMoneyType}});
}

NetRequest FundApi::basic(const QString &fundCode) {
    return cached(BasicPath, {{QStringLiteral("fCode"), fundCode}});
}

// Names its own paging fields instead of calling paged. The page size travels as pageNum and the
// page number as Page: page 3 with 20 rows sends pageNum=20 and Page=3.
NetRequest FundApi::hisNet(const QString &fundCode, int page, int pageSize) {
    return cached(HisNetPath, {{QStringLiteral("fCode"), fundCode},
                               {QStringLiteral("pageNum"), QString::number(pageSize)},
                               {QStringLiteral("Page"), QString::number(page)}});
}

QString FundApi::wire(FundType type) {
    switch (type) {
    case FundType::All:
        return QString();
    case FundType::Stock:
        return QStringLiteral("10100");
    case FundType::Mixed:
        return QStringLiteral("10200");
    case FundType::Bond:
        return QStringLiteral("10300");
    case FundType::Money:
        return QStringLiteral("10400");
    case FundType::Commodity:
        return QStringLiteral("10500");
    case FundType::Qdii:
        // Leaves the switch for the final return, which gives every path a value. A value outside
        // the enum would also end up as 10600.
        break;
    }
    return QStringLiteral("10600");
}

NetRequest FundApi::listPage(FundType type, int page, int pageSize) {
    return cached(ListPagePath, paged(page, pageSize, {{QStringLiteral("fundType"), wire(type)}}));
}

// The caller's map goes to paged as it is, so its keys must already be the field names the
// endpoint takes.
NetRequest FundApi::filter(const QVariantMap &filters, int page, int pageSize) {
    return cached(FilterPath, paged(page, pageSize, filters));
}

NetRequest FundApi::fundList(int page, int pageSize) {
    return cached(FundListPath, paged(page, pageSize));
}

NetRequest FundApi::tags() {
    return cached(TagsPath, {});
}
