#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// One bought programme order as a card: name and serial, planned amount, value, date and the two profits.
class MyRichTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit MyRichTableViewCell(QWidget *parent = nullptr);

    QLabel *nameLabel;
    QLabel *planPriceLabel;
    QLabel *countAmountLabel;
    QLabel *timeLabel;
    QLabel *countPriceLabel;
    QLabel *lastProfitLabel;
};
