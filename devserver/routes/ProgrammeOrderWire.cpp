/*
 * Builds the JSON for one programme order from its plan and its parts, each part carrying in
 * `held` what the trade books have of it, or nothing while unpaid. Both builders walk the parts in
 * the order given and read progress only from `held`. They keep no state and change nothing, so
 * the caller must pass parts matched to the same order.
 */
#include "devserver/routes/ProgrammeOrderWire.h"

#include "devserver/money/DevMoney.h"

#include <QJsonArray>

using DevMoney::decimal;
using DevTrade::ProgrammePart;
using PaidPart = ProgrammeOrders::PaidPart;

namespace {

// Sold counts too, so a finished redemption still lists its funds; an unpaid part is never
// selling.
bool selling(const PaidPart &part) {
    return part.held && (part.held->state == ProgrammePart::Selling || part.held->state == ProgrammePart::Sold);
}

QString status(const PaidPart &part) {
    if (!part.held)
        return QStringLiteral("0");
    switch (part.held->state) {
    case ProgrammePart::Buying:
        return QStringLiteral("0");
    case ProgrammePart::Held:
        return QStringLiteral("3");
    case ProgrammePart::Selling:
        return QStringLiteral("4");
    case ProgrammePart::Sold:
        return QStringLiteral("5");
    }
    // A new state needs its own case above, since reaching this point is undefined behaviour.
    Q_UNREACHABLE();
}

} // namespace

QJsonObject ProgrammeOrderWire::detail(const ProgrammeOrders::Order &order, const QList<PaidPart> &parts,
                                       bool redemption) {
    QJsonArray funds;
    for (const PaidPart &paid : parts) {
        if (redemption && !selling(paid))
            continue;
        // A part counts as paid once the books hold it, even while still Buying. Both amounts are
        // the planned money; `recorded` in the routes later replaces "fundAmount" for funds the
        // books moved.
        funds.append(QJsonObject{{QStringLiteral("fundName"), paid.part.name},
                                 {QStringLiteral("fundCode"), paid.part.code},
                                 {QStringLiteral("is_pay"), paid.held ? QStringLiteral("1") : QStringLiteral("0")},
                                 {QStringLiteral("price"), decimal(paid.part.cents)},
                                 {QStringLiteral("fundAmount"), decimal(paid.part.cents)}});
    }
    return {
        {QStringLiteral("programmeId"), order.programmeId},   {QStringLiteral("programmeName"), order.programmeName},
        {QStringLiteral("programmeOrderId"), order.id},       {QStringLiteral("programmeOrderSn"), order.sn},
        {QStringLiteral("introduction"), order.introduction}, {QStringLiteral("fundList"), funds}};
}

QJsonObject ProgrammeOrderWire::redemptionList(const ProgrammeOrders::Order &order, const QList<PaidPart> &parts) {
    QJsonArray funds;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const PaidPart &paid = parts.at(i);
        const QString shown = status(paid);
        // A part bought and not yet confirmed has no shares to sell.
        const qint64 shares = paid.held && paid.held->state != ProgrammePart::Buying ? paid.held->shares : 0;
        // "orderFundId" is the part's place counted from 1: the second part of order 12 is "12-2".
        // No part is skipped here, so reordering the parts would change these ids.
        funds.append(QJsonObject{{QStringLiteral("fundName"), paid.part.name},
                                 {QStringLiteral("fundCode"), paid.part.code},
                                 {QStringLiteral("orderFundId"), QStringLiteral("%1-%2").arg(order.id).arg(i + 1)},
                                 {QStringLiteral("share"), decimal(shares)},
                                 {QStringLiteral("status"), shown}});
    }
    return {{QStringLiteral("orderId"), order.id},
            {QStringLiteral("programmeName"), order.programmeName},
            {QStringLiteral("orderSn"), order.sn},
            {QStringLiteral("fundList"), funds}};
}
