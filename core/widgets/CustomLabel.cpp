#include "core/widgets/CustomLabel.h"

CustomLabel::CustomLabel(QWidget *parent)
    : QLabel(parent)
{
}

void CustomLabel::setText(const QString &text)
{
    QLabel::setText(text);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(51, 54, 64));
    setPalette(pal);
}
