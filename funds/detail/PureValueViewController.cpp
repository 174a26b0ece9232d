/*
 * Shows a fund's value history as a paged table. The base class keeps the page number and the
 * collected days; this screen sends the request for a page, passes the reply's items back to the
 * base and reloads the table. Two fixed rows, a title and the column captions, stand above the
 * days, so row numbers and day indexes differ by two.
 */
#include "funds/detail/PureValueViewController.h"

#include "core/api/FundApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"
#include "funds/detail/FundDetailTitleView.h"
#include "funds/detail/FundFigures.h"
#include "funds/detail/PureValueHeaderTableViewCell.h"
#include "funds/detail/PureValueTableViewCell.h"
#include "funds/models/PureValueInfo.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationItem.h"

namespace {
constexpr int DaysPerPage = 15;
}

PureValueViewController::PureValueViewController()
    : PagedTableViewController() {}

void PureValueViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_fundInfo = passDic().value(QStringLiteral("FundInfo")).value<DepositionPlan_FundInfo>();
    m_titleView = new FundDetailTitleView;
    const QString name = m_fundInfo.fundName;
    // A name of up to 12 characters is shown whole. One of 13 or more keeps its first 12 and gets
    // three dots.
    m_titleView->titleLB()->setText(name.size() >= 13 ? OutsideText::join(QStringLiteral("%1..."), name.left(12))
                                                      : name);
    m_titleView->subTtitleLB()->setText(m_fundInfo.fundCode);
    navigationItem()->setTitleView(m_titleView);

    m_tableView = addPagedTable();
    m_tableView->setSeparatorsVisible(false);
    // Page size and list path are set before refresh, because requestPage reads the page size when
    // it builds the request.
    setPageSize(DaysPerPage);
    setListRequests({FundApi::HisNetPath});
    refresh();
}

void PureValueViewController::requestPage() {
    // Taken afresh from passDic, so a request uses the fund passed at that moment and not the one
    // read at load.
    m_fundInfo = passDic().value(QStringLiteral("FundInfo")).value<DepositionPlan_FundInfo>();
    DataCenter::datacenter()->requestServer(
        constructNetTask(FundApi::hisNet(m_fundInfo.fundCode, currentPage(), pageSize())));
}

void PureValueViewController::processTask(NetTask *task) {
    // The base class sees each reply first, whatever its path; only history replies go further.
    PagedTableViewController::processTask(task);
    if (task->ident != FundApi::HisNetPath)
        return;
    QWidget *noData = nodataView();
    // Hidden on each history reply, so the notice from an earlier one does not stay over new data.
    noData->hide();
    const QJsonValue result = ReplyModels::result(task->datas);
    // A result that is no array counts as no data: the notice covers the screen, and the days
    // already collected are left untouched.
    if (!result.isArray()) {
        noData->setGeometry(rect());
        noData->show();
        noData->raise();
        m_tableView->reloadData();
        return;
    }
    const QVariantList items = result.toArray().toVariantList();
    // appendPage runs only when configPagedInfo returns false, so a page is not handed to both.
    if (!configPagedInfo(items, task))
        appendPage(items, task);
    m_tableView->reloadData();
}

int PureValueViewController::numberOfSections(TableView *) {
    return 1;
}

int PureValueViewController::numberOfRowsInSection(TableView *, int) {
    // The two extra rows are the title and the captions: 15 days give 17 rows, and no days still
    // give 2.
    return int(dataArray().size()) + 2;
}

qreal PureValueViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.row < 2 ? 35 : 40;
}

TableViewCell *PureValueViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.row == 0) {
        auto *cell = new TableViewCell;
        auto *title = new Label(QStringLiteral("历史净值"), cell);
        title->setFont(Fonts::system(16));
        title->setStyleSheet(QStringLiteral("color: #333333;"));
        title->setGeometry(15, 0, 200, 35);
        return cell;
    }
    if (indexPath.row == 1)
        return new PureValueHeaderTableViewCell;
    // The static_cast is unchecked and relies on this identifier belonging to
    // PureValueTableViewCell alone. A null result stays null and leads to a new cell.
    auto *cell =
        static_cast<PureValueTableViewCell *>(tableView->dequeueReusableCell(QStringLiteral("PureValueTableViewCell")));
    if (!cell)
        cell = new PureValueTableViewCell;
    // Row 2 shows the first day, index 0. Rows 0 and 1 have returned above, so the index is not
    // negative.
    const PureValueInfo day = Utils::objectWithDictionary<PureValueInfo>(dataArray().at(indexPath.row - 2));
    // A reused cell still holds another day's texts, so all four labels must be set here.
    cell->dateLB->setText(day.DATE);
    cell->pureValueLB->setText(FundFigures::fourDecimals(day.PERNAV));
    cell->totalPureValueLB->setText(FundFigures::fourDecimals(day.ACCUNAV));
    cell->dayRangeLB->setText(day.daygain);
    return cell;
}
