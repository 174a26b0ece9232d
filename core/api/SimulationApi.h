#pragma once

#include "core/api/ApiArea.h"

// The simulated account: its figures, holdings and records, and the simulated trades.
class SimulationApi : public ApiArea {
public:
    static const QString IndexPath;
    static const QString RecordListPath;
    static const QString RecordListHerPath;
    static const QString UserFundPath;
    static const QString MinPricePath;
    static const QString BuyPath;
    static const QString SalePath;

    // The signed-in user's account.
    static NetRequest index();
    // Another user's account, seen by the signed-in viewer.
    static NetRequest index(const QString &userId);
    static NetRequest recordList(const QString &userId, int page, int pageSize);
    static NetRequest otherRecordList(const QString &userId, int page, int pageSize);
    // The changes another user made to the holdings.
    static NetRequest recordListHer(const QString &tuserId, int page, int pageSize);
    static NetRequest userFund(const QString &fundCode);
    static NetRequest minPrice(const QString &fundCode);
    static NetRequest buy(const QString &fundCode, const QString &price);
    static NetRequest sale(const QString &fundCode, const QString &share);
};
