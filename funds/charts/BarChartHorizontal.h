#pragma once

#include "funds/charts/ChartGrowth.h"
#include "funds/charts/ChartScene.h"

#include <QWidget>

// One horizontal bar along the view's middle whose length is a fraction of the width the screen leaves for it;
// it grows to that length in one second.
class BarChartHorizontal : public QWidget {
    Q_OBJECT
public:
    static constexpr int AnimationMsec = 1000;

    // The bar is as thick as the frame given here is high.
    explicit BarChartHorizontal(const QRect &frame, QWidget *parent = nullptr);

    QString percentStr() const { return m_percentStr; }
    // Draws the bar for the fraction given (such as "0.35"), replacing the bar drawn before.
    void loadDataWihtColor(const QColor &color, const QString &percentStr);
    void loadDataWithColor(const QColor &color);
    bool isAnimating() const { return m_growth.isRunning(); }

    // Length of the bar at full growth.
    static qreal barLength(const QString &fraction, qreal screenWidth);
    static ChartScene scene(const QColor &color, qreal length, qreal lineWidth, qreal progress);
    // What the bar shows in words: the fraction as a percentage.
    static QString summary(const QString &fraction);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_percentStr;
    QColor m_color;
    qreal m_lineWidth;
    qreal m_progress = 0;
    bool m_loaded = false;
    ChartGrowth m_growth;
};
