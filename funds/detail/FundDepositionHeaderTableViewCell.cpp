/*
 * Builds a 40-point title row with a blue mark at its left edge and a line at the bottom.
 */
#include "funds/detail/FundDepositionHeaderTableViewCell.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/FilledSurface.h"

using namespace CellKit;

FundDepositionHeaderTableViewCell::FundDepositionHeaderTableViewCell(QWidget *parent)
    : TableViewCell({}, parent)
    , titleLB(label<BlackLabel>(this, QRect(15, 0, ScreenWidth - 30, 40), 16)) {
    auto *mark = new QWidget(this);
    // The 16-point mark starts at 12, so it is centred in the 40-point row.
    mark->setGeometry(0, 12, 3, 16);
    mark->setAutoFillBackground(true);
    FilledSurface::apply(mark, QColor(0x53a3ed));
    hline(this, 39, 15, ScreenWidth - 15);
}
