#pragma once

#include "platform/TableViewCell.h"

class GrayLabel;
class QLabel;

// The share of months in which the fund rose, and its place among its peers by that share.
class StockAndFundsDetail2TableViewCell0_2 : public TableViewCell {
    Q_OBJECT
public:
    explicit StockAndFundsDetail2TableViewCell0_2(QWidget *parent = nullptr);

    QLabel *rangeLB;
    GrayLabel *rankLB;
};
