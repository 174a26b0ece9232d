/*
 * Lays out the two row kinds of the order detail with labels at fixed places, and leaves the
 * changing texts empty for the table's data source to fill in. Positions on the right are reckoned
 * from ScreenWidth once, when the cell is built.
 */
#include "programmes/follow/BuyProDetailCells.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/RedLabel.h"

using namespace CellKit;

namespace {
// Puts the line on the last pixel row of the cell: a height of 55 gives y 54. The height passed
// has to match what heightForRow returns for that row, or the line leaves the lower edge.
void ruleBelow(TableViewCell *cell, int height) {
    hline(cell, height - 1, 15, ScreenWidth - 15);
}
} // namespace

BuyProDetailCell_0::BuyProDetailCell_0(QWidget *parent)
    : TableViewCell(QString(), parent)
    , stateIcon(caption(this, QStringLiteral("✓"), QRect(15, 15, 24, 24), 14, "ffffff", Qt::AlignCenter))
    , proNameLabel(caption(this, QString(), QRect(50, 8, ScreenWidth - 190, 22), 15, "333333"))
    , timeLabel(caption(this, QString(), QRect(50, 30, ScreenWidth - 190, 18), 12))
    , amountLabel(label<RedLabel>(this, QRect(ScreenWidth - 145, 0, 130, 55), 16, Qt::AlignRight | Qt::AlignVCenter)) {
    ruleBelow(this, 55);
    // A radius of 12 is half of the label's 24-pixel side, which turns the square into a disc.
    stateIcon->setStyleSheet(QStringLiteral("color: white; background: #3fae30; border-radius: 12px;"));
}

const QString BuyProDetailCell_1::Identifier = QStringLiteral("BuyProDetailCell_1");

BuyProDetailCell_1::BuyProDetailCell_1(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , fundNameLabel(caption(this, QString(), QRect(15, 9, ScreenWidth - 150, 22), 15, "333333"))
    , fundCodeLabel(caption(this, QString(), QRect(15, 32, 120, 18), 12))
    , amountLabel(caption(this, QString(), QRect(ScreenWidth - 135, 9, 120, 22), 15, "333333",
                          Qt::AlignRight | Qt::AlignVCenter))
    , stateLabel(caption(this, QString(), QRect(ScreenWidth - 135, 32, 120, 18), 12, "999999",
                         Qt::AlignRight | Qt::AlignVCenter)) {
    ruleBelow(this, 60);
}
