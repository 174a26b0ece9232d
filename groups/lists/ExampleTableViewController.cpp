/*
 * Lists screens by title and opens the tapped one through the screen registry. The rows are filled
 * at load, and both the row count and the cells read from that list. A tap joins the module prefix
 * to the row's class name, has the registry create the screen, and pushes it.
 */
#include "groups/lists/ExampleTableViewController.h"

#include "account/profile/UserCenterTwoStyleCell.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

const QString ExampleTableViewController::ModulePrefix = QStringLiteral("Pelmoravine.");

void ExampleTableViewController::viewDidLoad() {
    GroupTableScreen::viewDidLoad();
    setTitle(QStringLiteral("例子"));
    tableView()->setSeparatorsVisible(true);
    m_dataArray = {{QStringLiteral("组合"), QStringLiteral("GroupManageViewController")},
                   {QStringLiteral("稳中求进的组合"), QStringLiteral("MoreGroupViewController")}};
}

int ExampleTableViewController::numberOfSections(TableView *) {
    return 1;
}

int ExampleTableViewController::numberOfRowsInSection(TableView *, int) {
    return int(m_dataArray.size());
}

TableViewCell *ExampleTableViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new UserCenterTwoStyleCell;
    // value() gives an empty ExampleInfo for a row outside the list, so such a cell gets a blank
    // title.
    cell->constructCell({{QStringLiteral("title"), m_dataArray.value(indexPath.row).title}});
    cell->setDisclosure(true);
    return cell;
}

void ExampleTableViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // at() below needs a valid index, unlike value().
    if (indexPath.row < 0 || indexPath.row >= m_dataArray.size())
        return;
    const ExampleInfo &example = m_dataArray.at(indexPath.row);
    // Row 0 asks for "Pelmoravine.GroupManageViewController".
    ViewController *screen = ScreenRegistry::shared()->create(ModulePrefix + example.vcName);
    screen->setTitle(example.title);
    // With no navigation controller nothing takes the new screen over, so it is deleted here.
    if (NavigationController *nav = navigationController())
        nav->pushViewController(screen, true);
    else
        delete screen;
}
