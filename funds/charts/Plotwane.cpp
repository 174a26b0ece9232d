/*
 * Draws one series as a filled line with a y axis, an x axis and captions. The setters fill a
 * single Content record, the static geometry turns it into pixel positions, scene turns those into
 * shapes, and paintEvent builds the scene afresh at each paint. The setters for range, margins and
 * captions only store their value, so they belong before setChartData, which replaces the values
 * and starts the growth animation that drives progress.
 */
#include "funds/charts/Plotwane.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartSummary.h"
#include "platform/Accessibility.h"
#include "platform/WhiteSurface.h"

#include <QPainter>
#include <QtNumeric>

Plotwane::Plotwane(const QRect &frame, QWidget *parent)
    : QWidget(parent) {
    // A function-local static, so the class is registered once, by the first instance, however
    // many charts are made.
    static const bool known = (Accessibility::addPicture(&staticMetaObject, QAccessible::Chart), true);
    Q_UNUSED(known)
    setGeometry(frame);
    setAccessibleName(QStringLiteral("走势图"));
    setAccessibleDescription(ChartSummary::none());
    m_content.size = frame.size();
    m_content.color = Utils::getHexColor(QStringLiteral("4a91d3"));
    WhiteSurface::apply(this);
}

void Plotwane::setAxisColor(const QColor &color) {
    m_content.axisColor = color;
    update();
}

void Plotwane::setColor(const QColor &color) {
    m_content.color = color;
    update();
}

// Worked out from the current size and margins at each call, so the result follows later changes
// to either.
qreal Plotwane::axisWidth() const {
    return geometry(m_content).axisWidth;
}
qreal Plotwane::axisHeight() const {
    return geometry(m_content).axisHeight;
}

void Plotwane::setChartData(const QList<RichChangeChartModel> &items) {
    m_content.values.clear();
    for (const RichChangeChartModel &item : items)
        m_content.values.append(ChartStyle::floatValue(item.profitPrice));
    // first and last must not be called on an empty list, so no items means empty dates; the old
    // description is still replaced.
    setAccessibleDescription(ChartSummary::line(QString(), items.isEmpty() ? QString() : items.first().dateTime,
                                                items.isEmpty() ? QString() : items.last().dateTime, m_content.values,
                                                ChartSummary::amount));
    m_growth.restart(this, AnimationMsec, [this](qreal progress) { m_content.progress = progress; });
}

void Plotwane::resizeEvent(QResizeEvent *) {
    // Content carries its own copy of the size because geometry and scene are static and see no
    // widget.
    m_content.size = size();
}

Plotwane::Geometry Plotwane::geometry(const Content &content) {
    Geometry result;
    result.axisWidth = content.size.width() - content.leftMargin - content.rightMargin;
    result.axisHeight = content.size.height() - content.topMargin - content.bottomMargin;
    result.baseline = content.topMargin + result.axisHeight;
    // With an axis height of 100, a minimum of 1 and a maximum of 3 the scale is 50 pixels per
    // unit, so the value 2 lies 50 above the baseline. Equal limits give one pixel per unit. While
    // neither limit is set, the span overflows to infinity, the scale is 0 and the points lie flat
    // on the baseline.
    const float span = std::abs(content.max - content.min);
    result.scale = content.max == content.min ? 1 : (qIsFinite(span) ? result.axisHeight / span : 0);
    const qreal lowest = content.min < std::numeric_limits<float>::max() ? content.min : 0;
    const qsizetype count = content.values.size();
    for (qsizetype i = 0; i < count; ++i) {
        // A skipped value still uses up its index, so its neighbours keep their x positions and
        // the line runs straight across the gap.
        const float value = content.values[i];
        if (!qIsFinite(value))
            continue;
        // A single point stands at the right end, where its dot is.
        const qreal x = content.leftMargin + (count > 1 ? i * result.axisWidth / (count - 1) : result.axisWidth);
        // Measured from the minimum, so the axis captions (maximum to minimum) match the line whatever its sign.
        const qreal y = result.baseline - result.scale * (qreal(value) - lowest);
        // A minimum of minus infinity makes the product 0 times infinity, which is NaN; such
        // points are left out.
        if (qIsFinite(y))
            result.points.append(QPointF(x, y));
    }
    return result;
}

