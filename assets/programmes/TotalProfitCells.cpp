/*
 * Builds the three kinds of row for a profit list: a large centred figure, a day with an arrow,
 * and an indented order. Sizes are fixed, and the caller fills the labels.
 */
#include "assets/programmes/TotalProfitCells.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"

using namespace CellKit;

namespace {
// Draws the rule on the row's last line: height 45 puts it at 44, inset by separatorX on both
// sides.
void ruleBelow(TableViewCell *cell, int height, int separatorX) {
    hline(cell, height - 1, separatorX, ScreenWidth - separatorX);
}
} // namespace

MyRichCaseStyleOneCell::MyRichCaseStyleOneCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , casePriceButton(new Button(QStringLiteral("0.00"), this))
    , titleLabel(label(this, QRect(15, 14, ScreenWidth - 30, 18), 13)) {
    ruleBelow(this, 94, 0);
    casePriceButton->setGeometry(0, 38, ScreenWidth, 40);
    casePriceButton->setFont(Fonts::system(30));
    // The button only displays the figure, so it takes no clicks.
    casePriceButton->setEnabled(false);
    titleLabel->setAlignment(Qt::AlignCenter);
}

TotalProfitFatherCell::TotalProfitFatherCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , titleLable(label(this, QRect(15, 0, 150, 45), 15))
    , valueLable(label(this, QRect(ScreenWidth - 195, 0, 150, 45), 15, Qt::AlignRight | Qt::AlignVCenter))
    , arrowImageView(new Label(this)) {
    ruleBelow(this, 45, 15);
    titleLable->setStyleSheet(QStringLiteral("color: #333333;"));
    arrowImageView->setGeometry(ScreenWidth - 35, 15, 15, 15);
    // The flag is already false, but this call is what loads the first arrow picture.
    changeArrowWithUp(false);
}

// Changes flag and picture together, so isArrowUp agrees with what is shown.
void TotalProfitFatherCell::changeArrowWithUp(bool up) {
    m_up = up;
    arrowImageView->setPixmap(
        Image::named(up ? QStringLiteral("向上箭头.png") : QStringLiteral("向下箭头.png"), QSize(15, 15)));
}

TotalProfitChildCell::TotalProfitChildCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , titleLabel(label(this, QRect(30, 0, ScreenWidth - 180, 45), 13))
    , valueLabel(label(this, QRect(ScreenWidth - 165, 0, 120, 45), 13, Qt::AlignRight | Qt::AlignVCenter)) {
    setAutoFillBackground(true);
    // A palette built from one colour uses it for Window too, which the auto fill paints.
    setPalette(QPalette(Utils::getHexColor(QStringLiteral("f8f8f8"))));
    hline(this, 44, 30, ScreenWidth - 30);
    titleLabel->setStyleSheet(QStringLiteral("color: #666666;"));
}
