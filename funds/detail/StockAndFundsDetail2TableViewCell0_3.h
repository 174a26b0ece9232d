#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;

// The historical maximum drawdown (a tap explains it) and the fund's size.
class StockAndFundsDetail2TableViewCell0_3 : public TableViewCell {
    Q_OBJECT
public:
    explicit StockAndFundsDetail2TableViewCell0_3(QWidget *parent = nullptr);

    BlackLabel *maxHistWithDrawLB;
    GrayLabel *fundScaleLB;
};
