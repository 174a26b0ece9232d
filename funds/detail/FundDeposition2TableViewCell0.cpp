/*
 * Shows a title, a date and a container for a chart, and stretches both the container and the
 * chart in it to the whole cell on each resize.
 */
#include "funds/detail/FundDeposition2TableViewCell0.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"

using namespace CellKit;

FundDeposition2TableViewCell0::FundDeposition2TableViewCell0(QWidget *parent)
    : TableViewCell(QStringLiteral("FundDeposition2TableViewCell0"), parent)
    , titleLB(label<BlackLabel>(this, QRect(15, 0, 150, 40), 16))
    , timeLB(label<GrayLabel>(this, QRect(ScreenWidth - 165, 0, 150, 40), 12, Qt::AlignRight | Qt::AlignVCenter))
    , stockPropertyView(new QWidget(this)) {
    hline(this, 39, 15, ScreenWidth - 15);
}

void FundDeposition2TableViewCell0::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    // The pie stands under the title row, centred in the whole cell.
    stockPropertyView->setGeometry(rect());
    // The container covers the title row as well, so it goes to the bottom of the stack to keep
    // the labels visible. Only its direct children are resized.
    stockPropertyView->lower();
    for (QWidget *pie : stockPropertyView->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        pie->setGeometry(stockPropertyView->rect());
}
