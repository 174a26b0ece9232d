#include "assets/ProfitTexts.h"

#include "core/toolbox/Utils.h"

#include <QLabel>

QString ProfitTexts::signedMoney(const QString &value) {
    const QString money = Utils::toFormatPriceString(value);
    return value.toDouble() > 0 ? QLatin1Char('+') + money : money;
}

QColor ProfitTexts::profitColor(const QString &value) {
    const double number = value.toDouble();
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
