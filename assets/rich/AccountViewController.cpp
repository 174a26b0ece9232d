/*
 * Feeds a table of three sections with one row each, all built from fixed content. Loading creates
 * the two section headers before the reload, since the table then asks for them through
 * viewForHeader. Row heights, headers and cell classes are all chosen by section number, so a new
 * section has to be added in each of those methods.
 */
#include "assets/rich/AccountViewController.h"

#include "assets/rich/AccountTableViewCell0.h"
#include "assets/rich/AccountTableViewCell1_x.h"
#include "assets/rich/AccountTableViewCell2_x.h"
#include "core/screens/SectionView.h"
#include "core/widgets/MoreFundHeadView.h"

#include <QLabel>

void AccountViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setMyTableView(m_tableView);
    for (const QString &title : {QStringLiteral("基金"), QStringLiteral("基金组合")}) {
        auto *header = makeSectionView<MoreFundHeadView>(this);
        header->titleLB()->setText(title);
        m_headers.append(header);
    }
    m_tableView->reloadData();
}

int AccountViewController::numberOfSections(TableView *) {
    return 3;
}

int AccountViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal AccountViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    static const qreal heights[] = {242, 75, 110};
    // The clamp keeps the index inside the array: section 5 would get 110, the height of section
    // 2.
    return heights[qBound(0, indexPath.section, 2)];
}

qreal AccountViewController::heightForHeader(TableView *tableView, int section) {
    return section == 0 ? PagedTableViewController::heightForHeader(tableView, section) : 35;
}

QWidget *AccountViewController::viewForHeader(TableView *, int section) {
    // Section 1 takes header 0 and section 2 header 1; value() gives null for an index outside the
    // list.
    return section == 0 ? nullptr : m_headers.value(section - 1);
}

TableViewCell *AccountViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        auto *cell = new AccountTableViewCell0;
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        return cell;
    }
    if (indexPath.section == 1)
        return new AccountTableViewCell1_x;
    return new AccountTableViewCell2_x;
}
