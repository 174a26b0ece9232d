#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class OrangeLabel;
class RedLabel;

// One group of the group list: its name, total profit and comment count.
class GroupManageCell : public BaseCell {
    Q_OBJECT
public:
    static constexpr int RowHeight = 85;

    explicit GroupManageCell(QWidget *parent = nullptr);

    BlackLabel *groupName = nullptr;
    RedLabel *totalProfitLB = nullptr;
    OrangeLabel *commentNumLB = nullptr;
};
