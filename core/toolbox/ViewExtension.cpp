/*
 * Changes one part of a widget's geometry by reading the other part back from the widget, so the
 * view must not be null.
 */
#include "core/toolbox/ViewExtension.h"

#include <QWidget>

void ViewExtension::setX(QWidget *view, int x) {
    view->move(x, view->y());
}

void ViewExtension::setY(QWidget *view, int y) {
    view->move(view->x(), y);
}

void ViewExtension::setWidth(QWidget *view, int width) {
    view->resize(width, view->height());
}

void ViewExtension::setHeight(QWidget *view, int height) {
    view->resize(view->width(), height);
}

void ViewExtension::setSize(QWidget *view, const QSize &size) {
    view->resize(size);
}
