#pragma once

#include "core/api/ApiArea.h"

// The signed-in user's assets: cash, held funds, programme orders and their records. Every call is private.
class AssetsApi : public ApiArea {
public:
    static const QString RecordInfoPath;
    static const QString CashLogPath;
    static const QString CashAssetsPath;
    static const QString FundDetailPath;
    static const QString FundOrdersPath;
    static const QString FundAssetsPath;
    static const QString OrderFundDetailPath;
    static const QString TransactionDetailPath;
    static const QString OrdersPath;
    static const QString UserAssetsPath;
    static const QString ProfitPath;
    static const QString ProgrammeAssetsPath;
    static const QString CountDetailPath;
    static const QString AssetsDetailPath;
    static const QString UserProgrammePath;
    static const QString UpdateOrderPath;
    static const QString RedeemListPath;
    static const QString FractionPath;
    static const QString RiskLevelPath;

    static NetRequest recordInfo(const QString &recordId, const QString &createTime);
    // The cash account's lists: "1" money in, "2" money out, "3" income.
    enum class CashFlow { In, Out, Income };
    static QString wire(CashFlow flow);
    // A page of cash movements of one list.
    static NetRequest cashLog(int page, int pageSize, CashFlow flow);
    static NetRequest cashAssets();
    static NetRequest fundDetail(const QString &fundCode);
    static NetRequest fundOrders(const QString &fundCode, int page, int pageSize);
    static NetRequest fundAssets(int page, int pageSize);
    enum class OrderKind { Purchase, Sale };
    // "1" a purchase, "2" a sale.
    static QString wire(OrderKind kind);
    // An order's funds.
    static NetRequest orderFundDetail(const QString &orderId, OrderKind kind);
    static NetRequest transactionDetail(const QString &detailId, const QString &ttyId);
    enum class DealList { All, Confirming, Buys, Sales };
    // "-1" every deal, "0" those confirming, "1" buys, "2" sales.
    static QString wire(DealList list);
    static NetRequest orders(DealList list, int page, int pageSize);
    static NetRequest userAssets();
    static NetRequest profit();
    static NetRequest programmeAssets(int page, int pageSize);
    static NetRequest countDetail();
    static NetRequest assetsDetail(const QString &orderId);
    static NetRequest userProgramme(const QString &orderId);
    // The reminder settings of a programme order.
    // The answers of the risk questionnaire, kept with the user when someone is signed in.
    static NetRequest fraction(const QString &answerText);
    static NetRequest riskLevel();
    // What of a programme order can be sold.
    static NetRequest redeemList(const QString &orderId);
    static NetRequest updateOrder(const QString &orderId, const QString &isRemind, const QString &reduce,
                                  const QString &rise);
};
