#pragma once

#include "funds/charts/ChartScene.h"
#include "funds/charts/TrendChartDataSource.h"

#include <QWidget>

// The data-source line charts of the cash account and the held funds: six grid cells, the area under the line
// filled pale blue, a dot on the last point and its value in a bubble above or below it.
class FilledTrendChart : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Plus,  // seven points, every date caption, dashed hour lines, three decimals
        Profit // line 0's points, first and last date, two decimals
    };

    // What one drawing pass reads.
    struct Content {
        QList<TrendChartLine> lines;
        QStringList subScripts; // every caption (Plus), or the first and the last (Profit)
        bool hasTitle = true;
    };

    struct Margins {
        float maxValue = 0;
        float minValue = 0;
        float range = 0;
        float step = 0;
        int decimals = 0; // of the axis labels
    };

    struct Bubble {
        QRectF frame;
        QRectF label; // inside the frame
        bool above = true;
        QString text;
    };

    static constexpr int Cells = 6;
    static constexpr qreal CellHeight = 45;
    static constexpr qreal PlotHeight = Cells * CellHeight;

    bool isHasTitle() const { return m_hasTitle; }
    void setIsHasTitle(bool hasTitle);
    // Redraws from the data source and says anew what the chart shows.
    void reloadData();

    // The plot's lines on a round step that holds the values strictly inside, a flat line in the middle; the labels
    // have the kind's decimals, or more where the step needs them.
    static Margins margins(float maximum, float minimum, Kind kind);
    // The bubble's text and where it stands beside the last point (pixels); the plot's top edge decides above
    // or below.
    static Bubble bubble(QPointF last, float value, qreal plotTop, Kind kind);
    static ChartScene scene(Kind kind, const Content &content, qreal originY, qreal screenWidth);
    // The lines drawn, in words, as a screen reader hears them.
    static QString summary(Kind kind, const Content &content);

protected:
    FilledTrendChart(Kind kind, const QRect &frame, QWidget *parent);
    virtual Content read() = 0;
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    qreal m_originY;
    bool m_hasTitle = true;
};
