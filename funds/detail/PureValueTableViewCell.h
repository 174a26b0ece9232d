/*
 * Declares a reusable row whose four labels are made once and refilled for each day shown.
 */
#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class PercentLB;

// One day of the net-asset-value history.
class PureValueTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit PureValueTableViewCell(QWidget *parent = nullptr);

    BlackLabel *dateLB, *pureValueLB, *totalPureValueLB;
    PercentLB *dayRangeLB;
};
