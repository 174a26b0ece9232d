/*
 * Lays out and paints a filled line chart whose data a subclass supplies through read(). Every
 * paint reads the content afresh, builds a scene from it and hands that to ChartPainter, while
 * reloadData() reads it too, for the spoken description. The scene is built in steps: the frame,
 * then the value range, then labels and captions, then the lines with their areas, and last the
 * dots and the bubble. margins() links the values to the plot, since the labels and the points
 * both rely on its top, step and range.
 */
#include "funds/charts/FilledTrendChart.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartSummary.h"
#include "funds/charts/ChartTicks.h"
#include "funds/charts/TrendLegend.h"
#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QPainter>
#include <QtNumeric>

// The x axis stands 45 points above the widget's lower edge, which leaves room for the date
// captions. The description starts as "no data" because read() is pure virtual here and can't be
// called from this constructor.
FilledTrendChart::FilledTrendChart(Kind kind, const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_originY(frame.height() - 45) {
    // A static initialiser runs once, so the class is registered with the first chart and not
    // again for later ones.
    static const bool known = (Accessibility::addPicture(&staticMetaObject, QAccessible::Chart), true);
    Q_UNUSED(known)
    setGeometry(frame);
    setAccessibleName(QStringLiteral("走势图"));
    setAccessibleDescription(ChartSummary::none());
}

void FilledTrendChart::setIsHasTitle(bool hasTitle) {
    m_hasTitle = hasTitle;
    update();
}

void FilledTrendChart::reloadData() {
    // This reading serves the words only; paintEvent() reads again for the picture.
    setAccessibleDescription(summary(m_kind, read()));
    update();
}

namespace {

// The points each line draws: seven for the cash account, line 0's count for a held fund.
qsizetype pointCount(FilledTrendChart::Kind kind, const QList<TrendChartLine> &lines) {
    return kind == FilledTrendChart::Kind::Plus ? 7 : (lines.isEmpty() ? 0 : lines.first().values.size());
}

} // namespace

QString FilledTrendChart::summary(Kind kind, const Content &content) {
    const qsizetype count = pointCount(kind, content.lines);
    // A held fund's chart draws no line of fewer than two points.
    if (kind == Kind::Profit && count < 2)
        return ChartSummary::none();
    const QString first = content.subScripts.value(0);
    const QString last = content.subScripts.isEmpty() ? QString() : content.subScripts.last();
    const int decimals = kind == Kind::Plus ? 3 : 2;
    QStringList lines;
    // Values past the drawn count are cut off, so the words cover no more points than the picture.
    for (const TrendChartLine &line : content.lines)
        lines << ChartSummary::line(line.title, first, last, line.values.mid(0, count),
                                    [decimals](float value) { return QString::number(value, 'f', decimals); });
    return ChartSummary::lines(lines);
}

FilledTrendChart::Margins FilledTrendChart::margins(float maximum, float minimum, Kind kind) {
    const ChartTicks::Grid grid = ChartTicks::grid(minimum, maximum, Cells, 0.01);
    Margins result;
    // The range stays 0 when no grid could be made, which scene() takes as the sign to draw no
    // values.
    if (grid.cells == 0)
        return result;
    result.maxValue = float(grid.top);
    result.minValue = float(grid.bottom());
    result.range = float(grid.step * Cells);
    result.step = float(grid.step);
    // The kind sets the least number of decimals. A flat line at 1.00 is widened to 0.99 to 1.01,
    // gets step 0.005 and a grid from 0.985 to 1.015, and so needs 3 decimals even for a held
    // fund.
    result.decimals = ChartTicks::decimals(grid.step, kind == Kind::Plus ? 3 : 2);
    return result;
}

// The frame keeps 6 points away from the point, a gap that bubbleShape() bridges with the tail.
// Above, the frame spans y - 33 to y - 6 and the label takes its upper 20 points; below, it spans
// y + 6 to y + 33 and the label its lower 20. The width grows with the text but is at least 50.
FilledTrendChart::Bubble FilledTrendChart::bubble(QPointF last, float value, qreal plotTop, Kind kind) {
    Bubble result;
    result.text = QString::asprintf(kind == Kind::Plus ? "%0.4f" : "%0.2f", value);
    const qreal width = std::max(Utils::widthForText(result.text, 27, Fonts::system(10)) + 10, 50.0);
    // The bubble's right edge meets the point; it stands above unless the point is near the plot's top.
    result.above = last.y() >= plotTop + 27;
    if (result.above) {
        result.frame = QRectF(last.x() - width, last.y() - 33, width, 27);
        result.label = QRectF(0, 0, width, 20);
    } else {
        result.frame = QRectF(last.x() - width, last.y() + 6, width, 27);
        result.label = QRectF(0, 7, width, 20);
    }
    return result;
}

namespace {

// A rounded body with a tail towards the point at its lower (above) or upper (below) right corner.
QPainterPath bubbleShape(const FilledTrendChart::Bubble &bubble) {
    // The label is relative to the frame, so it is moved to chart coordinates first. The tail's
    // tip, 6 points beyond the frame at its right edge, then falls exactly on the data point.
    const QRectF body = bubble.label.translated(bubble.frame.topLeft());
    QPainterPath shape;
    shape.addRoundedRect(body, 4, 4);
    QPolygonF tail;
    const qreal right = bubble.frame.right();
    if (bubble.above)
        tail << QPointF(right - 12, body.bottom()) << QPointF(right, bubble.frame.bottom() + 6)
             << QPointF(right - 4, body.bottom());
    else
        tail << QPointF(right - 12, body.top()) << QPointF(right, bubble.frame.top() - 6)
             << QPointF(right - 4, body.top());
    QPainterPath pointer;
    pointer.addPolygon(tail);
    pointer.closeSubpath();
    // Uniting the two paths gives one outline, so the overlap of tail and body is not left as a
    // hole by the fill rule.
    return shape.united(pointer);
}

// The printed text is tested rather than the value: -0.001 at 2 decimals prints as "-0.00", reads
// back as 0 and is written again without the sign.
QString axisLabel(double value, int decimals) {
    // A rest of the subtraction that prints as minus zero is zero.
    const QString text = QString::number(value, 'f', decimals);
    return ChartStyle::floatValue(text) == 0 ? QString::number(0.0, 'f', decimals) : text;
}

} // namespace

ChartScene FilledTrendChart::scene(Kind kind, const Content &content, qreal originY, qreal screenWidth) {
    const QPointF origin(15, originY);
    const qreal originX = 15;
    const qreal width = screenWidth - 2 * 15;
    const qreal plotTop = origin.y() - PlotHeight;
    const QColor grey = Utils::getHexColor(QStringLiteral("999999"));
    ChartScene scene;

    if (content.hasTitle)
        TrendLegend::addForLines(scene, content.lines, false, plotTop, screenWidth);
    const QColor axis = Utils::getHexColor(QStringLiteral("f1f1f1"));
    scene.add(ChartLine{QPolygonF{origin, QPointF(origin.x() + width, origin.y())}, axis, 1});
    scene.add(ChartLine{QPolygonF{origin, QPointF(origin.x(), plotTop)}, axis, 1});
    const QColor grid = Utils::getHexColor(QStringLiteral("f5f5f5"));
    for (int k = 1; k <= Cells; ++k) {
        const qreal y = origin.y() - k * CellHeight;
        scene.add(ChartLine{QPolygonF{QPointF(origin.x(), y), QPointF(origin.x() + width, y)}, grid, 0.5});
    }

    // Points: seven for the cash account, line 0's count for a held fund (at least two to draw anything).
    const qsizetype count = pointCount(kind, content.lines);
    // The title and empty frame are already in the scene and stay visible.
    if (kind == Kind::Profit && count < 2)
        return scene;
    QList<QList<float>> series;
    float maximum = qQNaN();
    float minimum = qQNaN();
    for (const TrendChartLine &line : content.lines) {
        QList<float> values = line.values.mid(0, count);
        // Short lines are padded with NaN, so every series has `count` entries and can be indexed
        // alike; the gaps are skipped later.
        while (values.size() < count)
            values.append(qQNaN());
        for (float value : values) {
            if (!qIsFinite(value))
                continue;
            // NaN marks "nothing seen yet", so the first finite value replaces it whatever its
            // sign.
            maximum = qIsNaN(maximum) ? value : std::max(maximum, value);
            minimum = qIsNaN(minimum) ? value : std::min(minimum, value);
        }
        series.append(values);
    }
    // Without a finite value the axis is laid around 0 and still gets its labels, from 0.015 down
    // to -0.015.
    if (qIsNaN(maximum))
        maximum = minimum = 0;
    const Margins margin = margins(maximum, minimum, kind);
    if (!(margin.range > 0) || !qIsFinite(margin.range))
        return scene;

    for (int k = 0; k <= Cells; ++k) {
        // Labels run from the top line down. The top one hangs below its line, the bottom one
        // stands above the x axis, and those between are lifted by about half their height to
        // centre on their line.
        const qreal lift = k == 0 ? 0 : (k == Cells ? 14 : 7);
        scene.add(ChartText{QRectF(originX + 5, plotTop + k * CellHeight - lift, 50, 15),
                            axisLabel(double(margin.maxValue) - k * double(margin.step), margin.decimals), grey, 10});
    }

    const qreal captionY = origin.y() + 10;
    if (kind == Kind::Plus) {
        const qsizetype captions = content.subScripts.size();
        // A single caption takes the whole width, which also avoids dividing by 0. Otherwise the
        // outer captions align with the plot's edges and the inner ones are centred on their
        // positions.
        const qreal spacing = captions > 1 ? width / qreal(captions - 1) : width;
        for (qsizetype i = 0; i < captions; ++i) {
            if (i == 0)
                scene.add(ChartText{QRectF(origin.x(), captionY, spacing, 15), content.subScripts[i], grey, 11});
            else if (i == captions - 1)
                scene.add(ChartText{QRectF(origin.x() + width - spacing, captionY, spacing, 15), content.subScripts[i],
                                    grey, 11, Qt::AlignRight});
            else
                scene.add(ChartText{QRectF(origin.x() + i * spacing - spacing / 2, captionY, spacing, 15),
                                    content.subScripts[i], grey, 11, Qt::AlignHCenter});
        }
        // Seven points make six equal steps, so each dashed line passes through the x position of
        // an inner point.
        for (int k = 1; k < Cells; ++k) {
            const qreal x = origin.x() + k * width / Cells;
            scene.add(ChartLine{QPolygonF{QPointF(x, origin.y()), QPointF(x, plotTop)}, grid, 0.5, true});
        }
    } else if (!content.subScripts.isEmpty()) {
        scene.add(ChartText{QRectF(origin.x(), captionY, 100, 15), content.subScripts.first(), grey, 11});
        scene.add(ChartText{QRectF(screenWidth - 15 - 100, captionY, 100, 15), content.subScripts.last(), grey, 11,
                            Qt::AlignRight});
    }

    // Each line: its stroke, the pale area down to the x axis and a dot on its last point; the bubble shows the
    // last line's value.
    const qreal xStep = width / qreal(count - 1);
    // With a top of 1.015 and a range of 0.03, the value 1.00 lies 0.015 / 0.03 * 270 = 135 points
    // below the plot's top, in the middle.
    const auto pixel = [&](qsizetype i, float value) {
        return QPointF(origin.x() + i * xStep, plotTop + (margin.maxValue - value) / margin.range * PlotHeight);
    };
    const QColor areaColor = Utils::getHexColor(QStringLiteral("53a3ed"), 0.1);
    // Dots and bubble are held back until all lines are in the scene; otherwise the area of a
    // later line would tint the dots of an earlier one.
    QList<ChartItem> marks;
    for (qsizetype l = 0; l < series.size(); ++l) {
        QPolygonF line;
        qsizetype lastIndex = -1;
        for (qsizetype i = 0; i < count; ++i) {
            // A missing value is left out but later points keep their own x, so the stroke runs
            // straight across the gap.
            if (!qIsFinite(series[l][i]))
                continue;
            line.append(pixel(i, series[l][i]));
            lastIndex = i;
        }
        // Such a line also gets no dot, and if it is the last line the chart has no bubble.
        if (line.size() < 2)
            continue;
        const QColor color = content.lines[l].color;
        scene.add(ChartLine{line, color, 1});
        QPainterPath area;
        area.addPolygon(line);
        area.lineTo(line.last().x(), origin.y());
        area.lineTo(origin.x(), origin.y());
        area.closeSubpath();
        scene.add(ChartShape{area, areaColor});
        const QPointF last = line.last();
        // The white disc over the coloured one leaves a ring 3 points wide.
        marks.append(ChartRect{QRectF(last.x() - 6, last.y() - 6, 12, 12), color, true});
        marks.append(ChartRect{QRectF(last.x() - 3, last.y() - 3, 6, 6), Qt::white, true});
        if (l == series.size() - 1) {
            const float value = series[l][lastIndex];
            const Bubble shown = bubble(last, value, plotTop, kind);
            // For a held fund, a value of 0 shares the colour of a loss.
            const QColor fill = kind == Kind::Plus ? Utils::getHexColor(QStringLiteral("53a3ed"))
                                                   : Utils::getHexColor(value > 0 ? QStringLiteral("ef443b")
                                                                                  : QStringLiteral("3fae30"));
            marks.append(ChartShape{bubbleShape(shown), fill});
            marks.append(ChartText{shown.label.translated(shown.frame.topLeft()).adjusted(0, 3, 0, 0), shown.text,
                                   Qt::white, 10, Qt::AlignHCenter});
        }
    }
    for (const ChartItem &mark : marks)
        scene.add(mark);
    return scene;
}

void FilledTrendChart::paintEvent(QPaintEvent *) {
    Content content = read();
    // The widget's own title setting overrides whatever read() filled in.
    content.hasTitle = m_hasTitle;
    QPainter painter(this);
    ChartPainter::paint(painter, scene(m_kind, content, m_originY, Window::Width));
}
