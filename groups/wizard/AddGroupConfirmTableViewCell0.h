#pragma once

#include "core/widgets/BaseCell.h"

class GrayLabel;

// The hint on top of the confirmation step.
class AddGroupConfirmTableViewCell0 : public BaseCell {
    Q_OBJECT
public:
    explicit AddGroupConfirmTableViewCell0(QWidget *parent = nullptr);

    GrayLabel *hintLB = nullptr;
};
