/*
 * Builds the submit, agreement and sign-in controls under the form and passes their taps to one
 * delegate, which tells the buttons apart by tag. The agreement tick flips its own state first and
 * then takes the same route. Positions come from the two adjustable offsets and the current width,
 * so both setters run the layout again.
 */
#include "account/regist/registFooterView.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"

registFooterView::registFooterView(QWidget *parent)
    : QWidget(parent)
    , m_regBtn(new Button(QStringLiteral("注册"), this))
    , m_agreeButton(new Button(this))
    , m_agreeLabel(new WDLabel(this))
    , m_proLabel(new Button(QStringLiteral("《Orbelune用户使用协议》"), this))
    , m_loginBtn(new Button(QStringLiteral("已有账号,去登录"), this)) {
    m_regBtn->setTag(SubmitTag);
    m_proLabel->setTag(AgreementTag);
    m_loginBtn->setTag(LoginTag);
    m_agreeButton->setImage(Image::named(QStringLiteral("没对号"), QSize(16, 16)), Button::Normal);
    m_agreeLabel->setText(QStringLiteral("注册即表示同意"));
    // Joins both texts, so it has to come after the label's text is set.
    m_agreeButton->setTick(m_agreeLabel->text() + m_proLabel->text());
    m_agreeLabel->setFont(Fonts::system(12));
    m_proLabel->setFont(Fonts::system(12));
    m_proLabel->setTitleColor(Utils::getHexColor(QStringLiteral("4a91d3")));
    m_loginBtn->setFont(Fonts::system(15));
    m_loginBtn->setTitleColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    m_loginBtn->setBorder(1, Utils::getHexColor(QStringLiteral("53a3ed")));
    m_loginBtn->setCornerRadius(5);
    for (Button *button : {m_regBtn, m_proLabel, m_loginBtn}) {
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &Button::clicked, this, [this, button] { regBtnAction(button); });
    }
    m_agreeButton->setFocusPolicy(Qt::TabFocus);
    connect(m_agreeButton, &Button::clicked, this, [this] { agreeButtonAction(); });
}

void registFooterView::regBtnAction(Button *btn) {
    // Without a delegate a tap is dropped. The pointer is not owned, so the delegate must outlive
    // the footer or be cleared.
    if (m_delegate)
        m_delegate->regBtnDidClick(btn);
}

void registFooterView::agreeButtonAction() {
    // Flipped before the delegate is told, so the delegate reads the new state.
    m_agreeButton->setSelected(!m_agreeButton->isSelected());
    regBtnAction(m_agreeButton);
}

void registFooterView::setAgreeLeftConstraint(int left) {
    m_agreeLeft = left;
    resizeEvent(nullptr);
}

void registFooterView::setTopConstraint(int top) {
    m_top = top;
    resizeEvent(nullptr);
}

void registFooterView::resizeEvent(QResizeEvent *) {
    const int w = width();
    m_agreeButton->setGeometry(m_agreeLeft, 14, 20, 20);
    // With the tick hidden the text moves into its place, for example from 39 to 15 at the default
    // offset. Hiding the tick does not lay the row out again by itself; a resize or one of the
    // setters does.
    const int textLeft = m_agreeButton->isHidden() ? m_agreeLeft : m_agreeLeft + 24;
    m_agreeLabel->setGeometry(textLeft, 14, 86, 20);
    m_proLabel->setGeometry(textLeft + 84, 14, 160, 20);
    m_regBtn->setGeometry(15, m_top, w - 30, 45);
    // Leaves a gap of 15 below the submit button: with the default top of 50, that button spans 50
    // to 95 and this one starts at 110.
    m_loginBtn->setGeometry(15, m_top + 60, w - 30, 45);
}
