/*
 * Shows a single section of identical group cells, whose height comes from the cell class itself.
 * The right button pushes the first wizard step.
 */
#include "groups/lists/GroupManageViewController.h"

#include "groups/lists/GroupManageCell.h"
#include "groups/wizard/AddGroup1ViewController.h"
#include "platform/NavigationController.h"

void GroupManageViewController::viewDidLoad() {
    GroupTableScreen::viewDidLoad();
    showRightButton(QStringLiteral("创建"), true);
}

int GroupManageViewController::numberOfSections(TableView *) {
    return 1;
}

int GroupManageViewController::numberOfRowsInSection(TableView *, int) {
    return 3;
}

qreal GroupManageViewController::heightForRow(TableView *, const IndexPath &) {
    return GroupManageCell::RowHeight;
}

TableViewCell *GroupManageViewController::cellForRow(TableView *tableView, const IndexPath &) {
    // The name must match the one GroupManageCell gives its base, or no old cell is found. A
    // reused cell needs no refilling, because the rows all show the constructor's texts.
    TableViewCell *cell = tableView->dequeueReusableCell(QStringLiteral("GroupManageCell"));
    return cell ? cell : new GroupManageCell;
}

void GroupManageViewController::rightAction() {
    // The step is created only once a navigation controller is there to take it.
    if (NavigationController *nav = navigationController())
        nav->pushViewController(new AddGroup1ViewController, true);
}
