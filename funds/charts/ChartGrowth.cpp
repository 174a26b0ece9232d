/*
 * Rewinds a chart to progress 0 and repaints it before a new animation starts, stopping any
 * earlier run first.
 */
#include "funds/charts/ChartGrowth.h"

#include "platform/Animation.h"

#include <QVariantAnimation>
#include <QWidget>

void ChartGrowth::restart(QWidget *chart, int msec, Step step) {
    if (m_animation)
        m_animation->stop();
    step(0);
    chart->update();
    m_animation = Animation::run(chart, msec, [chart, step](qreal progress) {
        step(progress);
        chart->update();
    });
}
