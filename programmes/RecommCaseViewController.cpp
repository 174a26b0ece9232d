/*
 * Lists the programmes offered for one risk level, page by page, on top of the shared programme
 * list. The level is read from the value passed to the screen; it names the head view once on load
 * and goes into each page request. Replies reach processTask, where the base class goes first and
 * takePage is then offered those of this list's path.
 */
#include "programmes/RecommCaseViewController.h"

#include "core/api/ProgrammeApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/RiskLevel.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"
#include "home/funds/PageItems.h"
#include "programmes/IndexTableViewCell.h"
#include "programmes/ProgrammeListOpening.h"
#include "programmes/RecommCaseHeadView.h"
#include "programmes/models/CaseModel.h"

#include <QJsonObject>
#include <QMetaProperty>

#include <limits>

using namespace CellKit;

namespace {

// Text that is no number converts to 0, so it shows as "0.00%"; "5.236" shows as "5.24%".
QString rate(const QString &value) {
    return QString::asprintf("%.2f%%", double(value.toFloat()));
}

} // namespace

QString RecommCaseViewController::levelName(const QString &riskLevel) {
    switch (RiskLevel::of(riskLevel)) {
    case RiskLevel::Conservative:
        return QStringLiteral("保守型");
    case RiskLevel::Steady:
        return QStringLiteral("稳健型");
    // Listed one by one instead of under a default, so a compiler can warn when the enum gains a
    // value that has no name here.
    case RiskLevel::None:
    case RiskLevel::Aggressive:
    case RiskLevel::Beyond:
        break;
    }
    return QStringLiteral("进取型");
}

// Accepts two shapes of passed value: a gadget with a riskLevel property, or a map with that key.
// A gadget without the property falls through to the map lookup, and a value that is neither gives
// an empty string.
QString RecommCaseViewController::riskLevel() const {
    // The result model belongs to the account screens; its riskLevel is read by name.
    const QVariant value = passValue();
    if (const QMetaObject *meta = value.metaType().metaObject()) {
        const int index = meta->indexOfProperty("riskLevel");
        if (index >= 0)
            return meta->property(index).readOnGadget(value.constData()).toString();
    }
    return value.toMap().value(QStringLiteral("riskLevel")).toString();
}

void RecommCaseViewController::viewDidLoad() {
    ProgrammeListViewController::viewDidLoad();
    setNavTitle(QStringLiteral("推荐投资方案"));
    TableView *table = addPagedTable();
    table->setSeparatorsVisible(false);
    m_headView = new RecommCaseHeadView;
    m_headView->nameLabel()->setText(levelName(riskLevel()));
    table->setTableHeaderView(m_headView);
    // requestPage sends pageSize(), so the size is set ahead of refresh().
    setPageSize(20);
    setListRequests({ProgrammeApi::UserProgrammePath});
    refresh();
}

void RecommCaseViewController::requestPage() {
    DataCenter::datacenter()->requestServer(
        constructNetTask(ProgrammeApi::userProgramme(riskLevel(), currentPage(), pageSize())));
}

void RecommCaseViewController::processTask(NetTask *task) {
    ProgrammeListViewController::processTask(task);
    if (task->ident == ProgrammeApi::UserProgrammePath && !takePage(task))
        myTableView()->reloadData();
}

void RecommCaseViewController::showFigures(IndexTableViewCell *cell, const CaseModel &programme) {
    cell->oneMothProfitLabel->setText(rate(programme.one_months));
    cell->sixMonthProfitLabel->setText(rate(programme.six_months));
    cell->oneYearProfitLabel->setText(rate(programme.year_rate));
    cell->minPriceLB->setText(Utils::toFormatPriceString(programme.minPrice));
}

qreal RecommCaseViewController::heightForHeader(TableView *, int) {
    // The smallest normal float, about 1.2e-38: above zero, yet nothing to see.
    return std::numeric_limits<float>::min();
}

qreal RecommCaseViewController::heightForFooter(TableView *, int) {
    // With no data the footer is as tall as the screen's view; otherwise it is a gap of 10.
    return showNoData() ? height() : 10;
}
