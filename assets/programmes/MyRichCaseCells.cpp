/*
 * Builds the fixed layouts of the rows that show one bought programme order. The constructors
 * place the labels and controls against the screen width and draw a line at the bottom, while the
 * owner fills in the values and connects the signals. The heights used here have to agree with the
 * row heights the owning table returns.
 */
#include "assets/programmes/MyRichCaseCells.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "platform/Button.h"

#include <QCheckBox>
#include <QSlider>

using namespace CellKit;

namespace {
// Draws on the last pixel line inside the row: a height of 45 puts it at 44. A height larger than
// the real row would push the line out of sight.
void ruleBelow(TableViewCell *cell, int height) {
    hline(cell, height - 1);
}
} // namespace

MyRichCaseStyleHeadCell::MyRichCaseStyleHeadCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , nameLabel(caption(this, QString(), QRect(15, 0, ScreenWidth - 130, 55), 17, "333333"))
    , amountButton(new Button(QStringLiteral("资产明细 ›"), this)) {
    ruleBelow(this, 55);
    // The name label ends at ScreenWidth - 115, which leaves 5 pixels before the button.
    amountButton->setGeometry(ScreenWidth - 110, 12, 95, 30);
    amountButton->setFont(Fonts::system(13));
    amountButton->setTitleColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    amountButton->setTitleColor(Utils::getHexColor(QStringLiteral("4a91d3")), Button::Highlighted);
}

MyRichStyleTwoCell::MyRichStyleTwoCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , lastProfitLabel(caption(this, QString(), QRect(15, 6, ScreenWidth / 2 - 15, 24), 16, "333333"))
    , countAmountLabel(caption(this, QString(), QRect(ScreenWidth / 2, 6, ScreenWidth / 2 - 15, 24), 16, "333333")) {
    ruleBelow(this, 54);
    caption(this, QStringLiteral("日收益(元)"), QRect(15, 30, ScreenWidth / 2 - 15, 18), 12);
    caption(this, QStringLiteral("总收益(元)"), QRect(ScreenWidth / 2, 30, ScreenWidth / 2 - 15, 18), 12);
}

MyRichCaseStyleFiveCell::MyRichCaseStyleFiveCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , stopSwitch(new QCheckBox(this)) {
    ruleBelow(this, 45);
    caption(this, QStringLiteral("止损止盈提醒"), QRect(15, 0, 200, 45), 15, "333333");
    // 7 pixels above and below the 31 high switch fill the 45 high row, and 66 less its width of
    // 51 leaves a right margin of 15.
    stopSwitch->setGeometry(ScreenWidth - 66, 7, 51, 31);
    // The check box has no text of its own, so a screen reader needs this name.
    stopSwitch->setAccessibleName(QStringLiteral("止损止盈提醒"));
    stopSwitch->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 51px; height: 31px; }"
                                             "QCheckBox::indicator:unchecked { image: url(:/images/开关关.svg); }"
                                             "QCheckBox::indicator:checked { image: url(:/images/开关开.svg); }"));
}

MyRichCaseStyleSixCell::MyRichCaseStyleSixCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , titleLabel(caption(this, QString(), QRect(15, 0, 50, 45), 15, "333333"))
    , slider(new QSlider(Qt::Horizontal, this))
    , valueLabel(caption(this, QString(), QRect(ScreenWidth - 65, 0, 50, 45), 15, "333333",
                         Qt::AlignRight | Qt::AlignVCenter)) {
    ruleBelow(this, 45);
    // The slider moves in whole steps from 0 to 100, the percentage shown beside it.
    slider->setRange(0, 100);
    slider->setGeometry(70, 8, ScreenWidth - 145, 29);
}
