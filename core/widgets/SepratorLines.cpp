#include "core/widgets/SepratorLines.h"

#include "core/toolbox/Utils.h"

#include <QPainter>

namespace {

void strokeLine(QWidget *view, QPointF to, const QColor &color, qreal width, bool dashed) {
    QPainter painter(view);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap);
    if (dashed)
        pen.setDashPattern({2 / width, 2 / width});
    painter.setPen(pen);
    painter.drawLine(QPointF(0, 0), to);
}

} // namespace

SepratorLine::SepratorLine(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
    , m_strokColor(Utils::getHexColor(QStringLiteral("dedede"))) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void SepratorLine::paintEvent(QPaintEvent *) {
    const QPointF end = m_orientation == Qt::Horizontal ? QPointF(width(), 0) : QPointF(0, height());
    strokeLine(this, end, m_strokColor, 1.0, false);
}

SepratorLineHorizontal::SepratorLineHorizontal(QWidget *parent)
    : SepratorLine(Qt::Horizontal, parent) {}

SepratorLineVertical::SepratorLineVertical(QWidget *parent)
    : SepratorLine(Qt::Vertical, parent) {}

void SeptarLine::paintEvent(QPaintEvent *) {
    strokeLine(this, QPointF(width(), 0), Utils::getHexColor(QStringLiteral("666666")), 0.5, false);
}

void LlineOfDashesHorizontal::paintEvent(QPaintEvent *) {
    strokeLine(this, QPointF(width(), 0), Utils::getHexColor(QStringLiteral("dedede")), 1.2, true);
}

void LineOfDashesVertical::paintEvent(QPaintEvent *) {
    strokeLine(this, QPointF(0, height()), Utils::getHexColor(QStringLiteral("dedede")), 1.2, true);
}
