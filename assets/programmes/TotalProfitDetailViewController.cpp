/*
 * Fetches the total profit and its breakdown by day, and shows them as a table in which section 0
 * is the total and section n is the day at index n - 1 of m_dataList. Each reply goes through
 * processTask, which refills m_dataList and reloads the table, whose callbacks then read from that
 * list. m_selectSection holds the section of the unfolded day; since the total never unfolds, 0 is
 * free to mean that no day is open. Taps change only that number and reload the table, without
 * asking the server again.
 */
#include "assets/programmes/TotalProfitDetailViewController.h"

#include "assets/ProfitTexts.h"
#include "assets/programmes/TotalProfitCells.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/NoDataView.h"
#include "core/toolbox/Utils.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/ProgressHUD.h"
#include "platform/TabBarController.h"
#include "programmes/models/ProgrammeOrderTitle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>

#include <limits>

void TotalProfitDetailViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("总收益明细"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_noDataView = new NoDataView(this);
    m_noDataView->hide();
    m_tableView->reloadData();
    reloadOnChange(ChangeNotice::Money | ChangeNotice::Session, [this] { requestDetail(); });
    setLoadRequests({AssetsApi::CountDetailPath}, [this] { requestDetail(); });
    // Asked for last: processTask uses the table and the no-data view without a null check, so
    // both must exist before a reply can arrive.
    requestDetail();
}

void TotalProfitDetailViewController::requestDetail() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::countDetail()));
}

void TotalProfitDetailViewController::resizeEvent(QResizeEvent *event) {
    TableScreen::resizeEvent(event);
    // The view is null until viewDidLoad creates it, so a resize before that is skipped here.
    if (m_noDataView)
        m_noDataView->setGeometry(rect());
}

void TotalProfitDetailViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (TabBarController *tabs = tabBarController())
        tabs->setBottomBarHidden(true);
}

// Undoes the hiding done in viewWillAppear; the two must stay a pair, or the bar would remain
// hidden on the next screen.
void TotalProfitDetailViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    if (TabBarController *tabs = tabBarController())
        tabs->setBottomBarHidden(false);
}

void TotalProfitDetailViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident != AssetsApi::CountDetailPath)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    // A cached copy and the fresh reply each replace the days.
    m_dataList.clear();
    // A result that is not an object also counts as empty here. The days are gone by then, but
    // m_countProfit and its flag keep their earlier values.
    if (result.isEmpty()) {
        m_noDataView->show();
        m_noDataView->raise();
    } else {
        m_noDataView->hide();
        m_countProfit = Utils::getNotNilString(result.value(QStringLiteral("countProfit")).toVariant());
        m_countProfitKnown = true;
        for (const QJsonValue &day : result.value(QStringLiteral("detail")).toArray()) {
            const QJsonObject entry = day.toObject();
            ProfitDetailModel model;
            model.date = Utils::getNotNilString(entry.value(QStringLiteral("date")).toVariant());
            model.dayProfit = Utils::getNotNilString(entry.value(QStringLiteral("dayProfit")).toVariant());
            model.childs = ReplyModels::listOf<CaseModel>(entry.value(QStringLiteral("dataList")));
            m_dataList.append(model);
        }
    }
    // A section is one above its list index, so a value equal to the size is still valid. With
    // section 3 open, a reply of 3 days keeps it open, while a reply of 2 days folds it (3 > 2).
    // This must happen before the reload, because the callbacks index the list with at().
    if (m_selectSection > m_dataList.size())
        m_selectSection = 0;
    m_tableView->reloadData();
}

int TotalProfitDetailViewController::numberOfSections(TableView *) {
    return int(m_dataList.size()) + 1;
}

int TotalProfitDetailViewController::numberOfRowsInSection(TableView *, int section) {
    // An open day has its own row plus one per order: 3 orders give 4 rows, and a folded day gives
    // 1. The test for section > 0 keeps the total at one row when m_selectSection is 0.
    if (section > 0 && section == m_selectSection)
        return int(m_dataList.at(section - 1).childs.size()) + 1;
    return 1;
}

qreal TotalProfitDetailViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.section == 0 ? 94 : 45;
}

qreal TotalProfitDetailViewController::heightForHeader(TableView *, int section) {
    // The smallest positive float leaves no visible gap and still isn't zero; only the first day
    // is set apart from the total, by 10.
    return section == 1 ? 10 : std::numeric_limits<float>::min();
}

qreal TotalProfitDetailViewController::heightForFooter(TableView *, int) {
    return std::numeric_limits<float>::min();
}

TableViewCell *TotalProfitDetailViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0) {
        auto *cell = new MyRichCaseStyleOneCell;
        cell->titleLabel->setText(QStringLiteral("累计收益(元)"));
        cell->titleLabel->setStyleSheet(QStringLiteral("color: #999999;"));
        // Until a non-empty reply has come, the row shows its title without setting a figure, so
        // an unknown total isn't presented as an amount.
        if (m_countProfitKnown) {
            cell->casePriceButton->setText(ProfitTexts::signedMoney(m_countProfit));
            cell->casePriceButton->setTitleColor(ProfitTexts::profitColor(m_countProfit), Button::Disabled);
        }
        return cell;
    }
    // Valid only for sections from 1 up, which the early return above ensures.
    const ProfitDetailModel &day = m_dataList.at(indexPath.section - 1);
    if (indexPath.row == 0) {
        auto *cell = new TotalProfitFatherCell;
        cell->titleLable->setText(day.date);
        cell->valueLable->setText(Utils::toFormatPriceString(day.dayProfit));
        cell->valueLable->setStyleSheet(
            QStringLiteral("color: %1;").arg(ProfitTexts::profitColor(day.dayProfit).name()));
        cell->changeArrowWithUp(indexPath.section == m_selectSection);
        return cell;
    }
    auto *cell = new TotalProfitChildCell;
    // Row 0 is the day itself, so row 1 is the order at index 0.
    const CaseModel &order = day.childs.at(indexPath.row - 1);
    cell->titleLabel->setText(ProgrammeOrderTitle::of(order.programmeName, order.orderSn));
    ProfitTexts::showProfit(cell->valueLabel, order.profit);
    return cell;
}

void TotalProfitDetailViewController::didSelectRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return;
    if (indexPath.row > 0) {
        // Must use the same shift by one as cellForRow, so that the order opened is the one shown
        // in the tapped row.
        openOrder(m_dataList.at(indexPath.section - 1).childs.value(indexPath.row - 1));
        return;
    }
    // One day open at a time: the tapped day folds when it is open, else it replaces the open one.
    m_selectSection = indexPath.section == m_selectSection ? 0 : indexPath.section;
    // The reload comes before the scroll, since the new selection changes how many rows each
    // section has. Folding a day leaves nothing to scroll to.
    tableView->reloadData();
    if (m_selectSection > 0)
        tableView->scrollToRow({m_selectSection, 0}, true);
}

// The order is copied into the QVariant, so the pushed page doesn't depend on m_dataList, which
// the next reply clears.
void TotalProfitDetailViewController::openOrder(const CaseModel &order) {
    pushScreen(navigationController(), QStringLiteral("SingleDealDetailViewController"),
               {.passValue = QVariant::fromValue(order)});
}
