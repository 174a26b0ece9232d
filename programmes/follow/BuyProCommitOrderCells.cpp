/*
 * Lays out the two rows of an order confirmation at fixed places, with captions on the left and
 * labels from x 95 for the owner to fill.
 */
#include "programmes/follow/BuyProCommitOrderCells.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/RedLabel.h"

using namespace CellKit;

namespace {
// In a row 55 high, y 54 is the last line.
void ruleBelow(TableViewCell *cell) {
    hline(cell, 54, 15, ScreenWidth - 15);
}
} // namespace

// tipLabel ends at 180, where blanceLabel begins, so a tip has 85 of width. It starts with the
// cash wording, which the owner replaces for a card.
BuyProCommitOrderCell_0::BuyProCommitOrderCell_0(QWidget *parent)
    : TableViewCell(QString(), parent)
    , payMethodName(caption(this, QString(), QRect(95, 8, ScreenWidth - 130, 22), 15, "333333"))
    , blanceLabel(label<RedLabel>(this, QRect(180, 30, ScreenWidth - 215, 18), 12, Qt::AlignLeft | Qt::AlignVCenter))
    , tipLabel(caption(this, QStringLiteral("可用余额"), QRect(95, 30, 85, 18), 12)) {
    ruleBelow(this);
    caption(this, QStringLiteral("支付方式"), QRect(15, 0, 80, 55), 15, "333333");
    caption(this, QStringLiteral("›"), QRect(ScreenWidth - 30, 0, 15, 55), 20, "999999", Qt::AlignCenter);
}

BuyProCommitOrderCell_1::BuyProCommitOrderCell_1(QWidget *parent)
    : TableViewCell(QString(), parent)
    , amoutLabel(caption(this, QString(), QRect(95, 0, ScreenWidth - 110, 55), 16, "ef443b")) {
    ruleBelow(this);
    caption(this, QStringLiteral("购买金额"), QRect(15, 0, 80, 55), 15, "333333");
}
