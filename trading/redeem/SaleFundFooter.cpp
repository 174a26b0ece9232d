/*
 * Lays out the foot of the redeem screen by hand and passes the confirm click to its delegate. The
 * texts, the button's state and the space for the warning come from the screen, which calls
 * setTipConstraint when the warning appears or goes; that call and a resize both end in
 * layoutContent.
 */
#include "trading/redeem/SaleFundFooter.h"

#include "core/widgets/ButtonStyles.h"
#include "core/widgets/FooterViewDelegate.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "trading/sheet/TradeDisclosure.h"

SaleFundFooter::SaleFundFooter(QWidget *parent)
    : QWidget(parent)
    , m_warningLabel(new Label(this))
    , m_tipLabel(new Label(this))
    , m_sureButton(new Button(QStringLiteral("确认赎回"), this))
    , m_disclosure(TradeDisclosure::label(this, QRect())) {
    m_warningLabel->setFont(Fonts::system(13));
    m_warningLabel->setStyleSheet(QStringLiteral("color: #ef443b;"));
    m_warningLabel->hide();
    m_tipLabel->setFont(Fonts::system(12));
    m_tipLabel->setWordWrap(true);
    m_tipLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    m_sureButton->setTag(1);
    // The button starts disabled; the screen's liveCheck enables it once the typed shares pass.
    m_sureButton->setEnabled(false);
    connect(m_sureButton, &Button::clicked, this, [this] {
        if (m_delegate)
            m_delegate->footerBtnDidClick(m_sureButton);
    });
}

void SaleFundFooter::setTipConstraint(int top) {
    m_tipConstraint = top;
    layoutContent();
}

void SaleFundFooter::resizeEvent(QResizeEvent *) {
    layoutContent();
}

void SaleFundFooter::layoutContent() {
    const int w = width();
    m_warningLabel->setGeometry(15, 12, w - 30, 20);
    // The warning line ends at 32. With the screen's constraint of 42 the button starts at 52,
    // below it; with 10 and no warning it moves up to 20.
    m_sureButton->setGeometry(15, m_tipConstraint + 10, w - 30, 44);
    Brassel::blueClickStyle(m_sureButton);
    m_sureButton->setBackgroundImage(Brassel::buttonImageFromColor(m_sureButton, QColor(0xa5, 0xcb, 0xf4)),
                                     Button::Disabled);
    // The note follows the button: its 10 above, its height of 44 and another 10 make 64.
    m_tipLabel->setGeometry(15, m_tipConstraint + 64, w - 30, 40);
    m_disclosure->setGeometry(0, height() - 50, w, 44);
}
