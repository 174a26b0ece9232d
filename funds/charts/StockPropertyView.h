#pragma once

#include "funds/charts/ChartScene.h"
#include "funds/models/FundConfigInfo.h"
#include "platform/PieChartView.h"

#include <QWidget>

// How a fund's portfolio divides: a doughnut pie with a legend of names and percentages beside it.
class StockPropertyView : public QWidget, public PieChartDataSource {
    Q_OBJECT
public:
    struct Layout {
        QRectF pieFrame;
        qreal radius = 0;
        QPointF pieCenter; // in the pie's own coordinates
        QRectF hole;       // a white disc as wide as the radius, in the pie's coordinates
        qreal legendLeft = 0;
        qreal legendCenterY = 0;
        qreal legendStep = 0;
    };

    explicit StockPropertyView(QWidget *parent = nullptr);

    // The slices to show at the next reload.
    void setDataArray(const QList<FundConfigInfo> &slices);
    const QList<FundConfigInfo> &slices() const { return m_slices; }
    // Lays out the pie and the legend from the latest slices.
    void reloadData();

    PieChartView *pieChartView() const { return m_pieChartView; }

    static QColor sliceColor(int index);
    static Layout layout(int sliceCount, qreal screenWidth, qreal viewHeight);
    static ChartScene legend(const QList<FundConfigInfo> &slices, const Layout &layout);

    int numberOfSlicesInPieChart(PieChartView *pieChart) override;
    qreal valueForSliceAtIndex(PieChartView *pieChart, int index) override;
    QColor colorForSliceAtIndex(PieChartView *pieChart, int index) override;
    QString descriptionForPieChart(PieChartView *pieChart) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<FundConfigInfo> m_slices;
    PieChartView *m_pieChartView;
    QWidget *m_hole;
    ChartScene m_legend;
};
