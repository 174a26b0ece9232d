/*
 * Paints the text first and a bar one unit high over it; the setters only store a value and ask
 * for a repaint.
 */
#include "core/widgets/LineLabel.h"

#include <QPainter>

LineLabel::LineLabel(QWidget *parent)
    : Label(parent) {}

void LineLabel::setShouldStrock(bool strock) {
    m_shouldStrock = strock;
    update();
}

void LineLabel::setStartx(qreal x) {
    m_startx = x;
    update();
}

void LineLabel::setEndx(qreal length) {
    m_endx = length;
    update();
}

void LineLabel::setStrockColor(const QColor &color) {
    m_strockColor = color;
    update();
}

void LineLabel::paintEvent(QPaintEvent *event) {
    Label::paintEvent(event);
    // Zero counts as unset for both, so a bar cannot begin exactly at the left edge.
    if (!m_shouldStrock || m_startx == 0 || m_endx == 0)
        return;
    QPainter painter(this);
    painter.fillRect(QRectF(m_startx, height() / 4.0, m_endx, 1), m_strockColor);
}
