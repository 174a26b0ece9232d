/*
 * Turns a bare number text into a coloured percentage. setText asks the static format for text and
 * colour, sets the colour first and passes the text on to Label only when it differs; an optional
 * flash follows. Colours are stored in the palette's WindowText role, which textColor reads back.
 */
#include "funds/charts/PercentLB.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"
#include "platform/Animation.h"

#include <QGraphicsOpacityEffect>

namespace {
const QString Suspended = QStringLiteral("停牌");
const QString Rise = QStringLiteral("ef443b");
const QString Fall = QStringLiteral("3fae30");
const QString Neutral = QStringLiteral("333333");
} // namespace

PercentLB::PercentLB(QWidget *parent)
    : Label(parent) {
    setTextColor(QStringLiteral("ef1818"));
}

PercentLB::Shown PercentLB::format(const QString &value) {
    if (value == Suspended)
        return {value, Neutral};
    if (value.isEmpty())
        return {QStringLiteral("--"), Neutral};
    // The number is rounded by printing it and reading it back: 0.004 prints as +0.00, reads as 0
    // and ends neutral, while -0.006 prints as -0.01 and counts as a fall.
    const float number = ChartStyle::floatValue(value);
    const float rounded = ChartStyle::floatValue(QString::asprintf("%+0.2f", number));
    if (rounded > 0)
        return {QString::asprintf("%+0.2f%%", number), Rise};
    if (rounded < 0)
        return {QString::asprintf("%0.2f%%", number), Fall};
    // A value that rounds to zero has no sign: never "-0.00%".
    return {QStringLiteral("0.00%"), Neutral};
}

void PercentLB::setText(const QString &value) {
    const Shown shown = format(value);
    setTextColor(shown.color);
    if (shown.text == text())
        return;
    Label::setText(shown.text);
    const bool number = value != Suspended && !value.isEmpty();
    if (number && m_shouldFlash)
        flash();
}

void PercentLB::up() {
    setTextColor(Rise);
}
void PercentLB::down() {
    setTextColor(Fall);
}
void PercentLB::zero() {
    setTextColor(Neutral);
}

QColor PercentLB::textColor() const {
    return palette().color(QPalette::WindowText);
}

void PercentLB::setTextColor(const QString &hex) {
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Utils::getHexColor(hex));
    setPalette(colours);
}

// Fades to 0.3 over half a second, then is fully visible again at once.
void PercentLB::flash() {
    // Made at the first flash and reused. The label must keep it as its only graphics effect,
    // because Qt deletes the installed one when another replaces it.
    if (!m_opacity) {
        m_opacity = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(m_opacity);
    }
    Animation::run(
        this, 500, [effect = m_opacity](qreal progress) { effect->setOpacity(1.0 - 0.7 * progress); },
        [effect = m_opacity] { effect->setOpacity(1.0); });
}
