/*
 * Turns a data source's values into coloured sectors and paints them. reloadData() pulls values
 * and colours by index, layout() converts them to angles, and paintEvent() draws the stored slices
 * without asking the source again. Radius and centre are read at paint time, so changing them
 * needs just a repaint, while a new start angle or data source shows only after reloadData().
 */
#include "platform/PieChartView.h"

#include "platform/Accessibility.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

PieChartView::PieChartView(QWidget *parent)
    : QWidget(parent) {
    // A static, so the registration runs once for the class however many pies are built; the comma
    // expression gives it a value to hold.
    static const bool known = (Accessibility::addPicture(&staticMetaObject, QAccessible::Chart,
                                                         [](QWidget *chart) {
                                                             auto *pie = static_cast<PieChartView *>(chart);
                                                             return pie->dataSource()
                                                                        ? pie->dataSource()->descriptionForPieChart(pie)
                                                                        : QString();
                                                         }),
                               true);
    Q_UNUSED(known)
    setAccessibleName(QStringLiteral("饼图"));
}

void PieChartView::setPieRadius(qreal radius) {
    m_radius = radius;
    update();
}

void PieChartView::setPieCenter(QPointF center) {
    m_center = center;
    update();
}

void PieChartView::reloadData() {
    QList<qreal> values;
    QList<QColor> colors;
    // Without a data source the count is 0, so a reload empties the pie.
    const int count = m_dataSource ? m_dataSource->numberOfSlicesInPieChart(this) : 0;
    for (int i = 0; i < count; ++i) {
        values.append(m_dataSource->valueForSliceAtIndex(this, i));
        colors.append(m_dataSource->colorForSliceAtIndex(this, i));
    }
    m_slices = layout(values, colors, m_startAngle);
    Accessibility::descriptionChanged(this);
    update();
}

QList<PieChartView::Slice> PieChartView::layout(const QList<qreal> &values, const QList<QColor> &colors,
                                                qreal startAngle) {
    qreal total = 0;
    for (qreal value : values) {
        if (qIsFinite(value) && value > 0)
            total += value;
    }
    QList<Slice> slices;
    // No values, no positive ones or a sum that overflows give no slices, so the division below
    // never meets zero or infinity.
    if (!(total > 0) || !qIsFinite(total))
        return slices;
    qreal angle = startAngle;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const qreal value = values[i];
        if (!qIsFinite(value) || value <= 0)
            continue;
        // Values 1, 1 and 2 from start angle 0 give spans of π/2, π/2 and π, starting at 0, π/2
        // and π.
        const qreal span = value / total * 2 * M_PI;
        // The colour is looked up by the value's own index, so a skipped value does not shift the
        // colours after it.
        slices.append({angle, span, colors.value(i)});
        angle += span;
    }
    return slices;
}

void PieChartView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF circle(m_center.x() - m_radius, m_center.y() - m_radius, 2 * m_radius, 2 * m_radius);
    for (const Slice &slice : m_slices) {
        // Qt turns counter-clockwise in degrees; the slices turn clockwise on screen.
        QPainterPath sector(m_center);
        // arcTo() first joins the centre to the arc's start with a line; closing the path adds the
        // sector's other edge.
        sector.arcTo(circle, -qRadiansToDegrees(slice.startAngle), -qRadiansToDegrees(slice.angle));
        sector.closeSubpath();
        painter.setBrush(slice.color);
        painter.drawPath(sector);
    }
}
