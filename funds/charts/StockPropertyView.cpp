/*
 * Shows slices as a doughnut with a legend beside it, acting as the pie's own data source.
 * setDataArray only stores the slices; reloadData then computes the layout, places pie and hole,
 * builds the legend scene and makes the pie reload. It reads the view's height at that moment, so
 * the view needs its size beforehand. paintEvent draws just the prepared legend, since pie and
 * hole are child widgets. Both sides take their colours from sliceColor, which ties a row to its
 * slice by index.
 */
#include "funds/charts/StockPropertyView.h"

#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartSummary.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QPainter>
#include <QtMath>

namespace {

QString shareText(const FundConfigInfo &slice) {
    return QString::asprintf("%0.1f%%", double(ChartStyle::floatValue(slice.proportion)));
}

// The doughnut's hole: a white disc laid over the pie.
class PieHole : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(rect());
    }
};

} // namespace

// The hole is a child of the pie, so it lies on top of it and moves with it. Its initialiser reads
// m_pieChartView, which therefore has to stay declared before m_hole.
StockPropertyView::StockPropertyView(QWidget *parent)
    : QWidget(parent)
    , m_pieChartView(new PieChartView(this))
    , m_hole(new PieHole(m_pieChartView)) {
    m_pieChartView->setDataSource(this);
    m_pieChartView->setStartPieAngle(-M_PI_2);
    m_pieChartView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void StockPropertyView::setDataArray(const QList<FundConfigInfo> &slices) {
    m_slices = slices;
}

// The ten colours repeat, so index 10 has the same colour as index 0. The index must not be
// negative, as the remainder would then fall before the table.
QColor StockPropertyView::sliceColor(int index) {
    static const char *const colors[] = {"53a3ed", "53edb5", "f4fa49", "ffb830", "ff6f30",
                                         "ff3030", "944ada", "cb4ada", "3943c0", "2d92af"};
    return Utils::getHexColor(QLatin1String(colors[index % 10]));
}

// For a width of 375 and five slices the pie frame is 255 by 270, the radius 90, the centre
// (127.5, 135), the hole a 90-wide square from (82.5, 90), and the legend starts at 235. Above a
// width of 540, pie and legend are centred on half the view's height instead, and the legend moves
// 50 further right.
StockPropertyView::Layout StockPropertyView::layout(int sliceCount, qreal screenWidth, qreal viewHeight) {
    const bool wide = screenWidth > 540;
    const qreal scale = screenWidth == 320 ? 0.97 : 1;
    Layout result;
    result.pieFrame = QRectF(0, 0, screenWidth - 120, scale * (sliceCount < 8 ? 270 : 300));
    result.radius = screenWidth * 90 / 375;
    const QPointF ownCenter = result.pieFrame.center();
    result.pieCenter = wide ? QPointF(ownCenter.x(), viewHeight / 2) : ownCenter;
    result.hole = QRectF(result.pieCenter.x() - result.radius / 2, result.pieCenter.y() - result.radius / 2,
                         result.radius, result.radius);
    result.legendStep = screenWidth == 320 ? 17 : 20;
    result.legendCenterY = wide ? viewHeight / 2 : ownCenter.y();
    result.legendLeft = screenWidth * 250 / 375 - 15 + (wide ? 50 : 0);
    return result;
}

ChartScene StockPropertyView::legend(const QList<FundConfigInfo> &slices, const Layout &layout) {
    ChartScene scene;
    const qsizetype count = slices.size();
    const QColor nameColor = Utils::getHexColor(QStringLiteral("333333"));
    const QColor valueColor = Utils::getHexColor(QStringLiteral("999999"));
    for (qsizetype a = 0; a < count; ++a) {
        const FundConfigInfo &slice = slices[a];
        // The rows are spread around the legend's centre: four rows with a step of 20 around 135
        // start at 95, 115, 135 and 155.
        const QRectF square(layout.legendLeft,
                            layout.legendCenterY + layout.legendStep * a - layout.legendStep * count * 0.5, 11, 11);
        scene.add(ChartRect{square, sliceColor(int(a))});
        // Names of seven or more characters are cut to six; a name of exactly six stays whole.
        const QString name =
            OutsideText::isolated(slice.industry_name.size() >= 7 ? slice.industry_name.left(6) : slice.industry_name);
        const QString value = shareText(slice);
        const QString text = name + QLatin1Char(' ') + value;
        // The name in dark grey, the percentage from its first occurrence on in light grey.
        const qsizetype split = text.indexOf(value);
        const QRectF label(square.right() + 5, square.top(), 150, 11);
        // The measured width decides where the percentage starts, so the font measured here has to
        // match the size 11 both texts are drawn in.
        const qreal nameWidth = Utils::widthForText(text.left(split), 11, Fonts::system(11));
        scene.add(ChartText{QRectF(label.left(), label.top(), nameWidth, 11), text.left(split), nameColor, 11});
        scene.add(ChartText{QRectF(label.left() + nameWidth, label.top(), label.width() - nameWidth, 11),
                            text.mid(split), valueColor, 11});
    }
    return scene;
}

void StockPropertyView::reloadData() {
    const Layout geometry = layout(int(m_slices.size()), Window::Width, height());
    m_pieChartView->setGeometry(geometry.pieFrame.toRect());
    m_pieChartView->setPieRadius(geometry.radius);
    m_pieChartView->setPieCenter(geometry.pieCenter);
    m_hole->setGeometry(geometry.hole.toRect());
    m_legend = legend(m_slices, geometry);
    // Comes after the radius, centre and hole are set, so the pie reloads with the new layout.
    m_pieChartView->reloadData();
    update();
}

int StockPropertyView::numberOfSlicesInPieChart(PieChartView *) {
    return int(m_slices.size());
}

qreal StockPropertyView::valueForSliceAtIndex(PieChartView *, int index) {
    // value() answers a default-constructed slice for an index outside the list, where operator[]
    // would not allow one.
    return ChartStyle::floatValue(m_slices.value(index).proportion);
}

QColor StockPropertyView::colorForSliceAtIndex(PieChartView *, int index) {
    return sliceColor(index);
}

// Each slice by its whole name, which the legend may shorten.
QString StockPropertyView::descriptionForPieChart(PieChartView *) {
    QList<std::pair<QString, QString>> slices;
    for (const FundConfigInfo &slice : std::as_const(m_slices))
        slices.append({slice.industry_name, shareText(slice)});
    return ChartSummary::entries(slices);
}

void StockPropertyView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    ChartPainter::paint(painter, m_legend);
}
