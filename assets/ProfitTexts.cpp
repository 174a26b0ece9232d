/*
 * Turns profit figures, which arrive as text, into signed text and a colour for labels. Sign and
 * colour both go through one rounding helper, so they agree with each other.
 */
#include "assets/ProfitTexts.h"

#include "core/toolbox/FigureText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/RedLabel.h"

#include <QLabel>

namespace {
// The sign and colour follow the figure as shown, so 0.004 is neither a gain nor red.
double shown(const QString &value) {
    // Text that is not a number, the empty string included, counts as 0 and so gets neither a plus
    // nor a profit colour.
    return QString::number(value.toDouble(), 'f', 2).toDouble();
}
} // namespace

QString ProfitTexts::money(const QString &value) {
    return FigureText::money(value);
}

QString ProfitTexts::signedMoney(const QString &value) {
    const QString figure = money(value);
    return shown(value) > 0 ? QLatin1Char('+') + figure : figure;
}

QColor ProfitTexts::profitColor(const QString &value) {
    const double number = shown(value);
    return Utils::getHexColor(number > 0   ? QStringLiteral("ef443b")
                              : number < 0 ? QStringLiteral("3fae30")
                                           : QStringLiteral("333333"));
}

void ProfitTexts::showProfit(QLabel *label, const QString &value) {
    label->setText(signedMoney(value));
    // This replaces the label's whole style sheet, so styling set that way earlier is lost.
    label->setStyleSheet(QStringLiteral("color: %1;").arg(profitColor(value).name()));
}

void ProfitTexts::showHeaderProfit(RedLabel *label, const QString &value) {
    const QColor zeroColor = Utils::getHexColor(QStringLiteral("C1CDD9"));
    if (value.isEmpty()) {
        label->setText(money(value));
        label->setTextColor(zeroColor);
        return;
    }
    // The next call is given only the zero colour, so the figure has to be on the label first.
    label->setText(value);
    label->toProfitLableWihtZeroColor(zeroColor);
}
