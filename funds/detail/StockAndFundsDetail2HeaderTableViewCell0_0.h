#pragma once

#include "platform/TableViewCell.h"

// The fund page's tag row: the page lays the fund's tags into it.
class StockAndFundsDetail2HeaderTableViewCell0_0 : public TableViewCell {
    Q_OBJECT
public:
    using TableViewCell::TableViewCell;
};
