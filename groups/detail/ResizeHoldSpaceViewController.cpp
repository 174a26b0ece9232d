/*
 * Sets up a one-row table with a hidden sheet as a child of the screen, and slides that sheet up
 * when the row is tapped. The sheet is made once at load, so later taps act on the same one, and
 * its own shown flag decides whether a tap does anything.
 */
#include "groups/detail/ResizeHoldSpaceViewController.h"

#include "core/app/ZOVTabBarViewController.h"
#include "groups/detail/ResizeHoldSpaceView.h"
#include "platform/TableViewCell.h"

void ResizeHoldSpaceViewController::viewDidLoad() {
    GroupTableScreen::viewDidLoad();
    setTitle(QStringLiteral("调仓"));
    m_holdSpaceView = new ResizeHoldSpaceView(this);
    m_holdSpaceView->hide();
    setMyTableView(tableView());
}

void ResizeHoldSpaceViewController::viewWillAppear(bool animated) {
    GroupTableScreen::viewWillAppear(animated);
    // The cast gives null when there is no tab bar controller or it is of another class; the bar
    // is then left as it is.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

int ResizeHoldSpaceViewController::numberOfSections(TableView *) {
    return 1;
}

int ResizeHoldSpaceViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal ResizeHoldSpaceViewController::heightForRow(TableView *, const IndexPath &) {
    return 60;
}

TableViewCell *ResizeHoldSpaceViewController::cellForRow(TableView *, const IndexPath &) {
    auto *cell = new TableViewCell;
    cell->setAutoFillBackground(true);
    return cell;
}

void ResizeHoldSpaceViewController::didSelectRow(TableView *, const IndexPath &) {
    // A tap while the sheet is up must not start its slide again.
    if (!m_holdSpaceView->isShown())
        m_holdSpaceView->showAnimationView();
}
