// What money and shares come to at a net value, and what a fee comes to, worked out beside Pricing, as a route or the
// world might: each must fail to compile on its line marked "refused".
#include "devserver/ledger/AccountState.h"
#include "devserver/ledger/SimulatedBooks.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/world/FundPrices.h"
#include "devserver/world/SaleFees.h"

#include <QDate>
#include <QString>

qint64 sharesBought(const FundPrices &prices, const QString &code, const QDate &day, qint64 cents) {
    return cents * 10000 / prices.net(code, day); // refused
}

qint64 worthHeld(const DevTrade::FundHolding &holding) {
    return (holding.shares * holding.net + 5000) / 10000; // refused
}

qint64 moneyOfASale(const SimulatedOrder &order) {
    return order.shares * order.net / 10000; // refused
}

qint64 dayMove(const SimulatedHolding &today, const SimulatedHolding &yesterday) {
    return today.shares * (today.net - yesterday.net) / 10000; // refused
}

qint64 keptAsANumber(const FundPrices &prices, const QString &code, const QDate &day) {
    const qint64 net = prices.net(code, day); // refused
    return net;
}

qint64 cast(const DevTrade::Deal &deal) {
    return static_cast<qint64>(deal.net); // refused
}

double asDecimal(const DevTrade::ProgrammePart &part) {
    return double(part.net) / 10000; // refused
}

qint64 unpacked(const FundPrices &prices, const QString &code, const QDate &day) {
    const auto [tenThousandths] = prices.net(code, day); // refused
    return tenThousandths;
}

qint64 reachedInto(const FundPrices &prices, const QString &code, const QDate &day) {
    return prices.net(code, day).m_tenThousandths; // refused
}

qint64 buyFee(const FundPrices &prices, const QString &code, qint64 cents) {
    return (cents * prices.buyFee(code) + 5000) / 10000; // refused
}

qint64 saleFee(const QList<SaleFees::Band> &bands, qint64 cents, int days) {
    return cents * SaleFees::rate(bands, days) / 10000; // refused
}

DevTrade::Deal madeFromAnyNumber(qint64 cents) {
    DevTrade::Deal deal;
    deal.net = cents; // refused
    return deal;
}
