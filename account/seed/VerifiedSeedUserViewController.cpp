/*
 * Shows a seed user's invitation code in a three-row table and copies it to the clipboard on a
 * click. The table appears at once with the cell's placeholder while the code is requested. The
 * reply is stored in processTask(), which reloads the table so that cellForRow() builds a cell
 * with the code. Going back first notifies the delegate and then returns past the code form where
 * the stack allows it.
 */
#include "account/seed/VerifiedSeedUserViewController.h"

#include "account/common/FlowEnd.h"
#include "account/seed/VerifiedSeedUserTableViewCell0.h"
#include "account/seed/VerifiedSeedUserTableViewCell1.h"
#include "account/seed/VerifySeedUserTableViewCell1.h"
#include "core/api/AccountApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/CustomTableView.h"
#include "core/widgets/SepratorLines.h"
#include "platform/NavigationController.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>

void VerifiedSeedUserViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("认证种子用户"));
    m_tableView = new CustomTableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    m_tableView->reloadData();
    // Sent last, because processTask() reloads m_tableView when the reply arrives and needs it to
    // exist.
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::inviteCode()));
}

void VerifiedSeedUserViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

int VerifiedSeedUserViewController::numberOfRowsInSection(TableView *, int) {
    return 3;
}

qreal VerifiedSeedUserViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    static const qreal fixed[] = {90, 235};
    // Rows 0 and 1 have fixed heights; the row after them scales with the width, 130 at 375 and
    // 260 at 750, and never reaches into the two-element array.
    return indexPath.row < 2 ? fixed[indexPath.row] : width() * 130.0 / 375;
}

qreal VerifiedSeedUserViewController::heightForHeader(TableView *, int) {
    return 0;
}

qreal VerifiedSeedUserViewController::heightForFooter(TableView *, int) {
    return 0;
}

TableViewCell *VerifiedSeedUserViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == 0) {
        auto *cell = new VerifiedSeedUserTableViewCell0;
        auto *line = new SepratorLineHorizontal(cell);
        // 89 is the last pixel row of a row 90 high, so this has to follow the first height in
        // heightForRow().
        line->setGeometry(0, 89, width(), 1);
        return cell;
    }
    if (indexPath.row == 1) {
        auto *cell = new VerifiedSeedUserTableViewCell1;
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        // A null string means no reply has been stored yet and leaves the placeholder in place. An
        // empty string that isn't null would be shown as it is.
        if (!m_invateCode.isNull())
            cell->inviteCodeLB()->setText(m_invateCode);
        return cell;
    }
    return new VerifySeedUserTableViewCell1;
}

void VerifiedSeedUserViewController::didClickInView(Button *, QWidget *view, const IndexPath &) {
    // The cast is also the filter: a click from another kind of view gives null and ends here.
    auto *cell = qobject_cast<VerifiedSeedUserTableViewCell1 *>(view);
    if (!cell)
        return;
    QGuiApplication::clipboard()->setText(cell->inviteCodeLB()->text());
    showAlert(QStringLiteral("邀请码已成功拷贝到剪切板!"));
}

void VerifiedSeedUserViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    // Other replies get only the base class's handling, so they can't overwrite the stored code.
    if (task->ident != AccountApi::InviteCodePath)
        return;
    m_invateCode =
        Utils::getNotNilString(ReplyModels::result(task->datas).toObject().value(QStringLiteral("code")).toVariant());
    // Cells aren't updated in place; the reload builds row 1 again with the stored code.
    m_tableView->reloadData();
}

void VerifiedSeedUserViewController::leftAction() {
    // The delegate is told before the stack changes, with an empty variant, so it learns that the
    // user went back but gets no data.
    if (PassValueDelegate *opener = passDelegate())
        opener->passValue(QVariant());
    // Back past the code form to its opener, when the stack still holds the screen "step" names.
    const int opener = FlowEnd::openerIndex(this, QStringLiteral("VerifySeedUserViewController"));
    NavigationController *nav = navigationController();
    // Without a controller or a matching screen, the base class decides where back leads.
    if (nav && opener >= 0)
        nav->popToViewController(nav->viewControllers().at(opener), true);
    else
        PagedTableViewController::leftAction();
}
