#pragma once

#include "core/api/ApiArea.h"

// Funds: a fund's page, figures and history, its managers and holdings, and the fund lists.
class FundApi : public ApiArea {
public:
    static const QString FundInfoPath;
    static const QString MoneyFundInfoPath;
    static const QString HisDataPath;
    static const QString SevenHisInfoPath;
    static const QString EstimatePath;
    static const QString ManagersPath;
    static const QString PortfolioPath;
    static const QString BasicPath;
    static const QString HisNetPath;
    static const QString ListPagePath;
    static const QString FilterPath;
    static const QString FundListPath;
    static const QString TagsPath;

    // A fund's page as the signed-in user sees it (whether it is watched), for funds and money funds.
    static NetRequest fundInfo(const QString &fundCode);
    static NetRequest moneyFundInfo(const QString &fundCode);
    // The net value line, and a money fund's seven-day yield line, over `months`.
    static NetRequest hisData(const QString &fundCode, int months);
    static NetRequest sevenHisInfo(const QString &fundCode, int months);
    // Today's estimated net value.
    static NetRequest estimate(const QString &fundCode);
    static NetRequest managers(const QString &fundCode);
    static NetRequest portfolio(const QString &fundCode, const QString &fundMoneyType);
    static NetRequest basic(const QString &fundCode);
    static NetRequest hisNet(const QString &fundCode, int page, int pageSize);
    // The fund types the list pages by: "" every type but money funds, "10100" stock, "10200" mixed, "10300" bond,
    // "10400" money, "10500" commodity, "10600" QDII funds.
    enum class FundType { All, Stock, Mixed, Bond, Money, Commodity, Qdii };
    static QString wire(FundType type);
    // A page of all funds in an order, or of the funds the filter's choices pass when `filters` holds some.
    static NetRequest listPage(FundType type, int page, int pageSize);
    static NetRequest filter(const QVariantMap &filters, int page, int pageSize);
    static NetRequest fundList(int page, int pageSize);
    static NetRequest tags();
};
