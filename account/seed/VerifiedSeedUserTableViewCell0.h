#pragma once

#include "platform/TableViewCell.h"

// The welcome line of a seed user.
class VerifiedSeedUserTableViewCell0 : public TableViewCell {
    Q_OBJECT
public:
    explicit VerifiedSeedUserTableViewCell0(QWidget *parent = nullptr);
};
