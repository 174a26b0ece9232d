#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class RedLabel;

// One fee band: its range, the standard fee and the fee charged here.
class FundDepositionTableViewCell3_2 : public TableViewCell {
    Q_OBJECT
public:
    explicit FundDepositionTableViewCell3_2(QWidget *parent = nullptr);

    GrayLabel *leftTitleLB;
    BlackLabel *originalRateLB;
    RedLabel *discountLB;
};
