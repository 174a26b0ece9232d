/*
 * Reads the label's own text as a number, picks the colour and writes the formatted text back. A
 * formatter thus uses up the raw number: set it again before the next call, since a text such as
 * "+1.25%" no longer reads as one.
 */
#include "core/widgets/RedLabel.h"

#include "core/toolbox/Utils.h"

RedLabel::RedLabel(QWidget *parent)
    : ColouredLabel("ef443d", parent) {}

void RedLabel::up() {
    setTextColor(Utils::getHexColor(QStringLiteral("ef443b")));
}

void RedLabel::down() {
    setTextColor(Utils::getHexColor(QStringLiteral("3fae30")));
}

void RedLabel::zero() {
    setTextColor(Utils::getHexColor(QStringLiteral("333333")));
}

double RedLabel::rounded(const char *format) const {
    // Going through print makes the colour agree with the digits: 0.004 prints as "0.00" and
    // counts as zero. Text that is no number counts as zero too.
    return QString::asprintf(format, text().toDouble()).toDouble();
}

void RedLabel::toPercentLable() {
    const double value = text().toDouble();
    const double r = rounded("%0.2f");
    if (r > 0) {
        // The plus flag writes the sign: 1.256 becomes "+1.26%". Falls bring their own minus.
        setText(QString::asprintf("%+0.2f%%", value));
        up();
        return;
    }
    setText(QString::asprintf("%0.2f%%", value));
    if (r == 0)
        zero();
    else
        down();
}

void RedLabel::toPercentLableWihtZeroColor(const QColor &zeroColor) {
    const double value = text().toDouble();
    const double r = rounded("%+0.2f");
    if (r > 0) {
        setText(QString::asprintf("%+0.2f%%", value));
        up();
        return;
    }
    setText(QString::asprintf("%0.2f%%", value));
    if (r == 0)
        setTextColor(zeroColor);
    else
        down();
}

void RedLabel::toProfitLable() {
    const double r = rounded("%0.2f");
    if (r > 0)
        up();
    else if (r == 0)
        zero();
    else
        down();
    // Comes after the colour is chosen, because it replaces the number that rounded() reads.
    setText(Utils::toFormatPriceString(text()));
}

void RedLabel::toProfitLableWihtZeroColor(const QColor &zeroColor) {
    const double r = rounded("%0.2f");
    // Taken from the raw text before setText below replaces it; the plus is added by hand.
    const QString amount = Utils::toFormatPriceString(text());
    if (r > 0) {
        setText(QLatin1Char('+') + amount);
        up();
        return;
    }
    setText(amount);
    if (r == 0)
        setTextColor(zeroColor);
    else
        down();
}

void RedLabel::setPercentText(const QString &text) {
    // Keeps the raw number for the getter, as the label's text is about to be formatted.
    m_percentText = text;
    setText(text);
    toPercentLable();
}

void RedLabel::setProfitText(const QString &text) {
    m_profitText = text;
    setText(text);
    toProfitLable();
}
