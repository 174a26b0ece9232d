#pragma once

#include "funds/charts/ChartScene.h"
#include "funds/charts/TrendChartDataSource.h"

#include <QWidget>

class TrendChartViews;
using TrendChartViewsDataSource = TrendChartDataSource<TrendChartViews>;

// Percentage lines over the same dates, every one asked of a data source at every drawing pass.
class TrendChartViews : public QWidget {
    Q_OBJECT
public:
    // What one drawing pass reads; the dates are those of the first and the last point.
    struct Content {
        QList<TrendChartLine> lines;
        QString firstSubScript, lastSubScript;
        bool fits = false; // the lines have a span to draw on
    };

    explicit TrendChartViews(const QRect &frame, QWidget *parent = nullptr);

    // Not owned; the screen that answers outlives its chart.
    TrendChartViewsDataSource *dataSource() const { return m_dataSource; }
    void setDataSource(TrendChartViewsDataSource *dataSource);
    // Kept for the owners, which raise it before a reload; the drawing always follows the data source.
    bool isFirstLoad() const { return m_isFirstLoad; }
    void setIsFirstLoad(bool firstLoad) { m_isFirstLoad = firstLoad; }

    // Redraws from the data source and says anew what the chart shows.
    void reloadData();

    // Asks the data source as a drawing pass does; the dates only when lines will be drawn.
    Content read();
    static ChartScene scene(const Content &content, qreal originY, qreal screenWidth);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TrendChartViewsDataSource *m_dataSource = nullptr;
    bool m_isFirstLoad = false;
    qreal m_originY;
};
