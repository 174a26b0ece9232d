/*
 * Reads its lines from the data source at each paint instead of keeping them. read() collects the
 * lines and, when their range can be fitted, the captions of the first and last point; scene turns
 * that Content into drawing items, and reloadData uses the same read() for the spoken description.
 * plotted() evens out the line lengths in both read() and scene, so the range tested is the one
 * that is drawn.
 */
#include "funds/charts/TrendChartViews.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartSummary.h"
#include "funds/charts/TrendFrame.h"
#include "funds/charts/TrendLegend.h"
#include "platform/Accessibility.h"
#include "platform/Window.h"

#include <QPainter>

TrendChartViews::TrendChartViews(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_originY(frame.height() - 45) {
    static const bool known = (Accessibility::addPicture(&staticMetaObject, QAccessible::Chart), true);
    Q_UNUSED(known)
    setGeometry(frame);
    setAccessibleName(QStringLiteral("收益走势"));
    setAccessibleDescription(ChartSummary::none());
}

void TrendChartViews::setDataSource(TrendChartViewsDataSource *dataSource) {
    m_dataSource = dataSource;
    // The screens hand a chart its data source once the values are there.
    reloadData();
}

void TrendChartViews::reloadData() {
    // This reading serves the description only; the repaint asks the data source again, so it must
    // still answer then.
    const Content content = read();
    QStringList lines;
    // Lines that will not be drawn are not spoken either.
    for (const TrendChartLine &line : content.fits ? content.lines : QList<TrendChartLine>())
        lines << ChartSummary::line(line.title, content.firstSubScript, content.lastSubScript, line.values,
                                    ChartSummary::percent);
    setAccessibleDescription(ChartSummary::lines(lines));
    update();
}

namespace {

// Line 0 sets the number of points; every line is read that far, a missing value leaving a gap.
QList<QList<float>> plotted(const QList<TrendChartLine> &lines) {
    QList<QList<float>> series;
    const qsizetype count = lines.isEmpty() ? 0 : lines.first().values.size();
    for (const TrendChartLine &line : lines) {
        QList<float> values = line.values.mid(0, count);
        while (values.size() < count)
            values.append(qQNaN());
        series.append(values);
    }
    return series;
}

} // namespace

TrendChartViews::Content TrendChartViews::read() {
    Content content;
    content.lines = TrendChartLine::read(m_dataSource, this);
    const QList<QList<float>> series = plotted(content.lines);
    // These tests come before the captions are asked for, so the pointer is used below only once
    // lines have come back. An empty first line ends it too, since its last index would be -1.
    if (series.isEmpty() || series.first().isEmpty() || !TrendAxis::canFit(TrendAxis::range(series)))
        return content;
    content.fits = true;
    content.firstSubScript = m_dataSource->subScriptForTrendChartViewAtIndex(this, 0);
    content.lastSubScript = m_dataSource->subScriptForTrendChartViewAtIndex(this, int(series.first().size() - 1));
    return content;
}

ChartScene TrendChartViews::scene(const Content &content, qreal originY, qreal screenWidth) {
    TrendFrame frame;
    frame.origin = QPointF(50, originY);
    frame.width = screenWidth - 50 - 20;

    ChartScene scene;
    TrendLegend::addForLines(scene, content.lines, true, frame.top(), screenWidth);
    frame.addAxes(scene, Utils::getHexColor(QStringLiteral("cccccc")));
    frame.addGrid(scene, Utils::getHexColor(QStringLiteral("dedede")));

    const QList<QList<float>> series = plotted(content.lines);
    if (series.isEmpty() || series.first().isEmpty())
        return scene;
    QList<QColor> colors;
    for (const TrendChartLine &line : content.lines)
        colors.append(line.color);
    // Dates are added only under fitted lines. They come after seriesStart, which makes no
    // difference while paintEvent paints the scene whole.
    if (frame.addFittedSeries(scene, series, colors))
        frame.addDates(scene, content.firstSubScript, content.lastSubScript, 11);
    return scene;
}

void TrendChartViews::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    ChartPainter::paint(painter, scene(read(), m_originY, Window::Width));
}
