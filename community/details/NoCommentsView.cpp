/*
 * Paints the empty-list picture on each repaint and leaves the words to a label, which the first
 * show creates and later resizes move through wordsRect.
 */
#include "community/details/NoCommentsView.h"

#include "core/widgets/EmptyWords.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QPainter>

NoCommentsView::NoCommentsView(QWidget *parent)
    : QWidget(parent) {}

void NoCommentsView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPointF centre = QRectF(rect()).center();
    painter.drawPixmap(QRectF(centre.x() - 37.5, centre.y() - 37.5, 75, 75).toRect(),
                       Image::named(QStringLiteral("暂无评论.png"), QSize(75, 75)));
}

void NoCommentsView::resizeEvent(QResizeEvent *) {
    if (m_words)
        m_words->setGeometry(wordsRect());
}

void NoCommentsView::showEvent(QShowEvent *) {
    if (!m_words)
        m_words = EmptyWords::make(this, QStringLiteral("暂无评论"), 18, wordsRect());
}

QRect NoCommentsView::wordsRect() const {
    // Drawn 18 high, its line is as tall as the font needs, centred where the words were.
    const qreal middle = QRectF(rect()).center().y() + 75;
    // At a height of 260 the centre is 130, so middle is 205 and the line runs from 193 to 217,
    // below the picture's bottom edge near 168.
    return QRect(0, qRound(middle - 12), width(), 24);
}
