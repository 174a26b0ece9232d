/*
 * Groups widgets into lines by their rectangles mapped into `origin`, which must be an ancestor of
 * each, and joins the lines for a flat order.
 */
#include "platform/ReadingOrder.h"

#include <QWidget>

#include <algorithm>

QList<QList<QWidget *>> ReadingOrder::inLines(QList<QWidget *> widgets, const QWidget *origin) {
    const auto rectOf = [origin](const QWidget *w) { return QRect(w->mapTo(origin, QPoint(0, 0)), w->size()); };
    std::stable_sort(widgets.begin(), widgets.end(), [&rectOf](const QWidget *a, const QWidget *b) {
        const QRect ra = rectOf(a), rb = rectOf(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    QList<QList<QWidget *>> lines;
    QRect lineRect;
    for (QWidget *widget : std::as_const(widgets)) {
        const QRect rect = rectOf(widget);
        // A line keeps the extent of its first widget: after one spanning 0 to 19, a centre at 15
        // joins and a centre at 25 starts a new line.
        if (lines.isEmpty() || rect.center().y() > lineRect.bottom()) {
            lines.append(QList<QWidget *>());
            lineRect = rect;
        }
        lines.last().append(widget);
    }
    // Until now a line is ordered by top edge, so a widget further left but slightly lower would
    // come too late.
    for (QList<QWidget *> &line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [&rectOf](const QWidget *a, const QWidget *b) { return rectOf(a).left() < rectOf(b).left(); });
    return lines;
}

QList<QWidget *> ReadingOrder::of(QList<QWidget *> widgets, const QWidget *origin) {
    QList<QWidget *> ordered;
    for (const QList<QWidget *> &line : inLines(std::move(widgets), origin))
        ordered += line;
    return ordered;
}
