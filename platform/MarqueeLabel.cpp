/*
 * Scrolls a message by timer: each tick moves m_offset left by m_speed and asks for a repaint, and
 * paintEvent draws the text at that offset over a filled background. A stop leaves m_offset as it
 * is, so start() goes on from where the text stood.
 */
#include "platform/MarqueeLabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr int TickInterval = 30;
}

MarqueeLabel::MarqueeLabel(const QRect &frame, qreal speed, const QString &message, const QColor &background,
                           const QColor &textColor, QWidget *parent)
    : QWidget(parent)
    , m_message(message)
    , m_speed(speed)
    , m_background(background)
    , m_textColor(textColor) {
    setGeometry(frame);
    // A screen reader reads the whole message at once, as a label.
    setAccessibleName(message);
    m_timer.setInterval(TickInterval);
    connect(&m_timer, &QTimer::timeout, this, &MarqueeLabel::tick);
}

void MarqueeLabel::start() {
    m_timer.start();
}

void MarqueeLabel::stop() {
    m_timer.stop();
}

void MarqueeLabel::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // Nothing to move while nobody sees it; start() runs it again.
    stop();
}

void MarqueeLabel::tick() {
    m_offset -= m_speed;
    // Text 200 wide is out of view past -200, and then starts again at x = width(). The width is
    // measured at each tick, so a changed font counts at once.
    const qreal textWidth = QFontMetricsF(font()).horizontalAdvance(m_message);
    if (m_offset < -textWidth)
        m_offset = width();
    update();
}

void MarqueeLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setPen(m_textColor);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    const qreal baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    painter.drawText(QPointF(m_offset, baseline), m_message);
}
