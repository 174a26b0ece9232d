/*
 * Draws four captions on a pale grey row, with the same column arithmetic as
 * PureValueTableViewCell so that they line up. At a ScreenWidth of 375 a column is 86 wide, and
 * they start at 15, 101, 187 and 273.
 */
#include "funds/detail/PureValueHeaderTableViewCell.h"

#include "core/widgets/CellKit.h"
#include "platform/FilledSurface.h"

using namespace CellKit;

PureValueHeaderTableViewCell::PureValueHeaderTableViewCell(QWidget *parent)
    : TableViewCell({}, parent) {
    setAutoFillBackground(true);
    FilledSurface::apply(this, QColor(0xf8f8f8));
    const int column = (ScreenWidth - 30) / 4;
    const QStringList titles{QStringLiteral("日期"), QStringLiteral("单位净值"), QStringLiteral("累计净值"),
                             QStringLiteral("日涨幅")};
    for (int i = 0; i < titles.size(); ++i)
        caption(this, titles.at(i), QRect(15 + i * column, 0, column, 35), 13, "999999", Qt::AlignCenter);
}
