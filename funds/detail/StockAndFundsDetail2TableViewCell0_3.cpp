/*
 * Builds one 45-pixel-high row from fixed rectangles: drawdown caption, question icon and value on
 * the left, the fund's size on the right.
 */
#include "funds/detail/StockAndFundsDetail2TableViewCell0_3.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Image.h"
#include "platform/Label.h"

using namespace CellKit;

StockAndFundsDetail2TableViewCell0_3::StockAndFundsDetail2TableViewCell0_3(QWidget *parent)
    : TableViewCell({}, parent) {
    caption(this, QStringLiteral("历史最大回撤"), QRect(15, 0, 90, 45), 14, "333333");
    auto *question = new Label(this);
    question->setGeometry(105, 16, 14, 14);
    question->setPixmap(Image::named(QStringLiteral("问号"), QSize(14, 14)));
    maxHistWithDrawLB = label<BlackLabel>(this, QRect(125, 0, 80, 45), 14);
    // Both parts of the size are placed from the right edge: the caption ends 78 short of it, the
    // value starts 75 short and leaves a margin of 15.
    caption(this, QStringLiteral("基金规模"), QRect(ScreenWidth - 128, 0, 50, 45), 12, "999999",
            Qt::AlignRight | Qt::AlignVCenter);
    fundScaleLB = label<GrayLabel>(this, QRect(ScreenWidth - 75, 0, 60, 45), 12, Qt::AlignRight | Qt::AlignVCenter);
    hline(this, 44.5);
}
