/*
 * Paints the slider as a grey rounded bar with a blue one over its filled part, without a handle.
 */
#include "core/widgets/CostomSlider.h"

#include <QPainter>

CostomSlider::CostomSlider(QWidget *parent)
    : QSlider(Qt::Horizontal, parent) {}

QRect CostomSlider::trackRect() const {
    return QRect(0, 0, width(), 15);
}

void CostomSlider::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xdedede));
    painter.drawRoundedRect(track, 7.5, 7.5);
    // An empty range would divide by zero, so it counts as unfilled. With a range of 0 to 200,
    // value 50 fills a quarter.
    const qreal span = maximum() > minimum() ? qreal(value() - minimum()) / (maximum() - minimum()) : 0;
    painter.setBrush(QColor(0x53a3ed));
    painter.drawRoundedRect(QRectF(track.x(), track.y(), track.width() * span, track.height()), 7.5, 7.5);
}
