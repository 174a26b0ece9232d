/*
 * Turns on background filling and changes only the Window colour in the widget's palette.
 */
#include "platform/FilledSurface.h"

#include <QPalette>
#include <QWidget>

void FilledSurface::apply(QWidget *widget, const QColor &colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}
