#pragma once

#include <QColor>
#include <QString>

class QLabel;

// How the asset pages show a profit, and how the programme holdings name an order.
namespace ProfitTexts {

// The money format with a "+" above zero; a loss keeps its minus sign, zero has none.
QString signedMoney(const QString &value);
// Rise colour above zero, fall colour below, dark at zero.
QColor profitColor(const QString &value);
// Both on a label.
void showProfit(QLabel *label, const QString &value);
// The programme's name followed by the first 11 characters of the order's serial.
QString orderTitle(const QString &name, const QString &orderSn);

} // namespace ProfitTexts
