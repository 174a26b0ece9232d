/*
 * Shows one wrapped grey text across the whole row, with a margin of 15 on each side that
 * resizeEvent() works out from the current width.
 */
#include "trading/buy/BuyFundTipCell.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

BuyFundTipCell::BuyFundTipCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent) {
    auto *tip = new Label(this);
    tip->setFont(Fonts::system(14));
    tip->setWordWrap(true);
    tip->setTextColor(QColor(0x666666));
    m_tipLabel = tip;
}

void BuyFundTipCell::resizeEvent(QResizeEvent *) {
    m_tipLabel->setGeometry(15, 0, width() - 30, height());
}
