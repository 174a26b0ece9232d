/*
 * Shows the signed-in user's recorded name, identity-card number and bank card in read-only rows.
 * viewDidLoad() builds the cells once, and showUser() fills them from the shared User. It runs
 * again on each appearance, so the rows follow changes made to that object in the meantime.
 */
#include "account/realname/AuthorInfoViewController.h"

#include "account/common/LaidOutWidgets.h"
#include "account/realname/AuthorInfoCell.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QVBoxLayout>

AuthorInfoViewController::AuthorInfoViewController() = default;

void AuthorInfoViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("实名信息"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 0);
    layout->setSpacing(0);
    m_nameCell = new MyRichCaseStyleThreeCell(this);
    m_nameCell->titleLable()->setText(QStringLiteral("姓名"));
    m_idCardCell = new MyRichCaseStyleThreeCell(this);
    m_idCardCell->titleLable()->setText(QStringLiteral("身份证号"));
    // The list order is the order of the rows on screen.
    for (MyRichCaseStyleThreeCell *cell : {m_nameCell, m_idCardCell}) {
        cell->setFixedHeight(45);
        layout->addWidget(cell);
    }
    layout->addSpacing(10);
    m_cardCell = new AuthorInfoCell(this);
    m_cardCell->setFixedHeight(77);
    layout->addWidget(m_cardCell);
    // Takes up the spare height, which pushes the disclosure text to the bottom, 50 above the
    // edge.
    layout->addStretch();
    auto *disclosure =
        new Label(QStringLiteral("本交易由基金销售机构Tessaline财富管理公司提供\n基金销售资格证书:000000000"), this);
    disclosure->setFont(Fonts::system(12));
    disclosure->setStyleSheet(QStringLiteral("color: #999999;"));
    disclosure->setAlignment(Qt::AlignCenter);
    disclosure->setFixedHeight(44);
    layout->addWidget(disclosure);
    layout->addSpacing(50);
    showLaidOutWidgets(layout);
    // Must come after the cells are created, since showUser() uses the three pointers without
    // checking them.
    showUser();
}

void AuthorInfoViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    // Repeats the fill because viewDidLoad() does not run again when the user returns to a screen
    // that is already loaded.
    showUser();
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

// Copies the values into the labels, so a later change to the User appears only after another
// call.
void AuthorInfoViewController::showUser() {
    const User *user = User::shareInstance();
    m_nameCell->valueLabel()->setText(Utils::getNotNilString(user->um_account_name));
    // Numbers that identify the person and the card are shown masked.
    m_idCardCell->valueLabel()->setText(Utils::getMaskIDCardNo(user->id_card));
    m_cardCell->bankNameLabel()->setText(Utils::getNotNilString(user->bank_name));
    m_cardCell->bankCardNoLabel()->setText(Utils::printedCardNo(user->bank_card));
}
