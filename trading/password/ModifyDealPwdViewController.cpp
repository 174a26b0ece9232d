/*
 * Offers two ways to a new trade password, as a table with two sections of one row each. The
 * section number alone tells the choices apart: cellForRow labels by it and didSelectRow opens the
 * matching screen by it, so the two must agree. The header views are made on first use and kept in
 * members for later layouts.
 */
#include "trading/password/ModifyDealPwdViewController.h"

#include "account/profile/UserCenterTwoStyleCell.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/SectionView.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

void ModifyDealPwdViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("修改支付密码"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    m_tableView->reloadData();
}

void ModifyDealPwdViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

int ModifyDealPwdViewController::numberOfSections(TableView *) {
    return 2;
}

int ModifyDealPwdViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal ModifyDealPwdViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

// Section 0 needs 35 for its line of text, the same height viewForHeader gives the label; section
// 1 has just a gap of 10.
qreal ModifyDealPwdViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 35 : 10;
}

QWidget *ModifyDealPwdViewController::viewForHeader(TableView *, int section) {
    if (section != 0) {
        if (!m_spacer)
            m_spacer = makeSectionView<QWidget>(this);
        return m_spacer;
    }
    if (!m_note) {
        // The label sits inside a section view of its own. The table is given that parent, while
        // m_note keeps the label so that its width can be set again on each call.
        m_note = new Label(QStringLiteral("您正在为您的账号重置支付密码"), makeSectionView<QWidget>(this));
        m_note->setFont(Fonts::system(16));
        m_note->setStyleSheet(QStringLiteral("color: #999999;"));
    }
    m_note->setGeometry(15, 0, width() - 30, 35);
    return m_note->parentWidget();
}

qreal ModifyDealPwdViewController::heightForFooter(TableView *, int) {
    return 0;
}

TableViewCell *ModifyDealPwdViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new UserCenterTwoStyleCell;
    cell->TitleLabel()->setText(indexPath.section == 0 ? QStringLiteral("我记得原支付密码")
                                                       : QStringLiteral("我忘记原支付密码"));
    cell->TipLabel()->hide();
    cell->setDisclosure(true);
    return cell;
}

void ModifyDealPwdViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // The next screen is created by its registered name, so this file needs no header of it. The
    // names must match the registry's entries exactly.
    ViewController *next =
        ScreenRegistry::shared()->create(indexPath.section == 0 ? QStringLiteral("ModifyUserInfoViewController")
                                                                : QStringLiteral("FindDealPwdViewController"));
    // The builder string is set before the push, so the editor already has its mode when it comes
    // on screen. The reset screen gets none.
    if (auto *editor = qobject_cast<FullScreenViewController *>(next); editor && indexPath.section == 0)
        editor->setBuilder(QStringLiteral("dpwd"));
    if (NavigationController *nav = navigationController())
        nav->pushViewController(next, true);
    else
        next->deleteLater();
}
