#pragma once

#include "platform/TableViewCell.h"

// What a seed user gets, in three short lines.
class VerifySeedUserTableViewCell1 : public TableViewCell {
    Q_OBJECT
public:
    explicit VerifySeedUserTableViewCell1(QWidget *parent = nullptr);
};
