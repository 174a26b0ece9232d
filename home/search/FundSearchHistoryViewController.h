#pragma once

#include "home/search/SearchHistoryViewController.h"

// The fund picker's history: a plain first row with the clear button, no hot tags.
class FundSearchHistoryViewController : public SearchHistoryViewController {
    Q_OBJECT
public:
    FundSearchHistoryViewController() = default;

protected:
    qreal firstRowHeight() const override;
    TableViewCell *firstRowCell() override;
};
