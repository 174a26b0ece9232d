/*
 * Keeps what the chart shows in m_content and draws it through two caches. The setters end in
 * changed(), which drops the cached scene, renews the spoken description and asks for a repaint;
 * paintEvent then rebuilds the scene and the pixmap of its frame, and strokes the lines on top.
 * numOfLine steers the rest: both setDataArray overloads read it to decide which series to fill,
 * so it has to be set before the points arrive, and scene checks the filled lists against it.
 */
#include "funds/charts/TrendChartView1.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartSummary.h"
#include "funds/charts/TrendFrame.h"
#include "funds/charts/TrendLegend.h"
#include "platform/Accessibility.h"
#include "platform/Window.h"

#include <QPainter>

TrendChartView1::TrendChartView1(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_originY(frame.height() - 45) {
    static const bool known = (Accessibility::addPicture(&staticMetaObject, QAccessible::Chart), true);
    Q_UNUSED(known)
    setGeometry(frame);
    setAccessibleName(QStringLiteral("走势图"));
    setAccessibleDescription(ChartSummary::none());
}

// Every setter asks for a redraw, so a later reply always replaces what an earlier one showed; a screen reader
// hears the lines in words.
void TrendChartView1::changed() {
    // An empty m_scene is the sign for paintEvent to rebuild; it discards m_frame at the same
    // time, so the pixmap needs no clearing here.
    m_scene.reset();
    setAccessibleDescription(summary(m_content));
    update();
}

QString TrendChartView1::summary(const Content &content) {
    const QString titles[3] = {content.title1, content.title2, content.title3};
    const QList<float> *arrays[3] = {&content.array1, &content.array2, &content.array3};
    QStringList lines;
    for (int i = 0; i < 3; ++i) {
        if (!arrays[i]->isEmpty())
            lines << ChartSummary::line(titles[i], content.time1, content.time3, *arrays[i], ChartSummary::percent);
    }
    return ChartSummary::lines(lines);
}

void TrendChartView1::setText(QString &field, const QString &value) {
    field = value;
    changed();
}

void TrendChartView1::setNumOfLine(int count) {
    // Changing the count does not refill the lists: going from 2 to 3 leaves array3 empty, and
    // scene then draws no lines until setDataArray runs again.
    m_content.numOfLine = count;
    changed();
}

void TrendChartView1::setIsMoneyType(bool money) {
    m_content.isMoneyType = money;
    changed();
}

void TrendChartView1::setTitle1(const QString &title) {
    setText(m_content.title1, title);
}
void TrendChartView1::setTitle2(const QString &title) {
    setText(m_content.title2, title);
}
void TrendChartView1::setTitle3(const QString &title) {
    setText(m_content.title3, title);
}
void TrendChartView1::setLjProfit(const QString &value) {
    setText(m_content.ljProfit, value);
}
void TrendChartView1::setHsProfit(const QString &value) {
    setText(m_content.hsProfit, value);
}
void TrendChartView1::setPgProfit(const QString &value) {
    setText(m_content.pgProfit, value);
}

void TrendChartView1::setDataArray(const QList<Funt_profitInfo> &items) {
    const int lines = m_content.numOfLine;
    m_content.array1.clear();
    m_content.array2.clear();
    m_content.array3.clear();
    m_content.time1.clear();
    m_content.time3.clear();
    // A count other than 2 or 3 leaves the lists and dates empty, and changed() still runs, so the
    // old lines vanish.
    if ((lines == 2 || lines == 3) && !items.isEmpty()) {
        for (const Funt_profitInfo &item : items) {
            m_content.array1.append(ChartStyle::floatValue(item.ljProfit));
            m_content.array2.append(ChartStyle::floatValue(item.hzProfit));
            if (lines == 3)
                m_content.array3.append(ChartStyle::floatValue(item.tlProfit));
        }
        m_content.time1 = items.first().date;
        m_content.time3 = items.last().date;
    }
    changed();
}

void TrendChartView1::setDataArray(const QList<MoneyFundInfo> &items) {
    m_content.array1.clear();
    m_content.array2.clear();
    m_content.array3.clear();
    m_content.time1.clear();
    m_content.time3.clear();
    // Takes points only for a count of 1, whatever isMoneyType says; the yield goes to array1 and
    // the other two lists stay empty.
    if (m_content.numOfLine == 1 && !items.isEmpty()) {
        for (const MoneyFundInfo &item : items)
            m_content.array1.append(ChartStyle::floatValue(item.YIELD7DAY));
        m_content.time1 = items.first().DATE;
        m_content.time3 = items.last().DATE;
    }
    changed();
}

namespace {

QList<TrendLegend::Entry> legendEntries(const TrendChartView1::Content &content, const QColor (&colors)[3]) {
    const bool third = content.numOfLine == 3 || content.isMoneyType;
    const QString titles[3] = {content.title1, content.title2, content.title3};
    const QString raw[3] = {content.ljProfit, content.hsProfit, content.pgProfit};
    QString values[3];
    QColor valueColors[3];
    if (content.isMoneyType) {
        // ljProfit is shown as it came, while the other two are formatted to four decimals: a
        // value of 2.5 becomes 2.5000% in the second entry and 2.5000 in the third.
        values[0] = content.ljProfit;
        values[1] = QString::asprintf("%0.4f%%", ChartStyle::floatValue(content.hsProfit));
        values[2] = QString::asprintf("%0.4f", ChartStyle::floatValue(content.pgProfit));
        valueColors[0] = valueColors[1] = valueColors[2] = Utils::getHexColor(QStringLiteral("999999"));
    } else {
        for (int i = 0; i < 3; ++i) {
            const float value = ChartStyle::floatValue(raw[i]);
            values[i] = QString::asprintf("%0.2f%%", value);
            valueColors[i] = ChartStyle::signColor(value);
        }
    }
    QList<TrendLegend::Entry> entries;
    for (int i = 0; i < (third ? 3 : 2); ++i) {
        // A period without data has no value to show, and an entry with neither caption nor value no square.
        if (raw[i].isEmpty())
            values[i].clear();
        // Skipping an entry does not shift the colours, which go by i: without the first entry the
        // second still has colors[1].
        if (titles[i].isEmpty() && values[i].isEmpty())
            continue;
        entries.append(
            {content.isMoneyType ? QColor(Qt::transparent) : colors[i], titles[i], values[i], valueColors[i]});
    }
    return entries;
}

} // namespace

ChartScene TrendChartView1::scene(const Content &content, qreal originY, qreal screenWidth) {
    // A single ordinary line is blue; otherwise the first line is red, which keeps it apart from
    // the blue second one.
    const QColor colors[3] = {
        Utils::getHexColor(content.numOfLine == 1 && !content.isMoneyType ? QStringLiteral("53a3ed")
                                                                          : QStringLiteral("ef443d")),
        Utils::getHexColor(QStringLiteral("53a3ed")), Utils::getHexColor(QStringLiteral("fb9402"))};
    TrendFrame frame;
    frame.origin = QPointF(50, originY);
    frame.width = screenWidth - 80;

    ChartScene scene;
    frame.addAxes(scene, Utils::getHexColor(QStringLiteral("cccccc")));
    frame.addDates(scene, content.time1, content.time3, 10);
    if (content.numOfLine == 2 || content.numOfLine == 3 || content.isMoneyType) {
        const QList<TrendLegend::Entry> entries = legendEntries(content, colors);
        // Centres the legend: on a screen 375 wide, a legend of 200 starts at 87.5.
        const qreal start = screenWidth / 2 - TrendLegend::width(entries, TrendLegend::Small) / 2;
        TrendLegend::add(scene, entries, start, frame.top(), TrendLegend::Small);
    }
    frame.addGrid(scene, QColor::fromRgbF(0.8, 0.8, 0.8));

    const qsizetype count = content.array1.size();
    // With two or three lines, each list the count calls for must have as many points as array1,
    // so that one x step fits them all. For 5, 5 and 4 points with a count of 3, only the frame
    // and legend remain.
    bool qualify = false;
    switch (content.numOfLine) {
    case 3:
        qualify = count > 0 && content.array2.size() == count && content.array3.size() == count;
        break;
    case 2:
        qualify = count > 0 && content.array2.size() == count;
        break;
    case 1:
        qualify = true;
        break;
    default:
        break;
    }
    if (!qualify)
        return scene;
    // The list has three places whatever the count, so colours match by position; unused places
    // hold empty lists.
    const QList<QList<float>> series = {content.array1, content.numOfLine >= 2 ? content.array2 : QList<float>(),
                                        content.numOfLine == 3 ? content.array3 : QList<float>()};
    frame.addFittedSeries(scene, series, {colors[0], colors[1], colors[2]});
    return scene;
}

void TrendChartView1::paintEvent(QPaintEvent *) {
    if (!m_scene) {
        m_scene = scene(m_content, m_originY, Window::Width);
        // The pixmap holds the previous scene's dates, legend and labels, so it must go with that
        // scene.
        m_frame = QPixmap();
    }
    QPainter painter(this);
    // The frame's texts, axes and grid are drawn once per change of what the chart shows; a paint puts that picture
    // down and strokes the lines over it.
    // The device's density, also where the chart is rendered into an image of its own density.
    const qreal ratio = painter.deviceTransform().m11();
    // Also redrawn when the widget's size or the pixel ratio changes. At a ratio of 2, a 300 by
    // 200 chart gets a pixmap of 600 by 400 pixels that still measures 300 by 200 in widget units.
    if (m_frame.isNull() || m_frame.deviceIndependentSize() != QSizeF(size()) || m_frame.devicePixelRatio() != ratio) {
        m_frame = QPixmap(size() * ratio);
        m_frame.setDevicePixelRatio(ratio);
        m_frame.fill(Qt::transparent);
        QPainter framePainter(&m_frame);
        // seriesStart splits the items: addFittedSeries sets it after the axis labels, so what
        // comes before it belongs in the pixmap and the lines after it are stroked on each paint.
        ChartPainter::paint(framePainter, *m_scene, 0, m_scene->seriesStart);
    }
    painter.drawPixmap(0, 0, m_frame);
    ChartPainter::paint(painter, *m_scene, m_scene->seriesStart);
}
