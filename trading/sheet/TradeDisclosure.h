#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// The fund-sales partner's disclosure that every trade screen carries: two centred grey lines.
namespace TradeDisclosure {

extern const QString Text;

QLabel *label(QWidget *parent, const QRect &frame);

} // namespace TradeDisclosure
