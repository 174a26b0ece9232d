/*
 * Turns paged replies into table sections, one programme to a section with a single row.
 * takePage() feeds the items to the paging base class and the table methods read them back through
 * dataArray(). While showNoData() holds, the table shrinks to one section without rows whose
 * footer is the no-data view.
 */
#include "programmes/ProgrammeListViewController.h"

#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/widgets/ColouredLabels.h"
#include "home/funds/PageItems.h"
#include "programmes/IndexTableViewCell.h"
#include "programmes/ProgrammeListOpening.h"
#include "programmes/models/CaseModel.h"

#include <QJsonObject>

bool ProgrammeListViewController::takePage(NetTask *task) {
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    // A missing key makes the page refused; an empty list under the key is still taken and returns
    // true.
    if (!result.contains(QStringLiteral("dataList")))
        return false;
    const QVariantList items = pageItems<CaseModel>(result.value(QStringLiteral("dataList")));
    // Items are appended here just when configPagedInfo() returns false, so a page is not added a
    // second time.
    if (!configPagedInfo(items, task))
        appendPage(items, task);
    return true;
}

int ProgrammeListViewController::numberOfSections(TableView *) {
    // The one section is kept so that viewForFooter() has a place for the no-data view.
    return showNoData() ? 1 : int(dataArray().size());
}

int ProgrammeListViewController::numberOfRowsInSection(TableView *, int) {
    return showNoData() ? 0 : 1;
}

TableViewCell *ProgrammeListViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell = static_cast<IndexTableViewCell *>(tableView->dequeueReusableCell(IndexTableViewCell::Identifier));
    if (!cell)
        cell = new IndexTableViewCell;
    // The section is the programme's index; the row is 0 throughout.
    const CaseModel programme = dataArray().at(indexPath.section).value<CaseModel>();
    cell->setDeadline(programme.deadline);
    cell->nameLabel->setText(programme.programmeName);
    cell->introLabel->setText(programme.descriptions);
    showFigures(cell, programme);
    return cell;
}

qreal ProgrammeListViewController::heightForRow(TableView *, const IndexPath &) {
    return IndexTableViewCell::RowHeight;
}

QWidget *ProgrammeListViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}

void ProgrammeListViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    if (!showNoData() && indexPath.section < dataArray().size())
        openProgramme(this, dataArray().at(indexPath.section).value<CaseModel>());
}
