#pragma once

#include "devserver/ledger/ProgrammeOrders.h"

#include <QJsonObject>
#include <QList>

// Programme orders as the app reads them.
namespace ProgrammeOrderWire {

// The order as its detail and record replies carry it, with whether each fund is paid; a redemption's record lists
// only the funds being sold or sold.
QJsonObject detail(const ProgrammeOrders::Order &order, const QList<ProgrammeOrders::PaidPart> &parts, bool redemption);
// The order's funds as the redemption list shows them, with their shares: "status" 3 redeemable, 4 in progress,
// 5 redeemed, 0 not held yet.
QJsonObject redemptionList(const ProgrammeOrders::Order &order, const QList<ProgrammeOrders::PaidPart> &parts);

} // namespace ProgrammeOrderWire
