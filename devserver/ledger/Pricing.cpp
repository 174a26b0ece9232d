#include "devserver/ledger/Pricing.h"

#include "devserver/money/DevMoney.h"
#include "devserver/world/FundPrices.h"

namespace DevTrade {

Pricing::Bought Pricing::buy(const QString &code, qint64 cents, qint64 net, bool withFee) const {
    const qint64 fee = withFee ? m_prices.buyFeeOf(code, cents) : 0;
    return {fee, (cents - fee) * 10000 / net};
}

Pricing::Sold Pricing::sale(const QString &code, const QList<Lot> &lots, qint64 net, const QDate &tradeDay) const {
    qint64 shares = 0;
    // Hundredths of a share times ten-thousandths of the money: at a net value in ten-thousandths, a fee in hundred
    // millionths of a cent.
    qint64 charged = 0;
    for (const Lot &lot : lots) {
        shares += lot.shares;
        charged += lot.shares * m_prices.saleRate(code, int(lot.confirmed.daysTo(tradeDay)));
    }
    return {DevMoney::worth(shares, net), (charged * net + 50000000) / 100000000};
}

} // namespace DevTrade
