/*
 * Builds the fold row, a centred arrow picture under a button whose click is passed on through
 * btnAction().
 */
#include "funds/detail/StockAndFundsDetailTableViewCell1_L.h"

#include "core/widgets/CellKit.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"

using namespace CellKit;

StockAndFundsDetailTableViewCell1_L::StockAndFundsDetailTableViewCell1_L(QWidget *parent)
    : BaseCell({}, parent)
    , drawImageView(new Label(this))
    , loadeMoreBtn(new Button(this)) {
    drawImageView->setGeometry(ScreenWidth / 2 - 7, 19, 14, 8);
    drawImageView->setPixmap(Image::named(QStringLiteral("下拉"), QSize(14, 8)));
    // The button fills the row and is created after the picture, so it lies on top and a tap on
    // the arrow reaches it too.
    loadeMoreBtn->setGeometry(0, 0, ScreenWidth, 45);
    // Named as its picture.
    loadeMoreBtn->setAccessibleName(QStringLiteral("下拉"));
    connect(loadeMoreBtn, &Button::clicked, this, [this] { btnAction(loadeMoreBtn); });
    hline(this, 44.5);
}
