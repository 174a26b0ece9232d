/*
 * Shows an invitation code in a dashed box above a copy button. The label starts with the
 * placeholder and is filled from outside through inviteCodeLB(), and the button only reports its
 * click through btnAction(), so the copying is done by the click's receiver.
 */
#include "account/seed/VerifiedSeedUserTableViewCell1.h"

#include "core/widgets/ButtonStyles.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"

const QString VerifiedSeedUserTableViewCell1::Placeholder = QStringLiteral("--------");

VerifiedSeedUserTableViewCell1::VerifiedSeedUserTableViewCell1(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_copBtn(new Button(QStringLiteral("复制邀请码"), this))
    , m_inviteCodeLB(new BlackLabel(this))
    , m_codeBox(new QWidget(this))
    , m_title(new BlackLabel(this))
    , m_note(new GrayLabel(this)) {
    setSeparatorVisible(false);
    m_title->setFont(Fonts::system(15));
    m_title->setText(QStringLiteral("我的邀请码"));
    m_title->setAlignment(Qt::AlignCenter);
    // Must match the selector in the style sheet below, or the box loses its fill and border.
    m_codeBox->setObjectName(QStringLiteral("codeBox"));
    m_codeBox->setAttribute(Qt::WA_StyledBackground);
    m_codeBox->setStyleSheet(QStringLiteral("#codeBox { background: #f5f5f5; border: 1px dashed #dedede; }"));
    // Made after the code label and given the same rectangle, the box would hide the code if left
    // on top.
    m_codeBox->lower();
    m_inviteCodeLB->setFont(Fonts::boldSystem(28));
    m_inviteCodeLB->setAlignment(Qt::AlignCenter);
    m_inviteCodeLB->setText(Placeholder);
    m_copBtn->setTag(100);
    connect(m_copBtn, &Button::clicked, this, [this] { btnAction(m_copBtn); });
    m_note->setFont(Fonts::system(12));
    m_note->setAlignment(Qt::AlignCenter);
    m_note->setText(QStringLiteral("好友注册后输入您的邀请码，即可成为种子用户"));
}

void VerifiedSeedUserTableViewCell1::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    const int w = width();
    // The positions are fixed: box 60 to 130, button 150 to 194, note 205 to 225. The row's owner
    // therefore has to give it at least 225.
    m_title->setGeometry(0, 25, w, 20);
    m_codeBox->setGeometry(40, 60, w - 80, 70);
    m_inviteCodeLB->setGeometry(40, 60, w - 80, 70);
    m_copBtn->setGeometry(40, 150, w - 80, 44);
    Brassel::blueClickStyle(m_copBtn);
    // Set after the style call, so this radius has the last word.
    m_copBtn->setCornerRadius(5);
    m_note->setGeometry(15, 205, w - 30, 20);
}
