#pragma once

#include "programmes/models/BuyProFundModel.h"

#include <QList>
#include <QtGlobal>

// One amount spread over a followed portfolio by the funds' holding rates, in cents. The rounding remainder goes
// to the fund with the largest rate, so the parts always add up to the whole.
namespace FollowBuySplit {

// The fund behind the cash account: a payment from the cash account does not buy it again.
inline constexpr char CashFundCode[] = "000000";

QList<qint64> parts(const QList<BuyProFundModel> &funds, qint64 total);
// Writes each fund's part into its `amount`.
void apply(QList<BuyProFundModel> &funds, qint64 total);
// What the cash account is really charged: the whole less the cash fund's part.
qint64 cashCharged(const QList<BuyProFundModel> &funds, qint64 total);

} // namespace FollowBuySplit
