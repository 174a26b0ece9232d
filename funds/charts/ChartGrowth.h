#pragma once

#include <QPointer>

#include <functional>

class QVariantAnimation;
class QWidget;

// A chart's entry animation: progress from 0 to 1, the chart redrawn at every step. A new run replaces a running
// one, so the latest data always grow from the start.
class ChartGrowth {
public:
    using Step = std::function<void(qreal progress)>;

    void restart(QWidget *chart, int msec, Step step);
    bool isRunning() const { return !m_animation.isNull(); }

private:
    QPointer<QVariantAnimation> m_animation;
};
