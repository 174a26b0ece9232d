#pragma once

#include "platform/TableViewCell.h"

// The sign-out row: one centred line.
class UserCenterOneStyleCell : public TableViewCell {
    Q_OBJECT
public:
    explicit UserCenterOneStyleCell(QWidget *parent = nullptr);
};
