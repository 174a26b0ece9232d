/*
 * Draws two percentage lines under a legend from values pushed in by setters. setDataArray splits
 * the points into two parallel lists with their end dates, setHsProfit and setPgProfit supply the
 * legend figures, and each asks for a repaint. paintEvent then builds a whole new ChartScene from
 * m_content through the static scene and hands it to ChartPainter.
 */
#include "funds/charts/TrendChartView.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartSummary.h"
#include "funds/charts/TrendFrame.h"
#include "funds/charts/TrendLegend.h"
#include "platform/Accessibility.h"
#include "platform/Window.h"

#include <QPainter>

// The origin lies 45 above the bottom edge: a frame 200 high puts the x axis at 155, with room for
// the dates beneath it.
TrendChartView::TrendChartView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_originY(frame.height() - 45) {
    // A function-local static, so the class is registered once however many charts are made; the
    // comma expression only supplies a value to store.
    static const bool known = (Accessibility::addPicture(&staticMetaObject, QAccessible::Chart), true);
    Q_UNUSED(known)
    setGeometry(frame);
    setAccessibleName(QStringLiteral("收益走势"));
    setAccessibleDescription(ChartSummary::none());
}

void TrendChartView::setDataArray(const QList<ProfitInfo> &items) {
    m_content.array1.clear();
    m_content.array2.clear();
    for (const ProfitInfo &item : items) {
        m_content.array1.append(ChartStyle::floatValue(item.hsProfit));
        m_content.array2.append(ChartStyle::floatValue(item.pgProfit));
    }
    // first() and last() need a non-empty list, so without points both dates stay empty and
    // addDates leaves them out.
    m_content.time1 = items.isEmpty() ? QString() : items.first().dateTime;
    m_content.time3 = items.isEmpty() ? QString() : items.last().dateTime;
    setAccessibleDescription(ChartSummary::line(QStringLiteral("组合"), m_content.time1, m_content.time3,
                                                m_content.array2, ChartSummary::percent) +
                             QStringLiteral("；") +
                             ChartSummary::line(QStringLiteral("沪深300"), m_content.time1, m_content.time3,
                                                m_content.array1, ChartSummary::percent));
    update();
}

// The legend values also ask for a redraw, so the latest reply is always what is shown.
void TrendChartView::setHsProfit(const QString &value) {
    m_content.hsProfit = value;
    update();
}

void TrendChartView::setPgProfit(const QString &value) {
    m_content.pgProfit = value;
    update();
}

ChartScene TrendChartView::scene(const Content &content, qreal originY, qreal screenWidth) {
    const QColor hsColor = Utils::getHexColor(QStringLiteral("53a3ed"));
    const QColor pgColor = Utils::getHexColor(QStringLiteral("ef443d"));
    TrendFrame frame;
    frame.origin = QPointF(50, originY);
    // With a screen width of 375 the axis is 305 long and runs from 50 to 355.
    frame.width = screenWidth - 70;

    ChartScene scene;
    frame.addAxes(scene, Utils::getHexColor(QStringLiteral("cccccc")));
    frame.addDates(scene, content.time1, content.time3, 11);

    // The legend figures are set apart from the points and are not taken from the last value of a
    // line.
    const float hs = ChartStyle::floatValue(content.hsProfit);
    const float pg = ChartStyle::floatValue(content.pgProfit);
    const QList<TrendLegend::Entry> entries = {
        {hsColor, QStringLiteral("沪深300:"), QString::asprintf("%0.2f%%", hs), ChartStyle::signColor(hs)},
        {pgColor, QStringLiteral("本方案:"), QString::asprintf("%0.2f%%", pg), ChartStyle::signColor(pg)}};
    // Not centred on its width: the legend starts 105 points left of the screen's middle.
    const qreal titleOffsetX = screenWidth / 2 - 125;
    TrendLegend::add(scene, entries, titleOffsetX + frame.origin.x() - 30, frame.top(), TrendLegend::large(20));

    frame.addGrid(scene, Utils::getHexColor(QStringLiteral("dedede")));

    const qsizetype count = content.array1.size();
    // Without points, or with lists of unequal length, the scene ends here with its axes, legend
    // and grid.
    if (count == 0 || content.array2.size() != count)
        return scene;
    frame.addFittedSeries(scene, {content.array1, content.array2}, {hsColor, pgColor});
    return scene;
}

void TrendChartView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    ChartPainter::paint(painter, scene(m_content, m_originY, Window::Width));
}
