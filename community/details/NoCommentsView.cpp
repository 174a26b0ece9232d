#include "community/details/NoCommentsView.h"

#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QPainter>

NoCommentsView::NoCommentsView(QWidget *parent)
    : QWidget(parent)
    , m_words(new Label(QStringLiteral("暂无评论"), this)) {
    m_words->setFont(Fonts::system(18));
    m_words->setTextColor(Utils::getHexColor(QStringLiteral("999999")));
    m_words->setAlignment(Qt::AlignCenter);
}

void NoCommentsView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPointF centre = QRectF(rect()).center();
    painter.drawPixmap(QRectF(centre.x() - 37.5, centre.y() - 37.5, 75, 75).toRect(),
                       Image::named(QStringLiteral("暂无评论.png"), QSize(75, 75)));
}

void NoCommentsView::resizeEvent(QResizeEvent *) {
    // Drawn 18 high, its line is as tall as the font needs, centred where the words were.
    const qreal middle = QRectF(rect()).center().y() + 75;
    m_words->setGeometry(0, qRound(middle - 12), width(), 24);
}