namespace {

// Builds one closed four-sided piece for each pair of neighbouring points. Fewer than two points
// give an empty path.
QPainterPath areaUnder(const QList<QPointF> &points, qreal baseline) {
    QPainterPath area;
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        area.moveTo(points[i]);
        area.lineTo(points[i + 1]);
        area.lineTo(points[i + 1].x(), baseline);
        area.lineTo(points[i].x(), baseline);
        area.closeSubpath();
    }
    return area;
}

} // namespace

ChartScene Plotwane::scene(const Content &content) {
    const Geometry geometry = Plotwane::geometry(content);
    const qreal left = content.leftMargin;
    const qreal top = content.topMargin;
    ChartScene scene;

    const qreal axisX = content.yAxisPostion != 0 ? content.size.width() - content.rightMargin : left;
    scene.add(
        ChartLine{QPolygonF{QPointF(axisX, top), QPointF(axisX, top + geometry.axisHeight)}, content.axisColor, 0.5});
    scene.add(
        ChartLine{QPolygonF{QPointF(left, geometry.baseline), QPointF(left + geometry.axisWidth, geometry.baseline)},
                  content.axisColor, 0.5});

    if (!geometry.points.isEmpty()) {
        const QPointF first = geometry.points.first();
        const QPointF last = geometry.points.last();
        // The dots use the final points, not the risen ones, so they stand in place while the line
        // climbs to them. A single point gets this dot alone, without the halo.
        scene.add(ChartRect{QRectF(first.x() - 4, first.y() - 4, 8, 8), content.color, true});
        if (geometry.points.size() > 1) {
            QColor halo = content.color;
            halo.setAlphaF(0.3);
            scene.add(ChartRect{QRectF(last.x() - 8, last.y() - 8, 16, 16), halo, true});
            scene.add(ChartRect{QRectF(last.x() - 4, last.y() - 4, 8, 8), content.color, true});
        }
        // The line and the area rise from the x axis as the entry animation runs.
        QList<QPointF> risen;
        // With the baseline at 200 and a point at 100, a progress of 0.5 draws it at 150; progress
        // 1 gives its true place.
        for (const QPointF &point : geometry.points)
            risen.append(QPointF(point.x(), geometry.baseline + (point.y() - geometry.baseline) * content.progress));
        QColor fill = content.color;
        fill.setAlphaF(0.25);
        scene.add(ChartShape{areaUnder(risen, geometry.baseline), fill});
        scene.add(ChartLine{QPolygonF(risen), content.color, 2});
    }

    const qsizetype titles = content.yAxisTitles.size();
    const bool right = content.yAxisPostion != 0;
    const qreal labelX = right ? content.size.width() - content.rightMargin + 10 : 0;
    const qreal labelWidth = (right ? content.rightMargin : content.leftMargin) - 5;
    // The captions spread evenly from the top of the axis to the baseline: three on an axis 100
    // high stand at 0, 50 and 100 below the top. Each box is 14 high and ends at its level, so the
    // text sits above it.
    for (qsizetype i = 0; i < titles; ++i) {
        // A lone caption stands at the top.
        const qreal level = titles > 1 ? top + i * geometry.axisHeight / (titles - 1) : top;
        scene.add(ChartText{QRectF(labelX, level - 14, labelWidth, 14), content.yAxisTitles[i], QColor(Qt::gray), 12,
                            right ? Qt::AlignLeft : Qt::AlignRight});
    }
    return scene;
}

void Plotwane::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    ChartPainter::paint(painter, scene(m_content));
}
