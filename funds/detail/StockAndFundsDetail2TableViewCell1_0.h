#pragma once

#include "platform/TableViewCell.h"

class PagingScrollView;

// The trend area: a tab bar over a paged scroll view holding the trend charts and the intraday estimate.
class StockAndFundsDetail2TableViewCell1_0 : public TableViewCell {
    Q_OBJECT
public:
    static constexpr int TabHeight = 35;

    explicit StockAndFundsDetail2TableViewCell1_0(QWidget *parent = nullptr);

    QWidget *tabContainer;
    PagingScrollView *scrollViewContainer;
};
