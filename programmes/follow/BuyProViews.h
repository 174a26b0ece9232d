#pragma once

#include "platform/TableViewCell.h"

class QLabel;
class RedLabel;

// The views of the follow-buy amount entry.

// Above the funds: the minimum amount and how many funds the order buys.
class BuyProTipView : public QWidget {
    Q_OBJECT
public:
    explicit BuyProTipView(QWidget *parent = nullptr);

    RedLabel *amountLabel;
    QLabel *countLabel;
    QLabel *tipLabel;
    QLabel *tip2Label;
};

// One fund of the followed portfolio: name and code, its part of the amount, its holding rate and its fee rate.
class BuyProFundListCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit BuyProFundListCell(QWidget *parent = nullptr);

    QLabel *fundNameLabel;
    QLabel *fundCodeLabel;
    QLabel *amountLabel;
    QLabel *rateLabel;
    QLabel *amoutRateLabel;
};
