/*
 * Draws a fund's asset allocation as one stacked bar per report date, with a legend, two axes and
 * the exact percentages listed under each bar. setDataArray() turns the reports into AssetSplit
 * values and restarts the growth animation, which updates the progress held in m_content. Painting
 * and the spoken summary both read that same content, so they cannot disagree about the figures.
 * The bars grow with the progress, while the text shows the final values from the start.
 */
#include "funds/charts/BarChartView.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartSummary.h"
#include "platform/Accessibility.h"
#include "platform/Fonts.h"
#include "platform/WhiteSurface.h"
#include "platform/Window.h"

#include <QPainter>

namespace {
// The order stocks, bonds, other is shared by the colours, tops and shares in scene() and by the
// shares in summary(), which are matched by index. A change of order has to be made in all of
// them.
const QString Captions[3] = {QStringLiteral("股票型基金"), QStringLiteral("债券型基金"), QStringLiteral("其他")};
} // namespace

BarChartView::BarChartView(const QRect &frame, QWidget *parent)
    : QWidget(parent) {
    // Registered once for the class, at the first construction. The callback reads the content
    // when it is asked, so later data needs no new registration.
    static const bool known =
        (Accessibility::addPicture(
             &staticMetaObject, QAccessible::Chart,
             [](QWidget *chart) { return summary(static_cast<BarChartView *>(chart)->content()); }),
         true);
    Q_UNUSED(known)
    setGeometry(frame);
    setAccessibleName(QStringLiteral("资产配置"));
    WhiteSurface::apply(this);
}

// Replaces all bars. An empty list is allowed and leaves the legend and the axes.
void BarChartView::setDataArray(const QList<FundAssetInfo> &items) {
    m_content.bars.clear();
    m_content.dates.clear();
    for (const FundAssetInfo &item : items) {
        // A bar and its date are appended together, so both lists share an index. Shares that are
        // not finite or do not add up to 100 are settled in fromShares().
        m_content.bars.append(
            AssetSplit::fromShares(ChartStyle::floatValue(item.SIPCTNV), ChartStyle::floatValue(item.BCTNV)));
        m_content.dates.append(item.ENDDATE);
    }
    // Announced after the content is complete, so that a reader who asks at once gets the new
    // figures.
    Accessibility::descriptionChanged(this);
    m_growth.restart(this, AnimationMsec, [this](qreal progress) { m_content.progress = progress; });
}

// Gives one entry per bar, its date followed by the three captions with their percentages. Parts
// of 0 are named too, as in the list under each bar.
QString BarChartView::summary(const Content &content) {
    QStringList bars;
    for (qsizetype i = 0; i < content.bars.size(); ++i) {
        const AssetSplit &bar = content.bars.at(i);
        const float shares[3] = {bar.stockShare(), bar.bondShare(), bar.otherShare()};
        QList<std::pair<QString, QString>> parts;
        for (int k = 0; k < 3; ++k)
            parts.append({Captions[k], QString::asprintf("%0.2f%%", double(shares[k]))});
        bars << QStringList{content.dates.value(i), ChartSummary::entries(parts)}.join(QStringLiteral("："));
    }
    return ChartSummary::lines(bars);
}

