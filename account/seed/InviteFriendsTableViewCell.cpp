/*
 * Stacks a caption and a large code label over a rounded panel; the code itself is set from
 * outside through codeLB().
 */
#include "account/seed/InviteFriendsTableViewCell.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Fonts.h"

InviteFriendsTableViewCell::InviteFriendsTableViewCell(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_codeLB(new RedLabel(this))
    , m_btnBgView(new QWidget(this))
    , m_title(new BlackLabel(this)) {
    setSeparatorVisible(false);
    m_title->setText(QStringLiteral("邀请好友使用Orbelune，注册时填写邀请码"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(Fonts::system(15));
    // The style sheet selects by this name, so the two must change together; it also keeps the
    // style off other widgets.
    m_btnBgView->setObjectName(QStringLiteral("btnBgView"));
    m_btnBgView->setAttribute(Qt::WA_StyledBackground);
    m_btnBgView->setStyleSheet(QStringLiteral("#btnBgView { background: #f5f5f5; border-radius: 5px; }"));
    // The panel is created after the code label and shares its rectangle, so it would cover the
    // code if it weren't lowered.
    m_btnBgView->lower();
    m_codeLB->setFont(Fonts::boldSystem(30));
    m_codeLB->setAlignment(Qt::AlignCenter);
}

void InviteFriendsTableViewCell::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    m_title->setGeometry(15, 40, width() - 30, 20);
    m_btnBgView->setGeometry(40, 80, width() - 80, 80);
    m_codeLB->setGeometry(40, 80, width() - 80, 80);
}
