#pragma once

#include "devserver/world/FeeRate.h"
#include "devserver/world/NetValue.h"

#include <QDate>
#include <QList>
#include <QString>

class FundPrices;

// The one rule of what money and shares come to at a net value, and of the fees: a buy's money less its fee is its
// shares, cut to the hundredth of a share; shares are worth their value rounded half up to the cent once; a sale's
// fee is that of the bands its lots were held in, rounded once for the whole sale. Money is in cents, shares in
// hundredths of a share; NetValue and FeeRate give their numbers to no one else.
class Pricing {
public:
    // Shares confirmed on one day. A sale takes the oldest first, and each pays the fee of the band of the days it was
    // held.
    struct Lot {
        QDate confirmed;
        qint64 shares = 0;
    };

    explicit Pricing(const FundPrices &prices)
        : m_prices(prices) {}

    struct Bought {
        qint64 fee = 0;
        qint64 shares = 0;
    };
    // A programme's funds are bought without a fee.
    Bought buy(const QString &code, qint64 cents, NetValue net, bool withFee) const;

    struct Sold {
        qint64 gross = 0;
        qint64 fee = 0;
        qint64 money() const { return gross - fee; }
    };
    // The lots sold on `tradeDay`, each held from its day of confirmation to that day.
    Sold sale(const QString &code, const QList<Lot> &lots, NetValue net, const QDate &tradeDay) const;

    // The shares `cents` buy, cut to the hundredth of a share.
    static qint64 shares(qint64 cents, NetValue net);
    // What `shares` are worth, rounded half away from zero, once: a share sold beyond what was held is worth as much,
    // owed.
    static qint64 worth(qint64 shares, NetValue net);

    // A money fund's income on `amount` cents, or as many hundredths of a share, at `perTenThousand` yuan per 10,000
    // shares, rounded half away from zero to the cent.
    static qint64 income(qint64 amount, double perTenThousand);

    // The simulated books cut money to the cent: what `shares` fetch, and what the move from `from` to `to` made on
    // them.
    static qint64 cutWorth(qint64 shares, NetValue net);
    static qint64 moved(qint64 shares, NetValue from, NetValue to);

private:
    // The fee of `cents` at `rate`, rounded half up to the cent.
    static qint64 fee(qint64 cents, FeeRate rate);

    const FundPrices &m_prices;
};
