#pragma once

#include "platform/TableViewCell.h"

class OrangeLabel;

// Header of the market-phase list: its framed title and the column captions.
class StockAndFundsDetailTableViewCell1_0 : public TableViewCell {
    Q_OBJECT
public:
    explicit StockAndFundsDetailTableViewCell1_0(QWidget *parent = nullptr);

    OrangeLabel *hintLB;
};
