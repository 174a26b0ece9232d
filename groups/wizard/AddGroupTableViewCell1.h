#pragma once

#include "platform/TableViewCell.h"

// The short row of the wizard's first step: the group's name.
class AddGroupTableViewCell1 : public TableViewCell {
    Q_OBJECT
public:
    explicit AddGroupTableViewCell1(QWidget *parent = nullptr);
};