// Works in the view's coordinates with y growing downwards: the origin is the plot's lower left
// corner, and 100% lies 180 above it at y = 65. A screen 375 wide leaves 375 - 45 - 30 = 300 for
// the bars.
ChartScene BarChartView::scene(const Content &content, qreal screenWidth) {
    const QPointF origin(45, 245);
    const qreal width = screenWidth - 45 - 30;
    const qreal height = 180;
    const QColor colors[3] = {QColor(253, 170, 38), QColor(68, 143, 232), QColor(128, 44, 209)};
    const QColor captionColor = Utils::getHexColor(QStringLiteral("333333"));
    const QColor grey = Utils::getHexColor(QStringLiteral("999999"));
    ChartScene scene;

    // Legend: the third caption takes a rectangle as wide as the second.
    const qreal legendY = origin.y() - height - 45;
    qreal x = screenWidth * 0.5 - 160 + 15 + origin.x();
    qreal captionWidth = 0;
    for (int i = 0; i < 3; ++i) {
        scene.add(ChartRect{QRectF(x, legendY, 11, 11), colors[i]});
        // The width carries over from one pass to the next, which is how the third caption comes
        // by the second's; the loop must therefore run in order.
        if (i < 2)
            captionWidth = Utils::widthForText(Captions[i], 11, Fonts::system(11));
        scene.add(ChartText{QRectF(x + 13.5, legendY - 1, captionWidth, 11), Captions[i], captionColor, 11});
        // Moves past the square with its gap (13.5), the caption, and 11 more before the next
        // square.
        x += 13.5 + captionWidth + 11;
    }

    const QColor axis = Utils::getHexColor(QStringLiteral("cccccc"));
    scene.add(ChartLine{QPolygonF{origin, QPointF(origin.x() + width, origin.y())}, axis, 1});
    scene.add(ChartLine{QPolygonF{origin, QPointF(origin.x(), origin.y() - height)}, axis, 1});
    // The label's box is 15 high and starts 8 above the 50% level at y = 155, so the text sits
    // about level with it. Its right edge at x = 35 stays 10 clear of the axis.
    scene.add(
        ChartText{QRectF(-15, origin.y() - height * 0.5 - 8, 50, 15), QStringLiteral("50%"), grey, 10, Qt::AlignRight});
    scene.add(
        ChartText{QRectF(-15, origin.y() - height - 8, 50, 15), QStringLiteral("100%"), grey, 10, Qt::AlignRight});

    const qsizetype count = content.bars.size();
    // Leaves before the division by `count` below.
    if (count == 0)
        return scene;
    // Each bar has an equal slot and fills half of it. Three bars on 300 get slots of 100 and a
    // width of 50.
    const qreal step = width / count;
    const qreal barWidth = step * 0.5;
    const QColor shareGrey = QColor(136, 136, 136);
    for (qsizetype i = 0; i < count; ++i) {
        const AssetSplit &bar = content.bars[i];
        // This is the bar's centre, as the bar is drawn as a thick vertical line. With three bars
        // on a screen 375 wide the centres are 105, 205 and 305, so the first covers 80 to 130.
        const qreal barX = i * step + barWidth + 10 + origin.x();
        scene.add(
            ChartText{QRectF(barX - 30, origin.y() + 8, 60, 15), content.dates.value(i), grey, 10, Qt::AlignHCenter});
        // The full-height stock segment first, the shorter ones over it.
        const float tops[3] = {bar.whole, bar.otherAndBonds, bar.other};
        // The tops are heights from the axis that set where a segment ends; the shares are the
        // parts themselves and are what the text prints.
        const float shares[3] = {bar.stockShare(), bar.bondShare(), bar.otherShare()};
        for (int k = 0; k < 3; ++k) {
            // Tops of 100, 40 and 10 end at y = 65, 173 and 227 once grown. Each later line covers
            // the foot of the one before, which leaves a stock band 108 high, 60% of 180. The
            // progress scales all three alike, so the proportions hold during the growth.
            const qreal top = origin.y() - tops[k] * content.progress / 100 * height;
            // A part with no height gets no line, but its row of text below is still written.
            if (tops[k] > 0)
                scene.add(ChartLine{QPolygonF{QPointF(barX, origin.y()), QPointF(barX, top)}, colors[k], barWidth});
            // Turns the order round so that the rows read stocks, bonds, other from top to bottom,
            // 80, 60 and 40 above the view's lower edge.
            const int row = 2 - k;
            scene.add(ChartRect{QRectF(barX - 30, content.viewHeight - 40 - 20 * row, 10, 10), colors[k]});
            scene.add(ChartText{QRectF(barX - 15, content.viewHeight - 42 - 20 * row, 50, 10),
                                QString::asprintf("%0.2f%%", shares[k]), shareGrey, 10});
        }
    }
    return scene;
}

void BarChartView::paintEvent(QPaintEvent *) {
    // Taken anew at each paint because the rows of percentages are placed from the lower edge,
    // while the plot keeps its fixed place from the top.
    m_content.viewHeight = height();
    QPainter painter(this);
    ChartPainter::paint(painter, scene(m_content, Window::Width));
}
