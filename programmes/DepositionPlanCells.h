#pragma once

#include "platform/TableViewCell.h"

class OrangeLabel;
class PagingScrollView;
class PercentLB;
class PieChartView;
class QLabel;
class Ribbonel;

// The rows of a programme's page, laid out in code on the phone's width.

// Last day's, last month's and last six months' profit rates.
class DepositionPlanTableViewCell1 : public TableViewCell {
    Q_OBJECT
public:
    explicit DepositionPlanTableViewCell1(QWidget *parent = nullptr);

    PercentLB *lastDayProfitLB;
    PercentLB *monthProfitLB;
    PercentLB *sixMonthProfitLB;
};

// A caption with either a rate or an orange figure, and an icon near the right edge.
class DepositionPlanTableViewCell1_1 : public TableViewCell {
    Q_OBJECT
public:
    explicit DepositionPlanTableViewCell1_1(QWidget *parent = nullptr);

    QLabel *leftTitleLB;
    PercentLB *expectedYearProfit;
    OrangeLabel *maxRedrawLB;
    QLabel *icon;
};

// The period strip over a row of four trend charts.
class DepositionPlanTableViewCell2 : public TableViewCell {
    Q_OBJECT
public:
    explicit DepositionPlanTableViewCell2(QWidget *parent = nullptr);

    Ribbonel *tabContainer;
    PagingScrollView *trendScrollContainer;
};

// The pie of the programme's funds, drawn as a ring, with the minimum amount.
class DepositionPlanTableViewCell3 : public TableViewCell {
    Q_OBJECT
public:
    explicit DepositionPlanTableViewCell3(qreal rowHeight, QWidget *parent = nullptr);

    PieChartView *pieChartView;
    QLabel *ringLabel;
    QLabel *minPriceLB;
};

// One fund of the programme: its slice colour, name and share.
class DepositionPlanTableViewCell5 : public TableViewCell {
    Q_OBJECT
public:
    explicit DepositionPlanTableViewCell5(QWidget *parent = nullptr);

    QLabel *hintRectView;
    QLabel *fundNameLB;
    QLabel *proportionLB;
};
