#pragma once

#include "platform/TableViewCell.h"

class QLabel;
class RedLabel;

// The two rows of the follow-buy confirmation.

// The pay source: its name, and the cash balance or the card's single-payment limit.
class BuyProCommitOrderCell_0 : public TableViewCell {
    Q_OBJECT
public:
    explicit BuyProCommitOrderCell_0(QWidget *parent = nullptr);

    QLabel *payMethodName;
    RedLabel *blanceLabel;
    QLabel *tipLabel;
};

// The order's amount.
class BuyProCommitOrderCell_1 : public TableViewCell {
    Q_OBJECT
public:
    explicit BuyProCommitOrderCell_1(QWidget *parent = nullptr);

    QLabel *amoutLabel;
};
