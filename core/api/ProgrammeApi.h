#pragma once

#include "core/api/ApiArea.h"
#include "core/api/TradingApi.h"

// Programmes: the lists, a programme's page and profit, buying one, and following another user's plan.
class ProgrammeApi : public ApiArea {
public:
    static const QString UserProgrammePath;
    static const QString ProgrammeListPath;
    static const QString ProgrammePath;
    static const QString ProfitPath;
    static const QString OrderDetailPath;
    static const QString CheckMinPricePath;
    static const QString BuyPath;
    static const QString OtherPlanPath;
    static const QString GroupInfoPath;
    static const QString FundMinPricePath;
    static const QString BuyFundGroupPath;

    // The programmes recommended for a risk level.
    static NetRequest userProgramme(const QString &level, int page, int pageSize);
    static NetRequest programmeList(int page, int pageSize);
    static NetRequest programme(const QString &programmeId);
    // The profit line over one period (1 to 4).
    static NetRequest profit(const QString &programmeId, int period);
    static NetRequest orderDetail(const QString &programmeOrderId);
    static NetRequest checkMinPrice(const QString &programmeId);
    static NetRequest buy(const QString &programmeId, const QString &buyPrice);
    // Another user's plan, to follow.
    static NetRequest otherPlan(const QString &tuserId);
    // One change another user made to the plan.
    static NetRequest groupInfo(const QString &tuserId, const QString &recordId);
    static NetRequest fundMinPrice(const QString &fundCode);
    // Buys what another user's plan holds.
    static NetRequest buyFundGroup(const QString &vuserId, const QString &price, TradingApi::PayType payType,
                                   const QString &password);
};
