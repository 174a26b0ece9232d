#pragma once

#include "home/funds/AllFundTitleView.h"

// The title over the all-funds table's frozen column of fund names.
class AllFundLeftTitleView : public AllFundTitleView {
    Q_OBJECT
public:
    explicit AllFundLeftTitleView(QWidget *parent = nullptr);
};
