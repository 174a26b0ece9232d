#include "community/details/NoCommentsView.h"

#include "core/toolbox/Utils.h"
#include "platform/Fonts.h"
#include "platform/Image.h"

#include <QPainter>

NoCommentsView::NoCommentsView(QWidget *parent)
    : QWidget(parent) {}

void NoCommentsView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPointF centre = QRectF(rect()).center();
    painter.drawPixmap(QRectF(centre.x() - 37.5, centre.y() - 37.5, 75, 75).toRect(),
                       Image::named(QStringLiteral("暂无评论.png"), QSize(75, 75)));
    painter.setFont(Fonts::system(18));
    painter.setPen(Utils::getHexColor(QStringLiteral("999999")));
    painter.drawText(QRectF(0, centre.y() + 75 - 9, width(), 18), Qt::AlignCenter, QStringLiteral("暂无评论"));
}
