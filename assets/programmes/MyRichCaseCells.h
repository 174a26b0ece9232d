#pragma once

#include "platform/TableViewCell.h"

class Button;
class QCheckBox;
class QLabel;
class QSlider;

// The rows of one bought programme order.

// The order's total market value and the button to its assets.
class MyRichCaseStyleHeadCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyRichCaseStyleHeadCell(QWidget *parent = nullptr);

    QLabel *nameLabel;
    Button *amountButton;
};

// The last day's and the total profit.
class MyRichStyleTwoCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyRichStyleTwoCell(QWidget *parent = nullptr);

    QLabel *lastProfitLabel;
    QLabel *countAmountLabel;
};

// The switch of the stop-loss and take-profit reminder.
class MyRichCaseStyleFiveCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyRichCaseStyleFiveCell(QWidget *parent = nullptr);

    QCheckBox *stopSwitch;
};

// One reminder threshold, in percent from 0 to 100.
class MyRichCaseStyleSixCell : public TableViewCell {
    Q_OBJECT
public:
    explicit MyRichCaseStyleSixCell(QWidget *parent = nullptr);

    QLabel *titleLabel;
    QSlider *slider;
    QLabel *valueLabel;
};
