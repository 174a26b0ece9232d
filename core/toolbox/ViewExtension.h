#pragma once

#include <QSize>

class QWidget;

// Replacing one part of a view's frame and keeping the others; QWidget reads each part itself.
namespace ViewExtension {

void setX(QWidget *view, int x);
void setY(QWidget *view, int y);
void setWidth(QWidget *view, int width);
void setHeight(QWidget *view, int height);
void setSize(QWidget *view, const QSize &size);

} // namespace ViewExtension
