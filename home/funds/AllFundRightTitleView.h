#pragma once

#include "home/funds/AllFundTitleView.h"

// The titles over the all-funds table's eight figures, as wide as their sideways-scrolling row.
class AllFundRightTitleView : public AllFundTitleView {
    Q_OBJECT
public:
    explicit AllFundRightTitleView(QWidget *parent = nullptr);
};
