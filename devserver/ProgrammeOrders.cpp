#include "devserver/ProgrammeOrders.h"

#include "devserver/DevMoney.h"

#include <QJsonArray>

#include <cmath>

using DevMoney::decimal;

void ProgrammeOrders::split(QList<Part> &parts, qint64 cents) {
    if (parts.isEmpty())
        return;
    qint64 given = 0;
    qsizetype largest = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        parts[i].cents = qint64(std::floor(double(cents) * parts[i].proportion / 100.0));
        given += parts[i].cents;
        if (parts[i].proportion > parts[largest].proportion)
            largest = i;
    }
    parts[largest].cents += cents - given;
}

ProgrammeOrders::Order &ProgrammeOrders::create(const QString &userId, const QString &programmeId,
                                                const QString &programmeName, const QString &introduction,
                                                QList<Part> parts, qint64 cents) {
    ++m_next;
    split(parts, cents);
    Order order{QString::number(880000 + m_next),
                QStringLiteral("PO2026%1").arg(m_next, 6, 10, QLatin1Char('0')),
                userId,
                programmeId,
                programmeName,
                introduction,
                cents,
                parts,
                QDate::currentDate().addDays(-HeldDays)};
    return *m_orders.insert(order.id, order);
}

ProgrammeOrders::Order *ProgrammeOrders::find(const QString &userId, const QString &orderId) {
    auto found = m_orders.find(orderId);
    return found == m_orders.end() || found->userId != userId ? nullptr : &*found;
}

QList<const ProgrammeOrders::Order *> ProgrammeOrders::ofUser(const QString &userId) const {
    QList<const Order *> mine;
    for (const Order &order : m_orders)
        if (order.userId == userId)
            mine.append(&order);
    return mine;
}

qint64 ProgrammeOrders::pay(Order &order, const QString &fundCode) {
    qint64 charged = 0;
    for (Part &part : order.parts) {
        if (part.paid || (!fundCode.isEmpty() && part.code != fundCode))
            continue;
        part.paid = true;
        charged += part.cents;
    }
    return charged;
}

bool ProgrammeOrders::redeem(Order &order, const QString &fundCode) {
    bool started = false;
    for (Part &part : order.parts) {
        if (!part.paid || part.redemption != 0 || (!fundCode.isEmpty() && part.code != fundCode))
            continue;
        part.redemption = 4;
        started = true;
    }
    return started;
}

QJsonObject ProgrammeOrders::redemptionList(const Order &order) {
    QJsonArray funds;
    for (qsizetype i = 0; i < order.parts.size(); ++i) {
        const Part &part = order.parts.at(i);
        const int status = part.redemption != 0 ? part.redemption : (part.paid ? 3 : 0);
        funds.append(QJsonObject{{QStringLiteral("fundName"), part.name},
                                 {QStringLiteral("fundCode"), part.code},
                                 {QStringLiteral("orderFundId"), QStringLiteral("%1-%2").arg(order.id).arg(i + 1)},
                                 {QStringLiteral("share"), part.paid ? decimal(part.cents) : QStringLiteral("0")},
                                 {QStringLiteral("status"), QString::number(status)}});
    }
    return {{QStringLiteral("orderId"), order.id},
            {QStringLiteral("programmeName"), order.programmeName},
            {QStringLiteral("orderSn"), order.sn},
            {QStringLiteral("fundList"), funds}};
}

QJsonObject ProgrammeOrders::detail(const Order &order, bool redemption) {
    QJsonArray funds;
    for (const Part &part : order.parts) {
        if (redemption && part.redemption == 0)
            continue;
        funds.append(QJsonObject{{QStringLiteral("fundName"), part.name},
                                 {QStringLiteral("fundCode"), part.code},
                                 {QStringLiteral("is_pay"), part.paid ? QStringLiteral("1") : QStringLiteral("0")},
                                 {QStringLiteral("price"), decimal(part.cents)},
                                 {QStringLiteral("fundAmount"), decimal(part.cents)}});
    }
    return {
        {QStringLiteral("programmeId"), order.programmeId},   {QStringLiteral("programmeName"), order.programmeName},
        {QStringLiteral("programmeOrderId"), order.id},       {QStringLiteral("programmeOrderSn"), order.sn},
        {QStringLiteral("introduction"), order.introduction}, {QStringLiteral("fundList"), funds}};
}
