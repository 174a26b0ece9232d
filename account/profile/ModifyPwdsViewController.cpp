/*
 * Shows a two-row menu and opens the editor that belongs to the tapped row. The table asks this
 * screen for its rows and reports taps to didSelectRow(), which tells the two apart by row number
 * alone. The app's bottom bar is hidden while the screen is visible and brought back when it goes.
 */
#include "account/profile/ModifyPwdsViewController.h"

#include "account/profile/UserCenterTwoStyleCell.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/session/BuyGate.h"
#include "core/session/User.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

#include <QLabel>

void ModifyPwdsViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("密码管理"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    // Comes last, since the rows are asked from the data source set above.
    m_tableView->reloadData();
}

void ModifyPwdsViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    // The cast gives null when the screen is not inside the app's tab bar, and then there is no
    // bar to hide.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void ModifyPwdsViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}

int ModifyPwdsViewController::numberOfRowsInSection(TableView *, int) {
    return 2;
}

qreal ModifyPwdsViewController::heightForRow(TableView *, const IndexPath &) {
    return 45;
}

qreal ModifyPwdsViewController::heightForHeader(TableView *, int) {
    return 10;
}

TableViewCell *ModifyPwdsViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new UserCenterTwoStyleCell;
    cell->setDisclosure(true);
    cell->TipLabel()->hide();
    // The order of these titles must match the branches in didSelectRow(): row 0 is the login
    // password.
    cell->TitleLabel()->setText(indexPath.row == 0 ? QStringLiteral("修改登录密码") : QStringLiteral("修改支付密码"));
    return cell;
}

void ModifyPwdsViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    if (indexPath.row == 0) {
        ViewController *editor = ScreenRegistry::shared()->create(QStringLiteral("ModifyUserInfoViewController"));
        // The mode has to be set before the push, because the editor reads it while loading to
        // choose its title and fields.
        if (auto *screen = qobject_cast<FullScreenViewController *>(editor))
            screen->setBuilder(QStringLiteral("pwd"));
        nav->pushViewController(editor, true);
    } else if (BuyGate::isRealNameAuthenticated(User::shareInstance())) {
        nav->pushViewController(ScreenRegistry::shared()->create(QStringLiteral("ModifyDealPwdViewController")), true);
    } else {
        showAlert(QStringLiteral("请先实名认证再修改支付密码"));
    }
}
