/*
 * Stacks a 35-pixel tab bar on a 340-pixel paged area, so the row needs a height of 375 to show
 * both whole.
 */
#include "funds/detail/StockAndFundsDetail2TableViewCell1_0.h"

#include "core/widgets/CellKit.h"
#include "platform/PagingScrollView.h"

StockAndFundsDetail2TableViewCell1_0::StockAndFundsDetail2TableViewCell1_0(QWidget *parent)
    : TableViewCell(QStringLiteral("StockAndFundsDetail2TableViewCell1_0"), parent)
    , tabContainer(new QWidget(this))
    , scrollViewContainer(new PagingScrollView(this)) {
    tabContainer->setGeometry(0, 0, CellKit::ScreenWidth, TabHeight);
    scrollViewContainer->setGeometry(0, TabHeight, CellKit::ScreenWidth, 340);
}
