/*
 * Shows an agreement tick and link, with an optional limit line above them. Clicks on either
 * button go through btnAction() to the delegate, which tells them apart by tag and keeps the
 * tick's state. showBankLimit() reveals the limit line and repeats the layout in resizeEvent(),
 * which places the agreement according to whether that line is shown.
 */
#include "account/realname/AuthorFooterView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/FooterViewDelegate.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"

AuthorFooterView::AuthorFooterView(QWidget *parent)
    : QWidget(parent)
    , m_agreeButton(new Button(this))
    , m_agreeLabel(new GrayLabel(this))
    , m_agreementLink(new Button(QStringLiteral("《Orbelune实名认证服务协议》"), this))
    , m_bankLimitTipLabel(new GrayLabel(this))
    , m_bankLimit(new Label(this)) {
    m_agreeButton->setTag(0);
    m_agreementLink->setTag(1);
    m_agreeButton->setImage(Image::named(QStringLiteral("没对号"), QSize(16, 16)), Button::Normal);
    m_agreeButton->setImage(Image::named(QStringLiteral("对号"), QSize(16, 16)), Button::Selected);
    m_agreeLabel->setText(QStringLiteral("我已阅读并同意"));
    m_agreeButton->setTick(m_agreeLabel->text() + m_agreementLink->text());
    m_agreeLabel->setFont(Fonts::system(12));
    m_agreementLink->setFont(Fonts::system(12));
    m_agreementLink->setTitleColor(Utils::getHexColor(QStringLiteral("4a91d3")));
    m_bankLimitTipLabel->setText(QStringLiteral("该银行单笔支付限额:"));
    m_bankLimitTipLabel->setFont(Fonts::system(13));
    m_bankLimit->setFont(Fonts::system(13));
    m_bankLimit->setStyleSheet(QStringLiteral("color: #fb9402;"));
    m_bankLimitTipLabel->hide();
    m_bankLimit->hide();
    for (Button *button : {m_agreeButton, m_agreementLink}) {
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
    }
}

// Clicks are dropped while no delegate is set. The delegate is a plain pointer that this view does
// not own.
void AuthorFooterView::btnAction(Button *btn) {
    if (m_delegate)
        m_delegate->footerBtnDidClick(btn);
}

void AuthorFooterView::showBankLimit(const QString &limit) {
    m_bankLimit->setText(limit);
    m_bankLimitTipLabel->show();
    m_bankLimit->show();
    // Showing the labels does not change this view's size, so the layout is run by hand; the
    // handler ignores its event, which makes null acceptable.
    resizeEvent(nullptr);
}

void AuthorFooterView::resizeEvent(QResizeEvent *) {
    int top = 15;
    // isVisibleTo() ignores whether the footer itself is on screen yet. With the limit shown, top
    // goes from 15 to 45 and the agreement moves down 30.
    if (m_bankLimit->isVisibleTo(this)) {
        m_bankLimitTipLabel->setGeometry(15, top, 130, 20);
        // Starts where the caption ends, 15 + 130 = 145, and leaves 15 on the right: a width of
        // 375 gives 215, ending at 360.
        m_bankLimit->setGeometry(145, top, width() - 160, 20);
        top += 30;
    }
    m_agreeButton->setGeometry(12, top - 2, 24, 24);
    m_agreeLabel->setGeometry(38, top, 86, 20);
    m_agreementLink->setGeometry(122, top, 190, 20);
}
