/*
 * Swaps only the first history row, whose height and cell must come from the same class.
 */
#include "home/search/FundSearchHistoryViewController.h"

#include "home/search/FundSearchHistoryTableViewCell0.h"

qreal FundSearchHistoryViewController::firstRowHeight() const {
    return FundSearchHistoryTableViewCell0::Height;
}

TableViewCell *FundSearchHistoryViewController::firstRowCell() {
    return new FundSearchHistoryTableViewCell0;
}
