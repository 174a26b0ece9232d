/*
 * Builds a held fund's row in two lines: the name and a hint above, the captioned amount and the
 * profit below. Positions are worked out in resizeEvent from the cell's width, and
 * setAmountLeadCont moves the amount's left edge.
 */
#include "assets/funds/MyFundsTableCell.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

MyFundsTableCell::MyFundsTableCell(QWidget *parent)
    : TableViewCell(QStringLiteral("MyFundsTableCell"), parent) {
    m_nameLabel = new Label(this);
    m_nameLabel->setFont(Fonts::system(15));
    m_nameLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_JeLabel = new Label(QStringLiteral("购买金额:"), this);
    m_JeLabel->setFont(Fonts::system(13));
    m_JeLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    m_amountLabel = new Label(this);
    m_amountLabel->setFont(Fonts::system(13));
    m_amountLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_hintLB = new GrayLabel(this);
    m_hintLB->setFont(Fonts::system(12));
    m_hintLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_profitLabel = new RedLabel(this);
    m_profitLabel->setFont(Fonts::system(16));
    m_profitLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

// Lays the row out again at once, without waiting for a resize; the null event marks such a call
// and is kept from the base class.
void MyFundsTableCell::setAmountLeadCont(int lead) {
    m_amountLeadCont = lead;
    resizeEvent(nullptr);
}

void MyFundsTableCell::resizeEvent(QResizeEvent *event) {
    if (event)
        TableViewCell::resizeEvent(event);
    // For a width of 375 this is 360: the name ends at 255 and the hint starts at 260. With a lead
    // of 85 the amount is 165 wide and ends at 250, where the profit begins.
    const int right = width() - 15;
    m_nameLabel->setGeometry(15, 12, right - 120, 20);
    m_JeLabel->setGeometry(15, 38, 70, 16);
    m_amountLabel->setGeometry(m_amountLeadCont, 38, right - 110 - m_amountLeadCont, 16);
    m_hintLB->setGeometry(right - 100, 12, 100, 18);
    m_profitLabel->setGeometry(right - 110, 34, 110, 22);
}
