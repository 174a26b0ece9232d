#pragma once

#include "platform/TableViewCell.h"

// The one row of the wizard's second step, which opens the add-fund screen.
class AddGroupSetp2TableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AddGroupSetp2TableViewCell(QWidget *parent = nullptr);
};
