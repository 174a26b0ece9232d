/*
 * Splits an amount in whole cents over funds by holding rate. The arithmetic is in parts(), whose
 * results match the funds index by index; apply() and cashCharged() both build on it, so the
 * amounts shown and the amount charged agree.
 */
#include "programmes/follow/FollowBuySplit.h"

#include "trading/TradeAmount.h"

namespace {
// A holding rate in hundredths of a percent: "33.33" is 3333.
qint64 basisPoints(const QString &rate) {
    return TradeAmount::centsOf(rate);
}
} // namespace

QList<qint64> FollowBuySplit::parts(const QList<BuyProFundModel> &funds, qint64 total) {
    QList<qint64> result;
    // An empty list has to leave here, because the remainder below is added to an existing
    // element.
    if (funds.isEmpty())
        return result;
    qint64 given = 0;
    qsizetype largest = 0;
    for (qsizetype i = 0; i < funds.size(); ++i) {
        // A negative rate counts as zero, so it cannot produce a negative share.
        const qint64 rate = qMax<qint64>(0, basisPoints(funds.at(i).hold_rate));
        // Split so that no product leaves 64 bits.
        const qint64 part = (total / 10000) * rate + (total % 10000) * rate / 10000;
        result.append(part);
        given += part;
        // The strict comparison leaves a tie with the earlier fund.
        if (rate > basisPoints(funds.at(largest).hold_rate))
            largest = i;
    }
    // For example, 10001 cents at 33.33, 33.33 and 33.34 percent give 3333, 3333 and 3334,
    // together 10000; the cent left over goes to the third, which ends at 3335. If the rates
    // exceed 100 percent in total, the difference is negative and comes off the largest.
    result[largest] += total - given;
    return result;
}

void FollowBuySplit::apply(QList<BuyProFundModel> &funds, qint64 total) {
    const QList<qint64> split = parts(funds, total);
    for (qsizetype i = 0; i < funds.size(); ++i)
        funds[i].amount = TradeAmount::text(split.at(i));
}

qint64 FollowBuySplit::cashCharged(const QList<BuyProFundModel> &funds, qint64 total) {
    const QList<qint64> split = parts(funds, total);
    qint64 charged = total;
    for (qsizetype i = 0; i < funds.size(); ++i) {
        // With a total of 100000 cents and a cash part of 20000, 80000 remain to be charged;
        // without a cash fund the whole total does.
        if (funds.at(i).fund_code == QLatin1String(CashFundCode))
            charged -= split.at(i);
    }
    return charged;
}
