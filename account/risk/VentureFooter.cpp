/*
 * Places two full-width buttons and passes the clicked one to the base class's btnAction(), where
 * its tag tells start from skip.
 */
#include "account/risk/VentureFooter.h"

#include "account/common/SubmitButtonStyle.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

VentureFooter::VentureFooter(QWidget *parent)
    : BaseFooterView(parent)
    , m_confrimBtn(new Button(QStringLiteral("开始测评"), this))
    , m_cancelBtn(new Button(QStringLiteral("跳过测评,按保守型提交"), this)) {
    m_confrimBtn->setTag(0);
    m_cancelBtn->setTag(1);
    m_cancelBtn->setFont(Fonts::system(14));
    m_cancelBtn->setTitleColor(Utils::getHexColor(QStringLiteral("4a91d3")));
    for (Button *button : {m_confrimBtn, m_cancelBtn}) {
        // The lambda copies the pointer, since the loop variable is gone by the time of a click.
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &Button::clicked, this, [this, button] { btnAction(button); });
    }
}

void VentureFooter::resizeEvent(QResizeEvent *) {
    // The buttons span 20 to 65 and 80 to 110, so the footer needs a height of at least 110.
    m_confrimBtn->setGeometry(15, 20, width() - 30, 45);
    applySubmitButtonStyle(m_confrimBtn);
    m_cancelBtn->setGeometry(15, 80, width() - 30, 30);
}
