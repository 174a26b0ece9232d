#pragma once

#include <QColor>
#include <QString>

class QLabel;

// What the records show of an order's `isFinish`: -2 failed, -1 cancelled, 0 confirming, 1 confirmed. Text that
// is no number reads as 0.
namespace DealState {

int value(const QString &isFinish);
bool isFailedOrCancelled(const QString &isFinish);
// Writes the state's text, and its colour where it has its own, into `label`; any other value leaves the label
// as it is.
void apply(const QString &isFinish, QLabel *label);

} // namespace DealState
