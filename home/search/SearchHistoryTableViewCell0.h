#pragma once

#include "core/widgets/BaseCell.h"

class Button;

// The first row of the search screen's history: the hot tags above, the history heading with its clear button
// below.
class SearchHistoryTableViewCell0 : public BaseCell {
    Q_OBJECT
public:
    static constexpr int Height = 200;

    explicit SearchHistoryTableViewCell0(QWidget *parent = nullptr);
    Button *clearBtn = nullptr;
};
