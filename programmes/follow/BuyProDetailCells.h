#pragma once

#include "platform/TableViewCell.h"

class QLabel;
class RedLabel;

// The rows of a placed follow-buy order.

// Whose portfolio, when, and the order's total.
class BuyProDetailCell_0 : public TableViewCell {
    Q_OBJECT
public:
    explicit BuyProDetailCell_0(QWidget *parent = nullptr);

    QLabel *stateIcon;
    QLabel *proNameLabel;
    QLabel *timeLabel;
    RedLabel *amountLabel;
};

// One fund of the order with its part and its state.
class BuyProDetailCell_1 : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit BuyProDetailCell_1(QWidget *parent = nullptr);

    QLabel *fundNameLabel;
    QLabel *fundCodeLabel;
    QLabel *amountLabel;
    QLabel *stateLabel;
};
