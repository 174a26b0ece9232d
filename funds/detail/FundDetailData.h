#pragma once

#include "core/api/FundApi.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "funds/models/DetailEvalueInfo.h"
#include "funds/models/FundCowInfo.h"
#include "funds/models/FundMoneyType.h"
#include "funds/models/FundTypeInfo.h"
#include "funds/models/Funt_profitInfo.h"
#include "funds/models/MoneyFundInfo.h"
#include "funds/models/MoneyFundTypeInfo.h"
#include "funds/models/SevenRateInfo.h"

#include <QJsonObject>
#include <QStringList>

#include <array>

// What the fund page knows about its fund, filled by the replies of its requests; no widgets.
class FundDetailData {
public:
    // One of the four trend periods (one, three, six and twelve months).
    struct Period {
        QList<Funt_profitInfo> profits; // ordinary funds
        QList<MoneyFundInfo> yields;    // money funds
        QString hsChangeProfit, tlChangeProfit, ljChangeProfit;
    };

    explicit FundDetailData(const DepositionPlan_FundInfo &fundInfo);

    FundMoneyType::Kind kind() const { return FundMoneyType::kindOf(fundInfo.fund_money_type); }
    // A bond fund's trend charts draw two lines, not three.
    bool isBondFund() const { return fundInfo.fund_type == FundApi::wire(FundApi::FundType::Bond); }

    // A fact both headers carry (ORBELUNE_FUND_HEADER_FACTS), read by its name from the model of the fund's kind:
    // header([](const auto &info) { return info.ta_name; }). No copy stands between the reply and the page.
    template <class Read> auto header(Read read) const {
        return FundMoneyType::isMoneyFund(fundInfo.fund_money_type) ? read(moneyFundTypeInfo) : read(fundTypeInfo);
    }
    void setAttention(const QString &attention);
    // A period's list is fetched once; an empty one is asked for again.
    bool hasPeriod(int page) const;

    // Each returns the page of the period filled, or -1 when the reply names no period the page shows.
    int applyHisData(const QJsonObject &result);
    int applySevenHisInfo(const QJsonObject &result);
    void applyFundInfo(const QJsonObject &result);
    void applyMoneyFundInfo(const QJsonObject &result);
    void applyEstimate(const QJsonObject &result);

    DepositionPlan_FundInfo fundInfo;
    QString fundType;
    FundTypeInfo fundTypeInfo;
    MoneyFundTypeInfo moneyFundTypeInfo;
    SevenRateInfo sevenRateInfo;
    std::array<Period, 4> periods;
    QList<FundCowInfo> fundCowInfoArray;
    bool isLoadeMoreBtnSelected = false;
    QString currentValue, currentRate, date;
    QList<DetailEvalueInfo> netValueArray;

private:
    static int pageOfReply(const QJsonObject &result);
    // The steps both header replies share: tags and market phases.
    QStringList tagsOf(const QJsonObject &result);
};
