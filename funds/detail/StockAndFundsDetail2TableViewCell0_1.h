#pragma once

#include "platform/TableViewCell.h"

class GrayLabel;
class PercentLB;

// One-year return of the fund, its age and its place among its peers.
class StockAndFundsDetail2TableViewCell0_1 : public TableViewCell {
    Q_OBJECT
public:
    explicit StockAndFundsDetail2TableViewCell0_1(QWidget *parent = nullptr);

    GrayLabel *creatTimeLB;
    PercentLB *yearProfitLB;
    GrayLabel *rankLB;
};
