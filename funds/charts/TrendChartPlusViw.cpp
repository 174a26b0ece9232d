/*
 * Draws an intraday line of rates under a legend of date, estimated value and estimated rate. Each
 * setter stores into one Content record and ends in changed, which announces a new accessible
 * description and asks for a repaint. The static summary and scene both read that record, one for
 * words and one for shapes. The y axis does not use TrendAxis::fit: it is symmetric, with 0 on the
 * middle line.
 */
#include "funds/charts/TrendChartPlusViw.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartSummary.h"
#include "funds/charts/TrendFrame.h"
#include "funds/charts/TrendLegend.h"
#include "platform/Accessibility.h"
#include "platform/Window.h"

#include <QPainter>
#include <QTime>

// The x axis is placed 45 above the bottom of the frame, which leaves room for the time captions;
// a frame 245 high puts it at 200.
TrendChartPlusViw::TrendChartPlusViw(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_originY(frame.height() - 45) {
    // Registered once for the class. The callback is bound to this class's meta object, which is
    // what its static_cast relies on.
    static const bool known =
        (Accessibility::addPicture(
             &staticMetaObject, QAccessible::Chart,
             [](QWidget *chart) { return summary(static_cast<TrendChartPlusViw *>(chart)->content()); }),
         true);
    Q_UNUSED(known)
    setGeometry(frame);
    setAccessibleName(QStringLiteral("实时估值"));
}

void TrendChartPlusViw::changed() {
    Accessibility::descriptionChanged(this);
    update();
}

void TrendChartPlusViw::setDataArray(const QList<DetailEvalueInfo> &items) {
    // A value's index is its minute on the time axis, so each item must add exactly one value, in
    // order.
    m_content.array1.clear();
    for (const DetailEvalueInfo &item : items)
        m_content.array1.append(ChartStyle::floatValue(item.rate));
    changed();
}

// The legend texts also ask for a redraw, so the latest reply is always what is shown.
void TrendChartPlusViw::setDate(const QString &date) {
    m_content.date = date;
    changed();
}

void TrendChartPlusViw::setCurrentValue(const QString &value) {
    m_content.currentValue = value;
    changed();
}

void TrendChartPlusViw::setCurrentRate(const QString &rate) {
    m_content.currentRate = rate;
    changed();
}

// Twice the larger distance from 0 plus a small margin: extremes of 1.2 and -0.5 give 2.6, an axis
// from -1.3 to 1.3. The 0.2 keeps the range above 0 for an empty or all-zero series, since pixels
// are computed by dividing by it.
float TrendChartPlusViw::valueRange(const QList<float> &values) {
    const TrendAxis::Range range = TrendAxis::range({values});
    return float(2.0 * std::max(std::abs(range.maxValue), std::abs(range.minValue)) + 0.2);
}

// Skips the midday break. The last morning minute reads 11:30 and the next one 13:01, so 13:00 is
// never returned. Minutes outside the day are clamped to its first or last one.
QString TrendChartPlusViw::timeOfMinute(qsizetype minute) {
    constexpr int Morning = Minutes / 2;
    const qsizetype shown = std::clamp<qsizetype>(minute, 0, Minutes);
    const QTime time =
        shown <= Morning ? QTime(9, 30).addSecs(int(shown) * 60) : QTime(13, 0).addSecs(int(shown - Morning) * 60);
    return time.toString(QStringLiteral("HH:mm"));
}

QString TrendChartPlusViw::summary(const Content &content) {
    // The legend's words, where the estimate has them.
    QStringList legend;
    if (!content.date.isEmpty())
        legend << QStringLiteral("日期 ") + content.date;
    if (!content.currentValue.isEmpty())
        legend << QStringLiteral("估算净值 ") +
                      QString::asprintf("%0.4f", double(ChartStyle::floatValue(content.currentValue)));
    if (!content.currentRate.isEmpty())
        legend << QStringLiteral("估算涨幅 ") +
                      QString::asprintf("%0.2f%%", double(ChartStyle::floatValue(content.currentRate)));
    // The first value belongs to 09:30, so the last one's minute is the count less one: 31 values
    // end at 10:00.
    const QString line =
        ChartSummary::line(QStringLiteral("估算涨幅"), QStringLiteral("09:30"),
                           content.array1.isEmpty() ? QString() : timeOfMinute(content.array1.size() - 1),
                           content.array1, ChartSummary::percent);
    return legend.isEmpty() ? line : legend.join(QStringLiteral("，")) + QStringLiteral("；") + line;
}

// On a screen 375 wide the plot is 295 wide, from x 50 to 345, and a quarter of it is 73.75.
ChartScene TrendChartPlusViw::scene(const Content &content, qreal originY, qreal screenWidth) {
    TrendFrame frame;
    frame.origin = QPointF(50, originY);
    frame.width = screenWidth - 80;
    const qreal quarter = frame.width / 4;
    const QPointF o = frame.origin;
    const QColor grey = Utils::getHexColor(QStringLiteral("999999"));

    ChartScene scene;
    frame.addAxes(scene, Utils::getHexColor(QStringLiteral("cccccc")));

    const QColor captionColor = Utils::getHexColor(QStringLiteral("333333"));
    // An estimate that has not come yet is unknown, not zero.
    const auto figure = [&](const QString &caption, const QString &text, const char *format) {
        if (text.isEmpty())
            return TrendLegend::Entry{Qt::transparent, caption, QStringLiteral("--"), captionColor};
        const float number = ChartStyle::floatValue(text);
        return TrendLegend::Entry{Qt::transparent, caption, QString::asprintf(format, double(number)),
                                  ChartStyle::signColor(number)};
    };
    const QList<TrendLegend::Entry> entries = {{Qt::transparent, QStringLiteral("日期:"), content.date, captionColor},
                                               figure(QStringLiteral("估算净值:"), content.currentValue, "%0.4f"),
                                               figure(QStringLiteral("估算涨幅:"), content.currentRate, "%0.2f%%")};
    // Half the legend's width left of the screen's centre: a legend 200 wide on a 375 screen
    // starts at 87.5. Width and drawing must use the same size, or it would sit off centre.
    TrendLegend::add(scene, entries, screenWidth / 2 - TrendLegend::width(entries, TrendLegend::Small) / 2, frame.top(),
                     TrendLegend::Small);

    frame.addGrid(scene, QColor::fromRgbF(0.8, 0.8, 0.8));
    const QColor dash = Utils::getHexColor(QStringLiteral("dedede"));
    // Only the three inner verticals are added; the loop leaves out both edges of the plot.
    for (int k = 1; k < TrendAxis::Cells; ++k) {
        const qreal x = o.x() + k * quarter;
        scene.add(ChartLine{QPolygonF{QPointF(x, o.y()), QPointF(x, o.y() - 4 * frame.cellHeight)}, dash, 0.5, true});
    }

    // Each quarter of the axis is one trading hour; the morning ends and the afternoon starts on the middle line.
    const qreal timeY = o.y() + 10;
    // The outer captions align with the ends of the plot, while the inner ones are centred in
    // boxes 80 wide that start 40 before their line. With a quarter of 73.75, the box for 10:30
    // runs from 83.75 to 163.75 around the line at 123.75.
    scene.add(ChartText{QRectF(o.x(), timeY, 80, 15), QStringLiteral("09:30"), grey, 10, Qt::AlignLeft});
    scene.add(
        ChartText{QRectF(o.x() + quarter - 40, timeY, 80, 15), QStringLiteral("10:30"), grey, 10, Qt::AlignHCenter});
    scene.add(ChartText{QRectF(o.x() + 2 * quarter - 40, timeY, 80, 15), QStringLiteral("11:30/13:00"), grey, 10,
                        Qt::AlignHCenter});
    scene.add(ChartText{QRectF(o.x() + 3 * quarter - 40, timeY, 80, 15), QStringLiteral("14:00"), grey, 10,
                        Qt::AlignHCenter});
    scene.add(
        ChartText{QRectF(o.x() + frame.width - 80, timeY, 80, 15), QStringLiteral("15:00"), grey, 10, Qt::AlignRight});

    TrendAxis::Fit fit;
    fit.range = valueRange(content.array1);
    fit.step = fit.range / TrendAxis::Cells;
    fit.top = fit.range / 2;
    fit.zeroIndex = 2;
    // Non-finite values are already left out of the range, so this concerns finite ones too large
    // to double in a float. The scene then ends with its axes, grid, legend and time captions,
    // without value labels or a line.
    if (!qIsFinite(fit.range))
        return scene;
    frame.addAxisLabels(scene, fit);
    // Still dashed: the intraday line is drawn in the grid's dash pattern.
    frame.addSeries(scene, content.array1, frame.width / Minutes, Utils::getHexColor(QStringLiteral("ef443d")), fit,
                    true);
    return scene;
}

void TrendChartPlusViw::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // The plot's width follows Window::Width, not the widget's own width, while its vertical
    // position comes from the frame given at construction.
    ChartPainter::paint(painter, scene(m_content, m_originY, Window::Width));
}
