/*
 * Builds the strip above the fund list and the row of one fund, both from labels at fixed places
 * that the amount screen fills later. Widths depend on ScreenWidth alone, so the labels do not
 * follow a later resize.
 */
#include "programmes/follow/BuyProViews.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/RedLabel.h"
#include "platform/WhiteSurface.h"

using namespace CellKit;

// The caption is 88 wide from x 15 and ends at 103, where the amount begins, so a wider caption
// means moving the amount too.
BuyProTipView::BuyProTipView(QWidget *parent)
    : QWidget(parent)
    , amountLabel(label<RedLabel>(this, QRect(103, 10, 120, 20), 13))
    , countLabel(caption(this, QString(), QRect(ScreenWidth - 165, 10, 150, 20), 13, "333333",
                         Qt::AlignRight | Qt::AlignVCenter))
    , tipLabel(caption(this, QStringLiteral("最低买入金额"), QRect(15, 10, 88, 20), 13))
    , tip2Label(caption(this, QStringLiteral("按持仓比例分配到各基金"), QRect(15, 36, ScreenWidth - 30, 20), 12)) {
    // A plain child widget does not fill its background from the palette by itself; without this
    // flag the grey would not show.
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(0xf5f5f5)));
}

const QString BuyProFundListCell::Identifier = QStringLiteral("BuyProFundListCell");

BuyProFundListCell::BuyProFundListCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , fundNameLabel(caption(this, QString(), QRect(15, 12, ScreenWidth - 150, 22), 15, "333333"))
    , fundCodeLabel(caption(this, QString(), QRect(15, 36, 120, 18), 12))
    , amountLabel(caption(this, QString(), QRect(ScreenWidth - 135, 12, 120, 22), 15, "ef443b",
                          Qt::AlignRight | Qt::AlignVCenter))
    , rateLabel(caption(this, QString(), QRect(15, 58, 150, 18), 12, "666666"))
    , amoutRateLabel(caption(this, QString(), QRect(ScreenWidth - 165, 58, 150, 18), 12, "666666",
                             Qt::AlignRight | Qt::AlignVCenter)) {
    WhiteSurface::apply(this);
    // Lies on the last pixel row of the 85-pixel height that heightForRow gives a fund.
    hline(this, 84, 15, ScreenWidth - 15);
}
