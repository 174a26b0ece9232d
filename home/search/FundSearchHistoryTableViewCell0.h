#pragma once

#include "core/widgets/BaseCell.h"

class Button;

// The first row of the fund picker's history: the heading and its clear button, no hot tags.
class FundSearchHistoryTableViewCell0 : public BaseCell {
    Q_OBJECT
public:
    static constexpr int Height = 44;

    explicit FundSearchHistoryTableViewCell0(QWidget *parent = nullptr);
    Button *clearBtn = nullptr;
};
