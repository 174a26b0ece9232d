/*
 * Lays out the header row of the phase list, with a title and framed hint above a line and four
 * equal column captions below it.
 */
#include "funds/detail/StockAndFundsDetailTableViewCell1_0.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"

using namespace CellKit;

StockAndFundsDetailTableViewCell1_0::StockAndFundsDetailTableViewCell1_0(QWidget *parent)
    : TableViewCell({}, parent) {
    caption(this, QStringLiteral("牛熊市表现"), QRect(15, 8, 120, 24), 15, "333333");
    hintLB = label<OrangeLabel>(this, QRect(ScreenWidth - 115, 12, 100, 17), 11, Qt::AlignCenter);
    hintLB->setText(QStringLiteral("历经市场检验"));
    // The framed look of the hint.
    hintLB->setStyleSheet(hintLB->styleSheet() +
                          QStringLiteral("border: 0.5px solid #fb9402; border-radius: 3px; background: transparent;"));
    // Margin and column width must match those of the phase rows, or captions and values drift
    // apart. With a width of 375, a column is 345 / 4 = 86 wide and they start at 15, 101, 187 and
    // 273.
    const int quarter = (ScreenWidth - 30) / 4;
    const QStringList titles{QStringLiteral("阶段"), QStringLiteral("市场"), QStringLiteral("涨跌幅"),
                             QStringLiteral("同类排名")};
    for (int i = 0; i < titles.size(); ++i)
        caption(this, titles.at(i), QRect(15 + i * quarter, 44, quarter, 32), 12, "999999", Qt::AlignCenter);
    hline(this, 44, 15, ScreenWidth - 30);
}
