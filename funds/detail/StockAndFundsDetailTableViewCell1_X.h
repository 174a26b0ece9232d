#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class PercentLB;

// One market phase: its dates, the kind of market, the fund's change and its place among its peers.
class StockAndFundsDetailTableViewCell1_X : public TableViewCell {
    Q_OBJECT
public:
    explicit StockAndFundsDetailTableViewCell1_X(QWidget *parent = nullptr);

    BlackLabel *startTimeLB, *endTimeLB;
    GrayLabel *featureLB;
    PercentLB *rangeLB;
    GrayLabel *rankLB;
};
