/*
 * Shows one table over the whole page, with the page itself as data source and delegate, answering
 * with fixed counts and blank cells.
 */
#include "community/details/FundBBSViewController.h"

#include "platform/TableViewCell.h"

#include <QVBoxLayout>

FundBBSViewController::FundBBSViewController(QWidget *parent)
    : ViewController(parent)
    , m_tableView(new TableView(this)) {
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Source and delegate are set before this, so the load already asks this page.
    m_tableView->reloadData();
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(QMargins());
    fill->addWidget(m_tableView);
}

int FundBBSViewController::numberOfSections(TableView *) {
    return 3;
}

int FundBBSViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

TableViewCell *FundBBSViewController::cellForRow(TableView *, const IndexPath &) {
    return new TableViewCell;
}
