#include "programmes/MoreCombinationViewController.h"

#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"
#include "home/funds/PageItems.h"
#include "programmes/IndexTableViewCell.h"
#include "programmes/ProgrammeListOpening.h"
#include "programmes/models/CaseModel.h"

#include <QJsonObject>

#include <limits>

const QString MoreCombinationViewController::Path = QStringLiteral("programme/getProgrammeList");

void MoreCombinationViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("全部组合"));
    addPagedTable()->setSeparatorsVisible(false);
    setPageSize(6);
    setListRequests({Path});
    refresh();
}

void MoreCombinationViewController::requestPage() {
    QVariantMap params{{QStringLiteral("page"), QString::number(currentPage())},
                       {QStringLiteral("pageSize"), QString::number(pageSize())}};
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(Path, params));
}

void MoreCombinationViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != Path)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    if (!result.contains(QStringLiteral("dataList")))
        return;
    const QVariantList items = pageItems<CaseModel>(result.value(QStringLiteral("dataList")));
    if (!configPagedInfo(items, task))
        appendPage(items, task);
}

int MoreCombinationViewController::numberOfSections(TableView *) {
    return showNoData() ? 1 : int(dataArray().size());
}

int MoreCombinationViewController::numberOfRowsInSection(TableView *, int) {
    return showNoData() ? 0 : 1;
}

TableViewCell *MoreCombinationViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell = static_cast<IndexTableViewCell *>(tableView->dequeueReusableCell(IndexTableViewCell::Identifier));
    if (!cell)
        cell = new IndexTableViewCell;
    const CaseModel programme = dataArray().at(indexPath.section).value<CaseModel>();
    cell->setDeadline(programme.deadline);
    cell->nameLabel->setText(programme.programmeName);
    cell->introLabel->setText(programme.descriptions);
    cell->oneMothProfitLabel->setText(programme.one_months);
    cell->sixMonthProfitLabel->setText(programme.six_months);
    cell->oneYearProfitLabel->setText(programme.year_rate);
    cell->minPriceLB->setText(QString::asprintf("%.2f元", double(programme.minPrice.toFloat())));
    return cell;
}

qreal MoreCombinationViewController::heightForRow(TableView *, const IndexPath &) {
    return IndexTableViewCell::RowHeight;
}

qreal MoreCombinationViewController::heightForHeader(TableView *, int) {
    return showNoData() ? std::numeric_limits<float>::min() : 10;
}

qreal MoreCombinationViewController::heightForFooter(TableView *, int) {
    return showNoData() ? height() : std::numeric_limits<float>::min();
}

QWidget *MoreCombinationViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}

void MoreCombinationViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    if (!showNoData() && indexPath.section < dataArray().size())
        openProgramme(this, dataArray().at(indexPath.section).value<CaseModel>());
}
