#pragma once

#include "core/api/AssetsApi.h"

#include <QString>
#include <QVariantMap>

class FullScreenViewController;

// The steps every trade screen takes once its order has been answered.
namespace TradeFlow {

// Pushes the single-fund order progress page for the order of the reply, carrying the screen's hand-over.
void openOrderProgress(FullScreenViewController *screen, AssetsApi::OrderKind kind, const QString &ttyId,
                       const QString &detailId);
// Pushes the flow result page: `builder` "rich", "redeem" or "cancel"; `state` "0" success, "-1" refused, or
// the unknown outcome.
void openResult(FullScreenViewController *screen, const QString &builder, const QString &state,
                const QString &hintMessage);
void openUnknownOutcome(FullScreenViewController *screen, const QString &builder);

// The hand-over of the next screen: `first` with every entry of the screen's own added over it.
QVariantMap carryOn(FullScreenViewController *screen, const QVariantMap &first = {});

// A fund name for the two-line title: 12 characters and "..." from 13 on.
QString shortFundName(const QString &name);

} // namespace TradeFlow
