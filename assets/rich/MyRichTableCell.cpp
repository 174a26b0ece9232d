/*
 * Draws one account category row. The constructor creates the labels and places the left-hand
 * ones, whose positions are fixed, while resizeEvent places whatever depends on the cell's size.
 * The icon and name start empty, and the two figures start at 0.00 until the owner fills them.
 */
#include "assets/rich/MyRichTableCell.h"

#include "core/widgets/SepratorLines.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Label.h"

#include <QLabel>

namespace {
QLabel *text(QWidget *parent, int pixelSize, const char *color, const QString &value = QString()) {
    auto *label = new Label(value, parent);
    label->setFont(Fonts::system(pixelSize));
    // The '#' is added here, so callers pass only the hex digits.
    label->setTextColor(QColor(QLatin1Char('#') + QLatin1String(color)));
    return label;
}
} // namespace

MyRichTableCell::MyRichTableCell(QWidget *parent)
    : TableViewCell(QStringLiteral("MyRichTableCell"), parent) {
    m_iconImage = new ImageView(this);
    m_iconImage->setGeometry(15, 15, 30, 30);
    m_nameLabel = text(this, 16, "333333");
    m_nameLabel->setGeometry(55, 12, 130, 20);
    m_amountLable = text(this, 17, "333333", QStringLiteral("0.00"));
    m_amountLable->setGeometry(55, 36, 140, 22);
    m_hintLB = text(this, 11, "999999", QStringLiteral("随存随取 每日结息"));
    m_hintLB->setGeometry(55, 62, 140, 14);
    m_verticleLine = new SepratorLineVertical(this);
    m_profitCaption = text(this, 12, "999999", QStringLiteral("昨日收益(元)"));
    m_profitLabel = text(this, 17, "333333", QStringLiteral("0.00"));
    m_indicator = text(this, 20, "c7c7cc", QStringLiteral("›"));
}

void MyRichTableCell::resizeEvent(QResizeEvent *event) {
    TableViewCell::resizeEvent(event);
    // The profit column starts at three fifths of the width. At 375 wide that is 225, so the line
    // stands at 210, the profit texts end at 345 and the arrow starts at 353.
    const int column = width() * 3 / 5;
    m_verticleLine->setGeometry(column - 15, 18, 1, height() - 36);
    m_profitCaption->setGeometry(column, 14, width() - column - 30, 16);
    m_profitLabel->setGeometry(column, 36, width() - column - 30, 22);
    m_indicator->setGeometry(width() - 22, (height() - 24) / 2, 12, 24);
}
