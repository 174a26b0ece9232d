/*
 * Builds a link row with fixed places for title, value and arrow; the texts start empty.
 */
#include "funds/detail/StockAndFundsDetailTableViewCell3_x.h"

#include "core/widgets/CellKit.h"
#include "platform/Image.h"
#include "platform/Label.h"

using namespace CellKit;

StockAndFundsDetailTableViewCell3_x::StockAndFundsDetailTableViewCell3_x(QWidget *parent)
    : TableViewCell({}, parent) {
    leftTitleLB = caption(this, QString(), QRect(15, 0, 90, 45), 15, "333333");
    // Ends at 105 + ScreenWidth - 140, thus 35 from the right edge and 12 short of the arrow.
    rightTitleLB =
        caption(this, QString(), QRect(105, 0, ScreenWidth - 140, 45), 13, "999999", Qt::AlignRight | Qt::AlignVCenter);
    auto *arrow = new Label(this);
    arrow->setGeometry(ScreenWidth - 23, 16, 8, 14);
    arrow->setPixmap(Image::named(QStringLiteral("右箭头"), QSize(8, 14)));
}
