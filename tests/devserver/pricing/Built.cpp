// What a route or the world does with money, shares, net values and fees through Pricing, which must build.
#include "devserver/ledger/AccountState.h"
#include "devserver/ledger/SimulatedBooks.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/FundPrices.h"
#include "devserver/world/Pricing.h"

#include <QDate>
#include <QString>

qint64 sharesBought(const FundPrices &prices, const QString &code, const QDate &day, qint64 cents) {
    return Pricing(prices).buy(code, cents, prices.net(code, day), true).shares +
           Pricing::shares(cents, prices.net(code, day));
}

qint64 worthHeld(const DevTrade::FundHolding &holding) {
    return holding.value() + Pricing::worth(holding.shares, holding.net);
}

qint64 sold(const FundPrices &prices, const QString &code, const QDate &day, const QList<Pricing::Lot> &lots) {
    return Pricing(prices).sale(code, lots, prices.net(code, day), day).money();
}

qint64 simulated(const SimulatedOrder &order, const SimulatedHolding &today, const SimulatedHolding &yesterday) {
    return Pricing::cutWorth(order.shares, order.net) + Pricing::moved(today.shares, yesterday.net, today.net);
}

QString written(const DevTrade::Deal &deal) {
    return deal.net.text();
}

// A net value read from a row the world keeps is made one by name.
NetValue kept(qint64 tenThousandths) {
    return NetValue(tenThousandths);
}
