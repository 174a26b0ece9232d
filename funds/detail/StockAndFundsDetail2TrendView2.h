#pragma once

#include <QWidget>

class TrendChartPlusViw;

// Second page of the trend area: the intraday estimate of the fund's net asset value.
class StockAndFundsDetail2TrendView2 : public QWidget {
    Q_OBJECT
public:
    explicit StockAndFundsDetail2TrendView2(QWidget *parent = nullptr);

    TrendChartPlusViw *trendCharPlustView;
};
