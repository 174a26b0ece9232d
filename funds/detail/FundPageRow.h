#pragma once

#include <QtGlobal>

#include <functional>

class TableViewCell;

// One row of the fund page: its height, the cell that shows it and what a tap on it does (nothing when empty).
struct FundPageRow {
    qreal height = 0;
    std::function<TableViewCell *()> cell;
    std::function<void()> action;
};
