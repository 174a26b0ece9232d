/*
 * Shows the handed-over code in a single row as tall as the screen, and sends back navigation to
 * an earlier screen of the stack where one is found.
 */
#include "account/seed/InviteFriendsViewController.h"

#include "account/common/FlowEnd.h"
#include "account/seed/InviteFriendsTableViewCell.h"
#include "core/widgets/RedLabel.h"
#include "platform/NavigationController.h"

void InviteFriendsViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("邀请好友"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->show();
    m_tableView->reloadData();
}

int InviteFriendsViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal InviteFriendsViewController::heightForRow(TableView *, const IndexPath &) {
    // Header and footer are 0 high, so this row alone makes up the table's content.
    return height();
}

qreal InviteFriendsViewController::heightForHeader(TableView *, int) {
    return 0;
}

qreal InviteFriendsViewController::heightForFooter(TableView *, int) {
    return 0;
}

TableViewCell *InviteFriendsViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new InviteFriendsTableViewCell;
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    // Read when the row is built, so a value handed over later needs a reload to show. A value
    // with no text form leaves the label empty.
    cell->codeLB()->setText(passValue().toString());
    return cell;
}

void InviteFriendsViewController::leftAction() {
    // Only to a screen the stack still holds below this one.
    const int step = FlowEnd::openerIndex(this, QStringLiteral("InviteFriendsViewController"));
    NavigationController *nav = navigationController();
    // Index 1 in a stack of four removes two screens at once. A negative index, or no navigation
    // controller, falls back to the base class's way back.
    if (nav && step >= 0)
        nav->popToViewController(nav->viewControllers().at(step), true);
    else
        PagedTableViewController::leftAction();
}
