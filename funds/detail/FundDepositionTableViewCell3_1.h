#pragma once

#include "platform/TableViewCell.h"

class GrayLabel;

// The column titles of a fee table.
class FundDepositionTableViewCell3_1 : public TableViewCell {
    Q_OBJECT
public:
    explicit FundDepositionTableViewCell3_1(QWidget *parent = nullptr);

    GrayLabel *leftTitleLB, *centerTitleLB, *rightTitleLB;
};
