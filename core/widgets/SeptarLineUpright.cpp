#include "core/widgets/SeptarLineUpright.h"

#include "core/toolbox/Utils.h"

#include <QPaintEvent>
#include <QPainter>

void SeptarLineUpright::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setPen(QPen(Utils::getHexColor(QStringLiteral("dedede")), 0.5));
    const QRectF drawn = event->rect();
    painter.drawLine(QPointF(0, drawn.top()), QPointF(0, drawn.bottom()));
}
