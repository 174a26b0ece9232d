#pragma once

#include "funds/charts/ChartGrowth.h"
#include "funds/charts/ChartScene.h"
#include "funds/models/RichChangeChartModel.h"

#include <QStringList>
#include <QWidget>

#include <limits>

// One filled line of values between a y axis (left or right) and an x axis, rising from the x axis when its data
// arrive; a small dot marks the first point and a large one the last.
class Plotwane : public QWidget {
    Q_OBJECT
public:
    // Everything one drawing pass reads.
    struct Content {
        QSizeF size;
        int yAxisPostion = 0;
        float min = std::numeric_limits<float>::max();
        float max = -std::numeric_limits<float>::max();
        qreal leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
        QStringList yAxisTitles;
        QColor axisColor = Qt::white;
        QColor color;
        QList<float> values;
        qreal progress = 1; // of the entry animation, eased
    };

    struct Geometry {
        qreal axisWidth = 0;
        qreal axisHeight = 0;
        qreal baseline = 0;
        qreal scale = 0;
        QList<QPointF> points; // finite values only
    };

    static constexpr int AnimationMsec = 250;

    explicit Plotwane(const QRect &frame, QWidget *parent = nullptr);

    int yAxisPostion() const { return m_content.yAxisPostion; }
    void setYAxisPostion(int position) { m_content.yAxisPostion = position; }
    float min() const { return m_content.min; }
    // The minimum stands on the x axis and the maximum on the top margin.
    void setMin(float min) { m_content.min = min; }
    float max() const { return m_content.max; }
    void setMax(float max) { m_content.max = max; }
    qreal leftMargin() const { return m_content.leftMargin; }
    void setLeftMargin(qreal margin) { m_content.leftMargin = margin; }
    qreal rightMargin() const { return m_content.rightMargin; }
    void setRightMargin(qreal margin) { m_content.rightMargin = margin; }
    qreal topMargin() const { return m_content.topMargin; }
    void setTopMargin(qreal margin) { m_content.topMargin = margin; }
    qreal bottomMargin() const { return m_content.bottomMargin; }
    void setBottomMargin(qreal margin) { m_content.bottomMargin = margin; }
    void setYAxisTitles(const QStringList &titles) { m_content.yAxisTitles = titles; }
    void setAxisColor(const QColor &color);
    void setColor(const QColor &color);
    qreal axisWidth() const;
    qreal axisHeight() const;

    // Draws the points' profitPrice values with the settings in force, replacing what was drawn before.
    void setChartData(const QList<RichChangeChartModel> &items);
    bool isAnimating() const { return m_growth.isRunning(); }

    const Content &content() const { return m_content; }

    static Geometry geometry(const Content &content);
    static ChartScene scene(const Content &content);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Content m_content;
    ChartGrowth m_growth;
};
