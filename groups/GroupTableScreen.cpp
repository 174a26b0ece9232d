/*
 * Gives the fund-group screens a full-size table and a shared way to show the right bar button.
 * The table is made in viewDidLoad and filled in viewWillAppear, so loading must come first.
 */
#include "groups/GroupTableScreen.h"

#include "core/widgets/CellKit.h"
#include "platform/Button.h"
#include "platform/NavigationItem.h"

void GroupTableScreen::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_tableView = CellKit::table(this);
    m_tableView->setGeometry(rect());
    m_tableView->show();
}

void GroupTableScreen::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    m_tableView->reloadData();
}

// Both overloads are empty, so a button click does nothing unless a subclass overrides them.
void GroupTableScreen::didClickInView(Button *, QWidget *, const IndexPath &) {}

void GroupTableScreen::didClickInView(Button *, QWidget *) {}

void GroupTableScreen::showRightButton(const QString &title, bool fitted) {
    Button *button = rightBtn();
    button->setText(title);
    // The width is the title's advance in the button's own font plus 4: a title 56 wide gives a
    // button of 60 by 20.
    if (fitted)
        button->setFixedSize(button->fontMetrics().horizontalAdvance(title) + 4, 20);
    button->show();
    // The bar lays its items out again at their new sizes.
    navigationItem()->setRightItem(button);
}
