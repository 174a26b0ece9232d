#pragma once

#include "devserver/world/TradingCalendar.h"

#include <QList>
#include <QString>

namespace DevTrade {

// The partner's sale fee in ten-thousandths of the money.
constexpr qint64 SaleFee = 50;

// One fund of a programme's payment (its money) or sale (its hundredths of a share).
struct OrderFund {
    QString fundCode;
    qint64 cents = 0;
};

// One row of the books: a movement of money as it was asked for. What it came to follows from the trading calendar
// and the funds' net values.
struct Order {
    qint64 seq = 0;
    QString ttyId;
    QString detailId;
    QString fundCode;
    // "1" buy, "2" sale, "3" top-up, "4" withdraw.
    QString amountType;
    // Money; hundredths of a share for a sale.
    qint64 cents = 0;
    // "1" the cash account, "2" the bank card; empty for sales and transfers.
    QString payType;
    // Seconds since 1970.
    qint64 created = 0;
    // When it was cancelled; 0 while it stands.
    qint64 cancelled = 0;
    // Stopped at the bank.
    bool failed = false;
    QString failMessage;
    // A programme's payment or sale names the programme and its order, and lists its funds.
    QString programmeId;
    QString programmeName;
    QString orderId;
    QList<OrderFund> funds;
    // A follow-buy's fund orders name its record.
    QString followId;

    bool buying() const { return amountType == u"1"; }
    bool fundOrder() const { return programmeId.isEmpty() && (amountType == u"1" || amountType == u"2"); }
    bool programmeSale() const { return !programmeId.isEmpty() && amountType == u"2"; }
    bool paidFromCash() const { return payType == u"1"; }
    // When its steps happen.
    TradingCalendar::Timeline timeline() const;
    // How far the fund-sales partner has got by `now`: 1 accepted, 2 net value known, 3 shares or money confirmed,
    // 4 profit counted.
    int markingAt(qint64 now) const;
    // -2 failed, -1 cancelled, 0 confirming, 1 confirmed.
    int stateAt(qint64 now) const;
    // A fund order can be cancelled until its net value is known.
    bool cancellableAt(qint64 now) const;
};

} // namespace DevTrade
