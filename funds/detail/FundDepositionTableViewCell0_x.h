/*
 * Declares a plain two-label row; its owner fills both labels directly through the public
 * pointers.
 */
#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;

// A caption and its value.
class FundDepositionTableViewCell0_x : public TableViewCell {
    Q_OBJECT
public:
    explicit FundDepositionTableViewCell0_x(QWidget *parent = nullptr);

    BlackLabel *leftTItleLB;
    GrayLabel *rightTItleLB;
};
