#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;

// The title row of a section of the fund's profile.
class FundDepositionHeaderTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit FundDepositionHeaderTableViewCell(QWidget *parent = nullptr);

    BlackLabel *titleLB;
};
