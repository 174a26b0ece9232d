#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class GrayLabel;

// One fund of the confirmation step: its share, name and code.
class AddGroupConfirmTableViewCell_x : public BaseCell {
    Q_OBJECT
public:
    explicit AddGroupConfirmTableViewCell_x(QWidget *parent = nullptr);

    BlackLabel *percentLB = nullptr;
    BlackLabel *fundNameLB = nullptr;
    GrayLabel *fundCodeLB = nullptr;
};
