/*
 * Draws a single bar whose length stands for a fraction, and tells assistive technology the same
 * fraction as a percentage. Loading stores the colour and the fraction and restarts the growth,
 * which feeds m_progress from then on. Each paint computes the full length anew and draws the part
 * that the progress allows. Until something is loaded, nothing is painted and the description says
 * there is no data.
 */
#include "funds/charts/BarChartHorizontal.h"

#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartSummary.h"
#include "platform/Accessibility.h"
#include "platform/Window.h"

#include <QPainter>
#include <QtNumeric>

// The thickness is read from the frame once, so resizing the widget later does not change it.
BarChartHorizontal::BarChartHorizontal(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_lineWidth(frame.height()) {
    // A static initialiser runs once however many bars are made, so the description is registered
    // for the class at the first construction. The comma expression merely gives the variable a
    // value to hold.
    static const bool known =
        (Accessibility::addPicture(&staticMetaObject, QAccessible::Chart,
                                   [](QWidget *chart) {
                                       auto *bar = static_cast<BarChartHorizontal *>(chart);
                                       return bar->m_loaded ? summary(bar->percentStr()) : ChartSummary::none();
                                   }),
         true);
    Q_UNUSED(known)
    setGeometry(frame);
    setAccessibleName(QStringLiteral("占比"));
}

// The fraction is stored first because loadDataWithColor() announces a new description, which is
// made from it.
void BarChartHorizontal::loadDataWihtColor(const QColor &color, const QString &percentStr) {
    m_percentStr = percentStr;
    loadDataWithColor(color);
}

// Called by itself, this recolours the bar and grows it again with the fraction stored before.
void BarChartHorizontal::loadDataWithColor(const QColor &color) {
    m_color = color;
    // Must be set before the announcement below, or a description read in answer to it would still
    // report no data.
    m_loaded = true;
    Accessibility::descriptionChanged(this);
    m_growth.restart(this, AnimationMsec, [this](qreal progress) { m_progress = progress; });
}

// The screen keeps 94 + 72 = 166 free beside the bar. On a screen 375 wide, "0.35" gives 0.35 *
// 209, about 73. A fraction that is not finite gives no length; one above 1 is not cut off.
qreal BarChartHorizontal::barLength(const QString &fraction, qreal screenWidth) {
    const float value = ChartStyle::floatValue(fraction);
    return qIsFinite(value) ? value * (screenWidth - 94 - 72) : 0;
}

// "0.35" becomes "35.00%". A value that is not finite reads as "0.00%", in line with the bar of no
// length that barLength() gives it.
QString BarChartHorizontal::summary(const QString &fraction) {
    const float value = ChartStyle::floatValue(fraction);
    return QString::asprintf("%0.2f%%", qIsFinite(value) ? double(value) * 100 : 0.0);
}

// Depends on its arguments alone, so a scene can be built without a widget.
ChartScene BarChartHorizontal::scene(const QColor &color, qreal length, qreal lineWidth, qreal progress) {
    ChartScene scene;
    // A stroke spreads evenly to both sides of its path, so a path at half the thickness fills the
    // height from 0 to lineWidth.
    const qreal middle = lineWidth / 2;
    if (length != 0)
        scene.add(ChartLine{QPolygonF{QPointF(0, middle), QPointF(length * progress, middle)}, color, lineWidth});
    return scene;
}

void BarChartHorizontal::paintEvent(QPaintEvent *) {
    if (!m_loaded)
        return;
    QPainter painter(this);
    // The length follows the window's width, not this widget's own.
    ChartPainter::paint(painter, scene(m_color, barLength(m_percentStr, Window::Width), m_lineWidth, m_progress));
}
