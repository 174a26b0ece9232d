/*
 * Builds a form row with a title, a bordered box holding a text field, and a confirm button. The
 * constructor makes and styles the parts, and resizeEvent places the box, field and button
 * whenever the width changes. A press goes out through btnAction; the controller makes itself the
 * row's delegate and reads the text through validCodeTF.
 */
#include "account/seed/VerifySeedUserTableViewCell3.h"

#include "account/common/AccountField.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

namespace {
constexpr int Margin = 15;
}

// The box is the field's parent, so it must stay declared before the field in the class: members
// are initialised in that order.
VerifySeedUserTableViewCell3::VerifySeedUserTableViewCell3(QWidget *parent)
    : BaseCell(QStringLiteral("code"), parent)
    , m_tfBgView(new QWidget(this))
    , m_validCodeTF(new AccountField(m_tfBgView))
    , m_confirmBtn(new Button(QStringLiteral("立即认证"), this)) {
    setSeparatorVisible(false);
    auto *title = new BlackLabel(this);
    title->setFont(Fonts::system(15));
    title->setText(QStringLiteral("请输入您获得的邀请码"));
    title->setGeometry(Margin, 20, 300, 20);
    m_tfBgView->setObjectName(QStringLiteral("tfBgView"));
    m_tfBgView->setAttribute(Qt::WA_StyledBackground);
    // The selector names the box alone; without it the border would be inherited by the field
    // inside as well.
    m_tfBgView->setStyleSheet(QStringLiteral("#tfBgView { background: white; border: 1px solid #dedede; }"));
    m_validCodeTF->setFrame(false);
    m_validCodeTF->setFont(Fonts::system(16));
    m_validCodeTF->setPlaceholderText(QStringLiteral("邀请码"));
    m_confirmBtn->setTag(100);
    connect(m_confirmBtn, &Button::clicked, this, [this] { btnAction(m_confirmBtn); });
}

void VerifySeedUserTableViewCell3::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    m_tfBgView->setGeometry(Margin, 55, width() - 2 * Margin, 45);
    // These places are relative to the box. Starting at 1 with a height of 43 in a box of 45 keeps
    // the border free above and below; at a row width of 375 the box is 345 wide and the field
    // 325.
    m_validCodeTF->setGeometry(10, 1, m_tfBgView->width() - 20, 43);
    m_confirmBtn->setGeometry(Margin, 125, width() - 2 * Margin, 45);
    Brassel::blueClickStyle(m_confirmBtn);
    m_confirmBtn->setCornerRadius(5);
}
