#pragma once

#include "core/widgets/BaseTableHeaderView.h"

class PagingScrollView;

// First page of the trend area: the charts of the four periods, paged, over the four period buttons (tags 0-3).
class StockAndFundsDetail2TrendView1 : public BaseTableHeaderView {
    Q_OBJECT
public:
    static constexpr int ChartHeight = 280;

    explicit StockAndFundsDetail2TrendView1(QWidget *parent = nullptr);

    QList<Button *> buttons() const { return {btn1, btn2, btn3, btn4}; }

    PagingScrollView *trendScrollContainer;
    Button *btn1, *btn2, *btn3, *btn4;
};
