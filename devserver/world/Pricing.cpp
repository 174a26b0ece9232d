/*
 * Works in scaled integers, multiplying before it divides so that no fraction is lost on the way;
 * income alone goes through a double. Rounding adds half the divisor first, while a cut is the
 * integer division itself.
 */
#include "devserver/world/Pricing.h"

#include "devserver/world/FundPrices.h"

#include <cmath>

Pricing::Bought Pricing::buy(const QString &code, qint64 cents, NetValue net, bool withFee) const {
    const qint64 charged = withFee ? fee(cents, m_prices.buyFee(code)) : 0;
    return {charged, shares(cents - charged, net)};
}

Pricing::Sold Pricing::sale(const QString &code, const QList<Lot> &lots, NetValue net, const QDate &tradeDay) const {
    qint64 held = 0;
    // Hundredths of a share times ten-thousandths of the money: at a net value in ten-thousandths, a fee in hundred
    // millionths of a cent.
    qint64 charged = 0;
    for (const Lot &lot : lots) {
        held += lot.shares;
        charged += lot.shares * m_prices.saleRate(code, int(lot.confirmed.daysTo(tradeDay))).m_tenThousandths;
    }
    // 10000 hundredths of a share at a rate of 50 and a net value of 1.2345 fetch 12345 cents,
    // with a fee of 62.
    return {worth(held, net), (charged * net.m_tenThousandths + 50000000) / 100000000};
}

qint64 Pricing::shares(qint64 cents, NetValue net) {
    return cents * 10000 / net.m_tenThousandths;
}

qint64 Pricing::worth(qint64 shares, NetValue net) {
    const qint64 tenThousandths = shares * net.m_tenThousandths;
    // Division cuts toward zero, so a negative value is rounded without its sign: -37035 gives -4,
    // where adding 5000 to it would give -3.
    return tenThousandths < 0 ? -((-tenThousandths + 5000) / 10000) : (tenThousandths + 5000) / 10000;
}

qint64 Pricing::fee(qint64 cents, FeeRate rate) {
    return (cents * rate.m_tenThousandths + 5000) / 10000;
}

qint64 Pricing::income(qint64 amount, double perTenThousand) {
    return std::llround(double(amount) * perTenThousand / 10000.0);
}

qint64 Pricing::cutWorth(qint64 shares, NetValue net) {
    return shares * net.m_tenThousandths / 10000;
}

qint64 Pricing::moved(qint64 shares, NetValue from, NetValue to) {
    // Cut once, on the difference: one hundredth of a share going from 0.9999 to 1.0001 gives 0,
    // though its two cutWorth values differ by 1.
    return shares * (to.m_tenThousandths - from.m_tenThousandths) / 10000;
}
