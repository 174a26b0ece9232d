#pragma once

#include "core/api/ApiArea.h"

// Money and orders: the cash account's top-ups and withdrawals, the card's limits, fund purchases and sales, and
// the payments, sales and cancellations of orders. Every call is private.
class TradingApi : public ApiArea {
public:
    // What an order pays with: "1" the cash account, "2" the bound card.
    enum class PayType { Cash, Card };
    static QString wire(PayType payType);

    static const QString BankLimitPath;
    static const QString BalancePath;
    static const QString RechargePath;
    static const QString WithdrawPath;
    static const QString MergeBuyPath;
    static const QString BuyPath;
    static const QString FundSharePath;
    static const QString SalePath;
    static const QString PayProgrammePath;
    static const QString RedeemOrderFundPath;
    static const QString CancelPath;

    // Whether the bound card can pay `money` now.
    static NetRequest bankLimit(const QString &money);
    // The cash account's balance and what may be withdrawn.
    static NetRequest balance();
    static NetRequest recharge(const QString &money, const QString &password);
    static NetRequest withdraw(const QString &money, const QString &password);
    // What a purchase of the fund needs to know: the minimum, the balance and the card.
    static NetRequest mergeBuy(const QString &fundCode);
    static NetRequest buy(const QString &fundCode, const QString &price, PayType payType, const QString &password);
    static NetRequest fundShare(const QString &fundCode);
    static NetRequest sale(const QString &fundCode, const QString &share, const QString &password);
    // Pays a programme order, or only one of its funds when `fundCode` is given.
    static NetRequest payProgramme(const QString &orderId, const QString &fundCode, PayType payType,
                                   const QString &password);
    // Sells what a programme order holds.
    static NetRequest redeemOrder(const QString &orderId, const QString &password);
    // Sells one fund of a programme order.
    static NetRequest redeemOrderFund(const QString &orderId, const QString &fundCode, const QString &orderFundId,
                                      const QString &share);
    // Cancels a fund order.
    static NetRequest cancel(const QString &amountType, const QString &thirdPartOrderId, const QString &password);
    // Cancels a programme order's fund order.
    static NetRequest cancel(const QString &orderId, const QString &amountType, const QString &thirdPartOrderId,
                             const QString &password);
};
