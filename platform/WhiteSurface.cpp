/*
 * Passes the widget to FilledSurface with white as its colour.
 */
#include "platform/WhiteSurface.h"

#include "platform/FilledSurface.h"

#include <QColor>

void WhiteSurface::apply(QWidget *widget) {
    FilledSurface::apply(widget, Qt::white);
}
