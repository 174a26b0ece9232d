#include "assets/ProfitTexts.h"

#include "core/toolbox/Utils.h"

#include <QLabel>

namespace {
// The sign and colour follow the figure as shown, so 0.004 is neither a gain nor red.
double shown(const QString &value) {
    return QString::number(value.toDouble(), 'f', 2).toDouble();
}
} // namespace

QString ProfitTexts::signedMoney(const QString &value) {
    const QString money = Utils::toFormatPriceString(value);
    return shown(value) > 0 ? QLatin1Char('+') + money : money;
}

QColor ProfitTexts::profitColor(const QString &value) {
    const double number = shown(value);
    return Utils::getHexColor(number > 0   ? QStringLiteral("ef443b")
                              : number < 0 ? QStringLiteral("3fae30")
                                           : QStringLiteral("333333"));
}

void ProfitTexts::showProfit(QLabel *label, const QString &value) {
    label->setText(signedMoney(value));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(profitColor(value).name()));
}

QString ProfitTexts::orderTitle(const QString &name, const QString &orderSn) {
    return name + orderSn.left(11);
}
