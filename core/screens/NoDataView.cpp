#include "core/screens/NoDataView.h"

#include "platform/Fonts.h"
#include "platform/Image.h"

#include <QPainter>

NoDataView::NoDataView(QWidget *parent)
    : QWidget(parent) {}

void NoDataView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPixmap icon = Image::named(QStringLiteral("no_data"), QSize(72, 72));
    const QPointF iconTopLeft((width() - 72) / 2.0, height() / 2.0 - 72);
    painter.drawPixmap(iconTopLeft, icon);
    painter.setFont(Fonts::system(14));
    painter.setPen(QColor(0x999999));
    painter.drawText(QRectF(0, height() / 2.0 + 8, width(), 24), Qt::AlignCenter, QStringLiteral("暂无数据"));
}
