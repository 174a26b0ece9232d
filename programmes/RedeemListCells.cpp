/*
 * Builds the two rows of the redemption list. The fund row makes its widgets once and places the
 * value and the button from its width and the owner's offset.
 */
#include "programmes/RedeemListCells.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"

using namespace CellKit;

ReedHeadCell::ReedHeadCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , nameLable(label<BlackLabel>(this, QRect(15, 0, ScreenWidth - 30, 45), 15)) {}

const QString MyRichCaseStyleFourCell::Identifier = QStringLiteral("MyRichCaseStyleFourCell");

MyRichCaseStyleFourCell::MyRichCaseStyleFourCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , payButton(new Button(this))
    , titleLabel(label<BlackLabel>(this, QRect(15, 0, ScreenWidth * 0.6 - 15, 45), 14))
    , valueLabel(label(this, QRect(), 14, Qt::AlignRight | Qt::AlignVCenter)) {
    payButton->setFont(Fonts::system(13));
    hline(this, 44, 15, ScreenWidth - 15);
}

void MyRichCaseStyleFourCell::setCenterConstraint(int offset) {
    m_centerConstraint = offset;
    // A null event will do, as the layout never reads it.
    resizeEvent(nullptr);
}

void MyRichCaseStyleFourCell::resizeEvent(QResizeEvent *) {
    const int w = width() > 0 ? width() : ScreenWidth;
    // At width 400 with offset -40 the value runs from 240 + 15 - 40 = 215 to 335, just short of
    // the button at 338.
    valueLabel->setGeometry(int(w * 0.6) + 15 + m_centerConstraint, 0, int(w * 0.3), 45);
    payButton->setGeometry(w - 62, 9, 52, 27);
}
