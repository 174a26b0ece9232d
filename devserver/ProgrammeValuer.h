#pragma once

#include "devserver/ProgrammeOrders.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

class DevWorld;

// Values the programme orders' funds at their own net values: a part bought its shares at the net value of the
// trading day before its profit days, and each day moves it by that day's change of net value. Money in cents.
class ProgrammeValuer {
public:
    // Profit days run from the day after the order to yesterday.
    static constexpr int ProfitDays = ProgrammeOrders::HeldDays - 1;

    struct Figures {
        qint64 value = 0;
        qint64 lastProfit = 0;
        qint64 countProfit = 0;
    };

    explicit ProgrammeValuer(const DevWorld &world)
        : m_world(world) {}

    // Paid and not yet redeemed.
    static bool held(const ProgrammeOrders::Part &part);

    qint64 dayProfit(const ProgrammeOrders::Part &part, int day) const;
    qint64 partProfit(const ProgrammeOrders::Part &part) const;
    qint64 orderDayProfit(const ProgrammeOrders::Order &order, int day) const;
    qint64 orderProfit(const ProgrammeOrders::Order &order) const;
    qint64 orderValue(const ProgrammeOrders::Order &order) const { return orderValueAt(order, 0); }
    // What a held part is worth at the latest net values; 0 for a part not held.
    qint64 partValue(const ProgrammeOrders::Part &part) const { return partValueAt(part, 0); }
    // What the order's held parts were worth `offset` trading days before the latest net values, walking back
    // from their value by each day's move, also past the day they were bought.
    qint64 orderValueAt(const ProgrammeOrders::Order &order, int offset) const;
    Figures figures(const QList<const ProgrammeOrders::Order *> &orders) const;

private:
    qint64 partValueAt(const ProgrammeOrders::Part &part, int offset) const;
    // The part's move from the net value `offset + 1` trading days back to that `offset` days back.
    qint64 move(const ProgrammeOrders::Part &part, int offset) const;
    // Hundredths of a share.
    qint64 shares(const ProgrammeOrders::Part &part) const;
    // The fund's net value `offset` trading days before its latest, in ten-thousandths.
    qint64 net(const QString &code, int offset) const;

    const DevWorld &m_world;
    mutable QHash<std::pair<QString, int>, qint64> m_nets;
};
