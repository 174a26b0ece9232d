#pragma once

#include <QColor>
#include <QString>

class QLabel;
class RedLabel;

// How the asset pages show a profit.
namespace ProfitTexts {

// The money format; "--" for a figure that never came.
QString money(const QString &value);
// The money format with a "+" above zero; a loss keeps its minus sign, zero has none; "--" for a figure that never
// came.
QString signedMoney(const QString &value);
// Rise colour above zero, fall colour below, dark at zero.
QColor profitColor(const QString &value);
// Both on a label.
void showProfit(QLabel *label, const QString &value);
// An account header's profit: the label's own profit look, grey at zero, or "--" in that grey.
void showHeaderProfit(RedLabel *label, const QString &value);

} // namespace ProfitTexts
