/*
 * Builds the four labels of a row and places them by hand on each resize; the list fills in their
 * texts through the accessors.
 */
#include "home/funds/AllMoneyFundTableViewCell.h"

#include "funds/charts/PercentLB.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

// The constructor and the list's dequeueReusableCell call must use the same text, or no cell is
// found for reuse.
const QString AllMoneyFundTableViewCell::Identifier = QStringLiteral("AllMoneyFundTableViewCell");

AllMoneyFundTableViewCell::AllMoneyFundTableViewCell(QWidget *parent)
    : TableViewCell(Identifier, parent)
    , m_titleLB(new Label(this))
    , m_subTitleLB(new Label(this))
    , m_wanProfitLB(new Label(this))
    , m_sevenToYearProfitLB(new PercentLB(this)) {
    m_titleLB->setFont(Fonts::system(14));
    m_titleLB->setStyleSheet(QStringLiteral("color: #333333;"));
    m_subTitleLB->setFont(Fonts::system(12));
    m_subTitleLB->setStyleSheet(QStringLiteral("color: #999999;"));
    m_wanProfitLB->setFont(Fonts::system(15));
    m_wanProfitLB->setStyleSheet(QStringLiteral("color: #333333;"));
    m_wanProfitLB->setAlignment(Qt::AlignCenter);
    m_sevenToYearProfitLB->setFont(Fonts::system(15));
    m_sevenToYearProfitLB->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void AllMoneyFundTableViewCell::resizeEvent(QResizeEvent *) {
    // Change this together with the width in AllMoneyFundHeaderView::paintEvent. In a row 60 high
    // the name spans 10 to 32 and the code 33 to 49, while the two figures take the full height
    // and so are centred.
    const int columnWidth = 95;
    m_titleLB->setGeometry(15, 10, width() - 2 * columnWidth - 30, 22);
    m_subTitleLB->setGeometry(15, 33, width() - 2 * columnWidth - 30, 16);
    m_wanProfitLB->setGeometry(width() - 2 * columnWidth - 15, 0, columnWidth, height());
    m_sevenToYearProfitLB->setGeometry(width() - columnWidth - 15, 0, columnWidth, height());
}
