#include "core/widgets/SepratorLines.h"

#include "core/toolbox/Utils.h"

#include <QPainter>

namespace {

void strokeLine(QWidget *view, QPointF to, const QColor &color, qreal width, bool dashed)
{
    QPainter painter(view);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, width, Qt::SolidLine, Qt::FlatCap);
    if (dashed)
        pen.setDashPattern({2 / width, 2 / width});
    painter.setPen(pen);
    painter.drawLine(QPointF(0, 0), to);
}

} // namespace

SepratorLineHorizontal::SepratorLineHorizontal(QWidget *parent)
    : QWidget(parent)
    , m_strokColor(Utils::getHexColor(QStringLiteral("dedede")))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void SepratorLineHorizontal::paintEvent(QPaintEvent *)
{
    strokeLine(this, QPointF(width(), 0), m_strokColor, 1.0, false);
}

SepratorLineVertical::SepratorLineVertical(QWidget *parent)
    : QWidget(parent)
    , m_strokColor(Utils::getHexColor(QStringLiteral("dedede")))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void SepratorLineVertical::paintEvent(QPaintEvent *)
{
    strokeLine(this, QPointF(0, height()), m_strokColor, 1.0, false);
}

void SeptarLine::paintEvent(QPaintEvent *)
{
    strokeLine(this, QPointF(width(), 0), Utils::getHexColor(QStringLiteral("666666")), 0.5, false);
}

void LlineOfDashesHorizontal::paintEvent(QPaintEvent *)
{
    strokeLine(this, QPointF(width(), 0), Utils::getHexColor(QStringLiteral("dedede")), 1.2, true);
}

void LineOfDashesVertical::paintEvent(QPaintEvent *)
{
    strokeLine(this, QPointF(0, height()), Utils::getHexColor(QStringLiteral("dedede")), 1.2, true);
}
