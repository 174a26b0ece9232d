#include "trading/buy/BuyFundTipCell.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

BuyFundTipCell::BuyFundTipCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_tipLabel(new Label(this)) {
    m_tipLabel->setFont(Fonts::system(14));
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setStyleSheet(QStringLiteral("color: #666666;"));
}

void BuyFundTipCell::resizeEvent(QResizeEvent *) {
    m_tipLabel->setGeometry(15, 0, width() - 30, height());
}
