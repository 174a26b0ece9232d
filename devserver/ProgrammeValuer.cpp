/*
 * Turns fund net values into cents: `shares` fixes a part's holding from its paid cents, `move`
 * prices that holding between two neighbouring trading days, and profits and values are sums of
 * those moves. Net values are read from the database once per fund and offset and then kept in
 * `m_nets`, so a valuer goes on using the first figures it read.
 */
#include "devserver/ProgrammeValuer.h"

#include "devserver/DevWorld.h"

#include <cmath>
#include <functional>
#include <numeric>

using Part = ProgrammeOrders::Part;
using Order = ProgrammeOrders::Order;

namespace {

template <typename PartFigure> qint64 sumOfParts(const Order &order, PartFigure figure) {
    return std::transform_reduce(order.parts.cbegin(), order.parts.cend(), qint64(0), std::plus<>(), figure);
}

} // namespace

bool ProgrammeValuer::held(const Part &part) {
    return part.paid && part.redemption != 5;
}

// `day` counts forward from the oldest profit day, while `move` counts back from the latest, so
// day `ProfitDays - 1` becomes offset 0.
qint64 ProgrammeValuer::dayProfit(const Part &part, int day) const {
    return held(part) ? move(part, ProfitDays - 1 - day) : 0;
}

qint64 ProgrammeValuer::partProfit(const Part &part) const {
    qint64 sum = 0;
    for (int day = 0; day < ProfitDays; ++day)
        sum += dayProfit(part, day);
    return sum;
}

qint64 ProgrammeValuer::orderDayProfit(const Order &order, int day) const {
    return sumOfParts(order, [&](const Part &part) { return dayProfit(part, day); });
}

qint64 ProgrammeValuer::orderProfit(const Order &order) const {
    return sumOfParts(order, [&](const Part &part) { return partProfit(part); });
}

qint64 ProgrammeValuer::orderValueAt(const Order &order, int offset) const {
    return sumOfParts(order, [&](const Part &part) { return partValueAt(part, offset); });
}

qint64 ProgrammeValuer::partValueAt(const Part &part, int offset) const {
    if (!held(part))
        return 0;
    qint64 value = part.cents;
    // At offset 0 this adds all the profit days, giving `cents` plus `partProfit`. At most one of
    // the two loops runs.
    for (int day = offset; day < ProfitDays; ++day)
        value += move(part, day);
    for (int day = ProfitDays; day < offset; ++day)
        value -= move(part, day);
    return value;
}

ProgrammeValuer::Figures ProgrammeValuer::figures(const QList<const Order *> &orders) const {
    Figures sum;
    for (const Order *order : orders) {
        sum.value += orderValue(*order);
        sum.lastProfit += orderDayProfit(*order, ProfitDays - 1);
        sum.countProfit += orderProfit(*order);
    }
    return sum;
}

qint64 ProgrammeValuer::move(const Part &part, int offset) const {
    return shares(part) * (net(part.code, offset) - net(part.code, offset + 1)) / 10000;
}

// 100000 cents at net 12500 buy 80000 hundredths, or 800 shares; a rise to 12600 then moves the
// part by 80000 * 100 / 10000 = 800 cents.
qint64 ProgrammeValuer::shares(const Part &part) const {
    return part.cents * 10000 / net(part.code, ProfitDays);
}

// A missing row repeats the next newer day's value by recursion; a fund with no figures ends at
// 10000, a net of 1.0000.
qint64 ProgrammeValuer::net(const QString &code, int offset) const {
    const auto key = std::pair{code, offset};
    auto found = m_nets.constFind(key);
    if (found == m_nets.cend()) {
        const QString text =
            m_world.text(QStringLiteral("SELECT net FROM fund_nets WHERE code = ? ORDER BY day DESC LIMIT 1 OFFSET ?"),
                         {code, offset});
        // Past the fund's first day its net value stays where it began.
        found = m_nets.insert(key, text.isEmpty() ? (offset > 0 ? net(code, offset - 1) : 10000)
                                                  : qint64(std::llround(text.toDouble() * 10000)));
    }
    return *found;
}
