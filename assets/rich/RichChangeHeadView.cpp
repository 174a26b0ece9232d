/*
 * Draws the asset chart as a plot with three caption labels around it, all direct children of the
 * header. The header starts with no height and takes its full height at the first showChart. Each
 * call deletes all direct children and builds new ones, so no outside code should keep pointers to
 * them.
 */
#include "assets/rich/RichChangeHeadView.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/Plotwane.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <QLabel>

namespace {
// The plot and the captions share these margins, so the dates stay lined up with the ends of the
// line.
constexpr qreal LeftMargin = 55;
constexpr qreal RightMargin = 30;
constexpr qreal TopMargin = 40;
constexpr qreal BottomMargin = 30;

QLabel *grey(QWidget *parent, const QString &text, int x, int y, int width) {
    auto *label = new Label(text, parent);
    label->setFont(Fonts::system(12));
    label->setStyleSheet(QStringLiteral("color: #999999;"));
    label->setGeometry(x, y, width, 14);
    return label;
}
} // namespace

RichChangeHeadView::RichChangeHeadView(QWidget *parent)
    : QWidget(parent) {
    resize(Window::Width, 0);
}

QStringList RichChangeHeadView::axisTitles(int max, int min) {
    // With max 100 and min 95 the half is 5 / 2 = 2, so the titles read 100, 98 and 95.
    return {QString::number(max), QString::number(max - (max - min) / 2), QString::number(min)};
}

void RichChangeHeadView::showChart(const RichChangeModel &model, const QList<RichChangeChartModel> &points) {
    resize(Window::Width, ChartHeight);
    // The old chart and its captions go together.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
    auto *plot = new Plotwane(QRect(0, 0, Window::Width, ChartHeight), this);
    m_chart = plot;
    plot->setYAxisPostion(0);
    plot->setAxisColor(Utils::getHexColor(QStringLiteral("999999")));
    plot->setColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    const int max = model.max.toInt();
    const int min = model.min.toInt();
    plot->setMax(float(max));
    plot->setMin(float(min));
    plot->setYAxisTitles(axisTitles(max, min));
    plot->setLeftMargin(LeftMargin);
    plot->setRightMargin(RightMargin);
    plot->setTopMargin(TopMargin);
    plot->setBottomMargin(BottomMargin);
    plot->setChartData(points);
    // This is 200 - 30 + 4 = 174, just under the plot area; a caption 14 high ends at 188.
    const int under = int(ChartHeight - BottomMargin + 4);
    // Ten characters keep the date of a stamp such as 2020-01-31 08:00 and drop the time.
    const QString first = points.first().dateTime.left(10);
    const QFont font = Fonts::system(12);
    grey(this, first, int(LeftMargin), under, int(Utils::widthForText(first, 14, font)) + 2);
    const int today = int(Utils::widthForText(QStringLiteral("今天"), 14, font)) + 2;
    // Starting one text width before the right margin makes the caption end where the plot does.
    grey(this, QStringLiteral("今天"), int(Window::Width - RightMargin) - today, under, today);
    grey(this, QStringLiteral("金额(元)"), 10, 4, 60);
    // Children added to a header already on screen stay hidden until shown.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->show();
}
