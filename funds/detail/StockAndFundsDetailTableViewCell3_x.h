#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A row leading to one of the fund's sub-pages: a title, a value and an arrow.
class StockAndFundsDetailTableViewCell3_x : public TableViewCell {
    Q_OBJECT
public:
    explicit StockAndFundsDetailTableViewCell3_x(QWidget *parent = nullptr);

    QLabel *leftTitleLB;
    QLabel *rightTitleLB;
};
