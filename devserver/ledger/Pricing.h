#pragma once

#include <QDate>
#include <QList>
#include <QString>

class FundPrices;

namespace DevTrade {

// Shares confirmed on one day. A sale takes the oldest first, and each pays the fee of the band of the days it was
// held.
struct Lot {
    QDate confirmed;
    qint64 shares = 0;
};

// The ledger's one rule of what an order comes to at a net value (in ten-thousandths): a buy's money less its fee is
// its shares, cut to the hundredth of a share; a sale's shares are worth their value, rounded half up to the cent once,
// less the fee of the bands their lots were held in, the fee too rounded once for the whole sale.
class Pricing {
public:
    explicit Pricing(const FundPrices &prices)
        : m_prices(prices) {}

    struct Bought {
        qint64 fee = 0;
        qint64 shares = 0;
    };
    // A programme's funds are bought without a fee.
    Bought buy(const QString &code, qint64 cents, qint64 net, bool withFee) const;

    struct Sold {
        qint64 gross = 0;
        qint64 fee = 0;
        qint64 money() const { return gross - fee; }
    };
    // The lots sold on `tradeDay`, each held from its day of confirmation to that day.
    Sold sale(const QString &code, const QList<Lot> &lots, qint64 net, const QDate &tradeDay) const;

private:
    const FundPrices &m_prices;
};

} // namespace DevTrade
