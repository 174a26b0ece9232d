/*
 * Decides when a held fund can be bought or sold, and dresses the two buttons for it. The
 * constructor makes both as children of the page it is given, setFund opens or shuts them from the
 * status and share texts, and layout places them and cuts their backgrounds to size, so it has to
 * run again when the page's size changes.
 */
#include "assets/funds/HeldFundTradeBar.h"

#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

namespace {
QPixmap plain(const char *color, QSize size) {
    return QPixmap::fromImage(Utils::imageWithColor(Utils::getHexColor(QLatin1String(color)), size));
}
} // namespace

// QString::toInt gives 0 for an empty or non-numeric text, so such a status is taken as state 0.
bool HeldFundTradeBar::canBuy(const QString &fundStatus) {
    const int status = fundStatus.toInt();
    return status == 0 || status == 1 || status == 6;
}

bool HeldFundTradeBar::canSale(const QString &fundStatus, const QString &share) {
    const int status = fundStatus.toInt();
    // A fraction of a share can be sold too: it may be all that is left of the holding.
    return (status == 0 || status == 5) && share.toDouble() > 0;
}

HeldFundTradeBar::HeldFundTradeBar(QWidget *parent)
    : m_buyButton(new Button(QStringLiteral("买入"), parent))
    , m_saleButton(new Button(QStringLiteral("卖出"), parent)) {
    m_buyButton->setTag(BuyTag);
    m_saleButton->setTag(SaleTag);
    for (Button *button : {m_buyButton, m_saleButton}) {
        button->setFont(Fonts::system(17));
        button->setTitleColor(Qt::white);
        button->setTitleColor(Qt::white, Button::Disabled);
        // Neither trade is offered until the holding has come.
        button->setEnabled(false);
    }
}

void HeldFundTradeBar::setFund(const QString &fundStatus, const QString &share) {
    m_buyButton->setEnabled(canBuy(fundStatus));
    m_saleButton->setEnabled(canSale(fundStatus, share));
}

void HeldFundTradeBar::layout(int width, int height) {
    // The sale button takes what the halving drops: a width of 375 gives 187 and 188, leaving no
    // gap.
    const int half = width / 2;
    m_buyButton->setGeometry(0, height - Height, half, Height);
    m_saleButton->setGeometry(half, height - Height, width - half, Height);
    for (Button *button : {m_buyButton, m_saleButton}) {
        // The images are made at the button's size, so the geometry has to be set first.
        button->setBackgroundImage(plain("53A3ED", button->size()));
        button->setBackgroundImage(plain("75B5F0", button->size()), Button::Highlighted);
        button->setBackgroundImage(plain("999999", button->size()), Button::Disabled);
    }
}
