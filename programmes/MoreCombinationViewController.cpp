/*
 * Loads the full programme list page by page through the shared list screen. refresh leads to
 * requestPage, and processTask hands the matching reply to takePage; showFigures then fills in a
 * programme's rates and minimum.
 */
#include "programmes/MoreCombinationViewController.h"

#include "core/api/ProgrammeApi.h"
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

void MoreCombinationViewController::viewDidLoad() {
    ProgrammeListViewController::viewDidLoad();
    setNavTitle(QStringLiteral("全部组合"));
    addPagedTable()->setSeparatorsVisible(false);
    // Page size and list request are set before refresh, as requestPage sends pageSize() with the
    // page number.
    setPageSize(6);
    setListRequests({ProgrammeApi::ProgrammeListPath});
    refresh();
}

void MoreCombinationViewController::requestPage() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(ProgrammeApi::programmeList(currentPage(), pageSize())));
}

void MoreCombinationViewController::processTask(NetTask *task) {
    ProgrammeListViewController::processTask(task);
    // Replies to other requests must not be taken as a page of programmes.
    if (task->ident == ProgrammeApi::ProgrammeListPath)
        takePage(task);
}

void MoreCombinationViewController::showFigures(IndexTableViewCell *cell, const CaseModel &programme) {
    cell->oneMothProfitLabel->setText(programme.one_months);
    cell->sixMonthProfitLabel->setText(programme.six_months);
    cell->oneYearProfitLabel->setText(programme.year_rate);
    // Two decimals even for whole amounts: "1000" shows as 1000.00元, and text that is not a number
    // as 0.00元.
    cell->minPriceLB->setText(QString::asprintf("%.2f元", double(programme.minPrice.toFloat())));
}

qreal MoreCombinationViewController::heightForHeader(TableView *, int) {
    return showNoData() ? std::numeric_limits<float>::min() : 10;
}

// With no data the footer takes the screen's whole height and the header shrinks to almost
// nothing; otherwise the two swap roles. The float minimum is the smallest normal positive value,
// not a negative one.
qreal MoreCombinationViewController::heightForFooter(TableView *, int) {
    return showNoData() ? height() : std::numeric_limits<float>::min();
}
