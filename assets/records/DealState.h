#pragma once

#include <QColor>
#include <QString>

class QLabel;

// What the records show of an order's `isFinish`, read as a ReplyCodes::Confirmation.
namespace DealState {

bool isCancelled(const QString &isFinish);
bool isFailedOrCancelled(const QString &isFinish);
// Writes the state's text, and its colour where it has its own, into `label`; any other value leaves the label
// as it is.
void apply(const QString &isFinish, QLabel *label);

} // namespace DealState
