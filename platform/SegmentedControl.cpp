/*
 * Draws equal segments from a list of titles and keeps the index of the selected one. Mouse, arrow
 * keys and accessibility activation meet in tap(), which stores the index, repaints, tells the
 * accessibility side and emits valueChanged(). setSelectedSegmentIndex() and the colour setters
 * just store and repaint.
 */
#include "platform/SegmentedControl.h"

#include "platform/Accessibility.h"
#include "platform/AccessibleItems.h"
#include "platform/Fonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

SegmentedControl::SegmentedControl(const QStringList &items, QWidget *parent)
    : QWidget(parent)
    , m_items(items) {
    setFont(Fonts::system(15));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    Accessibility::addDrawnItems(&staticMetaObject);
}

void SegmentedControl::setSelectedSegmentIndex(int index) {
    // An index out of range leaves the selection as it was.
    if (index < 0 || index >= m_items.size())
        return;
    m_selected = index;
    update();
}

void SegmentedControl::setTintColor(const QColor &color) {
    m_tint = color;
    update();
}

void SegmentedControl::setTitleColor(const QColor &color) {
    m_title = color;
    update();
}

void SegmentedControl::setBackgroundColor(const QColor &color) {
    m_background = color;
    update();
}

void SegmentedControl::paintEvent(QPaintEvent *) {
    if (m_items.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side puts the one-pixel outline on pixel centres, wholly inside the
    // widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, 4, 4);
    painter.fillPath(outline, m_background);
    const qreal segment = frame.width() / m_items.size();
    painter.save();
    // The clip trims the fill of an end segment to the rounded corners. It is lifted before the
    // outline is stroked, or the outer half of the line would be lost.
    painter.setClipPath(outline);
    painter.fillRect(QRectF(frame.left() + m_selected * segment, frame.top(), segment, frame.height()), m_tint);
    painter.restore();
    painter.setPen(QPen(m_tint, 1));
    painter.drawPath(outline);
    for (int i = 1; i < m_items.size(); ++i)
        painter.drawLine(QPointF(frame.left() + i * segment, frame.top()),
                         QPointF(frame.left() + i * segment, frame.bottom()));
    painter.setFont(font());
    for (int i = 0; i < m_items.size(); ++i) {
        // The selected title takes the background colour so it reads on the tint.
        painter.setPen(i == m_selected ? (m_background.alpha() ? m_background : QColor(Qt::black)) : m_title);
        painter.drawText(QRectF(frame.left() + i * segment, frame.top(), segment, frame.height()), Qt::AlignCenter,
                         m_items.at(i));
    }
}

QRect SegmentedControl::drawnItemRect(int index) const {
    const int count = qMax(1, int(m_items.size()));
    // Both edges come from the total width, so neighbours meet and rounding leaves no gap: 100
    // pixels for three items give lefts of 0, 33 and 66 and widths of 33, 33 and 34.
    const int left = width() * index / count;
    return QRect(left, 0, width() * (index + 1) / count - left, height());
}

void SegmentedControl::tap(int index) {
    // The selected segment is turned away too, so valueChanged() always means a change.
    if (index < 0 || index >= m_items.size() || index == m_selected)
        return;
    // Stored before the signal, so a slot that asks for the selected index gets the new one.
    m_selected = index;
    update();
    AccessibleItems::focusMoved(this, index);
    Q_EMIT valueChanged(index);
}

void SegmentedControl::mouseReleaseEvent(QMouseEvent *event) {
    if (m_items.isEmpty() || !rect().contains(event->position().toPoint()))
        return;
    // With three items over 300 pixels, x = 150 gives 1.5 and so segment 1. The bounds keep the
    // index valid at the edges.
    tap(qBound(0, int(event->position().x() * m_items.size() / qMax(1, width())), int(m_items.size()) - 1));
}

void SegmentedControl::keyPressEvent(QKeyEvent *event) {
    // Past either end tap() refuses the index, so the selection stops there and does not wrap
    // round.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        tap(m_selected + (event->key() == Qt::Key_Right ? 1 : -1));
    else
        QWidget::keyPressEvent(event);
}

void SegmentedControl::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    // Focus lands on the control as a whole, so the selected segment is named as the item entered.
    AccessibleItems::focusEntered(this, m_selected);
}
