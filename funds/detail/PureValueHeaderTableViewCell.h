#pragma once

#include "platform/TableViewCell.h"

// The column captions of the net-asset-value history.
class PureValueHeaderTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit PureValueHeaderTableViewCell(QWidget *parent = nullptr);
};
