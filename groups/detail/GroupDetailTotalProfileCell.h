#pragma once

#include "platform/TableViewCell.h"

class GrayLabel;
class RedLabel;

// A group's total profit, its profit this month and how many follow it.
class GroupDetailTotalProfileCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;
    static constexpr int RowHeight = 80;

    explicit GroupDetailTotalProfileCell(QWidget *parent = nullptr);

    RedLabel *profileLabel = nullptr;
    RedLabel *monthProfileLabel = nullptr;
    GrayLabel *followCountLabel = nullptr;
};
