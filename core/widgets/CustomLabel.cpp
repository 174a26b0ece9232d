/*
 * Writes the colour into the palette after each setText(), replacing any text colour the palette
 * held before.
 */
#include "core/widgets/CustomLabel.h"

CustomLabel::CustomLabel(QWidget *parent)
    : Label(parent) {}

void CustomLabel::setText(const QString &text) {
    Label::setText(text);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(51, 54, 64));
    setPalette(pal);
}
