/*
 * Turns the hits its owner hands over into table rows: a heading, the hits and, while the list is
 * folded, a closing row. Row count, heights and cells all rest on isFolded and isMoreRow, so they
 * agree on where that closing row sits. Handing over a new list redraws nothing by itself; the
 * owner has to call reloadData on the table afterwards.
 */
#include "groups/addfund/ResultsTableController.h"

#include "core/widgets/ColouredLabels.h"
#include "groups/addfund/ResultsTableViewCell.h"
#include "home/search/SearchTableViewFooterCell.h"
#include "home/search/SearchTableViewHeaderCell.h"

#include <QLabel>
#include <QVBoxLayout>

// Without the load step this could return null, because only viewDidLoad creates the table.
TableView *ResultsTableController::tableView() {
    loadViewIfNeeded();
    return m_tableView;
}

void ResultsTableController::viewDidLoad() {
    ViewController::viewDidLoad();
    // A child widget does not fill its background by default; without this the palette colour
    // would stay unpainted and the screen beneath could show through.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(QStringLiteral("#f5f5f5")));
    setPalette(pal);
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorsVisible(false);
    m_tableView->setGeometry(rect());
    // The list fills the panel as its size changes.
    auto *fill = new QVBoxLayout(this);
    fill->setContentsMargins(QMargins());
    fill->addWidget(m_tableView);
}

int ResultsTableController::numberOfSections(TableView *) {
    return 1;
}

// No hits means no heading either. Five hits give 6 rows; six hits give 7 while folded (heading,
// five hits, closing row) and also 7 when unfolded (heading, six hits).
int ResultsTableController::numberOfRowsInSection(TableView *, int) {
    if (m_filteredArray.isEmpty())
        return 0;
    return isFolded() ? FoldedHits + 2 : int(m_filteredArray.size()) + 1;
}

qreal ResultsTableController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == 0)
        return HeadingHeight;
    return isMoreRow(indexPath.row) ? MoreHeight : ResultsTableViewCell::RowHeight;
}

TableViewCell *ResultsTableController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.row == 0) {
        auto *cell = tableView->dequeueReusableCell(QStringLiteral("SearchTableViewHeaderCell"));
        return cell ? cell : new SearchTableViewHeaderCell;
    }
    if (isMoreRow(indexPath.row)) {
        auto *cell = tableView->dequeueReusableCell(QStringLiteral("SearchTableViewFooterCell"));
        return cell ? cell : new SearchTableViewFooterCell;
    }
    auto *cell = static_cast<ResultsTableViewCell *>(tableView->dequeueReusableCell(ResultsTableViewCell::Identifier));
    if (!cell)
        cell = new ResultsTableViewCell;
    // The heading takes row 0, so row 1 shows the hit at index 0.
    const SearchFundInfo hit = m_filteredArray.value(indexPath.row - 1);
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    cell->fundNameLB->setText(hit.fund_name);
    cell->fundCodeLB->setText(hit.code);
    cell->hintLB->hide();
    return cell;
}

void ResultsTableController::didClickInView(Button *, QWidget *, const IndexPath &) {}

void ResultsTableController::didClickInView(Button *, QWidget *) {}
