#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class Button;
class GrayLabel;
class PercentLB;
class QLabel;

// The fund page's three key figures under their captions; the third leads to the net-asset-value history.
class StockAndFundsDetail2TableViewCell0_0 : public BaseCell {
    Q_OBJECT
public:
    explicit StockAndFundsDetail2TableViewCell0_0(QWidget *parent = nullptr);

    GrayLabel *hintTitleLB1, *hintTitleLB2, *hintTitleLB3;
    PercentLB *pctValueLB1, *pctValueLB2;
    BlackLabel *pctValueLB3;
    QLabel *arrowImageView;
    Button *pureValueBtn;
};
