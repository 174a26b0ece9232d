/*
 * Paints a picture at the view's middle and keeps a line of words just beneath it. The words are
 * made at the first show and follow later resizes.
 */
#include "core/screens/NoDataView.h"

#include "core/widgets/EmptyWords.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QPainter>

NoDataView::NoDataView(QWidget *parent)
    : QWidget(parent) {}

void NoDataView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPixmap icon = Image::named(QStringLiteral("no_data"), QSize(72, 72));
    painter.drawPixmap(QPointF((width() - 72) / 2.0, height() / 2.0 - 72), icon);
}

void NoDataView::resizeEvent(QResizeEvent *) {
    if (m_words)
        m_words->setGeometry(wordsRect());
}

void NoDataView::showEvent(QShowEvent *) {
    if (!m_words)
        m_words = EmptyWords::make(this, QStringLiteral("暂无数据"), 14, wordsRect());
}

QRect NoDataView::wordsRect() const {
    // In a view 400 high, the picture spans 128 to 200 and the words 208 to 232.
    return QRect(0, qRound(height() / 2.0 + 8), width(), 24);
}
