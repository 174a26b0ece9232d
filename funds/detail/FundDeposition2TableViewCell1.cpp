/*
 * Shows a title and a date over a line, with a grid filling the rest of the cell. The grid starts
 * at 50, ten points below the 40-point title row, and follows each resize of the cell.
 */
#include "funds/detail/FundDeposition2TableViewCell1.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/GridTableView.h"

using namespace CellKit;

FundDeposition2TableViewCell1::FundDeposition2TableViewCell1(QWidget *parent)
    : TableViewCell({}, parent)
    , titleLB(label<BlackLabel>(this, QRect(15, 0, 150, 40), 16))
    , timeLB(label<GrayLabel>(this, QRect(ScreenWidth - 165, 0, 150, 40), 12, Qt::AlignRight | Qt::AlignVCenter))
    , gridTableView(new GridTableView(this)) {
    hline(this, 39, 15, ScreenWidth - 15);
}

void FundDeposition2TableViewCell1::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    gridTableView->setGeometry(0, 50, width(), height() - 50);
}
