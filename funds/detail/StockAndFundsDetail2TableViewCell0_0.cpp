/*
 * Sets three captions over three figures in equal columns, with lines between them. The third
 * column is covered by a button, whose click goes to btnAction with the button itself as the
 * argument.
 */
#include "funds/detail/StockAndFundsDetail2TableViewCell0_0.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"

using namespace CellKit;

StockAndFundsDetail2TableViewCell0_0::StockAndFundsDetail2TableViewCell0_0(QWidget *parent)
    : BaseCell({}, parent) {
    const int column = ScreenWidth / 3;
    hintTitleLB1 = label<GrayLabel>(this, QRect(0, 14, column, 16), 12, Qt::AlignCenter);
    hintTitleLB2 = label<GrayLabel>(this, QRect(column, 14, column, 16), 12, Qt::AlignCenter);
    hintTitleLB3 = label<GrayLabel>(this, QRect(2 * column, 14, column, 16), 12, Qt::AlignCenter);
    pctValueLB1 = label<PercentLB>(this, QRect(0, 36, column, 24), 20, Qt::AlignCenter);
    pctValueLB2 = label<PercentLB>(this, QRect(column, 36, column, 24), 20, Qt::AlignCenter);
    pctValueLB3 = label<BlackLabel>(this, QRect(2 * column, 36, column, 24), 20, Qt::AlignCenter);
    arrowImageView = new Label(this);
    // Centred on the figures: 41 plus half of 14 is 48, as is 36 plus half of 24.
    arrowImageView->setGeometry(ScreenWidth - 18, 41, 8, 14);
    arrowImageView->setPixmap(Image::named(QStringLiteral("右箭头"), QSize(8, 14)));
    // Made after the labels and the arrow, so it lies above them and receives the taps.
    pureValueBtn = new Button(this);
    // Takes what the division leaves over: at a ScreenWidth of 320 a column is 106, and the button
    // is 108 wide.
    pureValueBtn->setGeometry(2 * column, 0, ScreenWidth - 2 * column, 74);
    connect(pureValueBtn, &Button::clicked, this, [this] { btnAction(pureValueBtn); });
    vline(this, column, 20, 34);
    vline(this, 2 * column, 20, 34);
}
