#pragma once

#include <QList>

class QWidget;

// Decides the order a person reads widgets in: line by line from the top, left to right in a line; a widget whose
// middle lies within the height of a line's first widget joins that line.
class ReadingOrder {
public:
    // `widgets` in reading order, placed as they show in `origin`.
    static QList<QWidget *> of(QList<QWidget *> widgets, const QWidget *origin);
    // The same, line by line.
    static QList<QList<QWidget *>> inLines(QList<QWidget *> widgets, const QWidget *origin);
};
