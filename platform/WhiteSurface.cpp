#include "platform/WhiteSurface.h"

#include <QPalette>
#include <QWidget>

void WhiteSurface::apply(QWidget *widget) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
}
