/*
 * Loads money funds page by page into a single table and opens the page of a tapped fund. The
 * first appearance calls refresh(), requestPage sends either the filter or the plain list request,
 * and processTask turns the reply into items, stores them and reloads the table, which then asks
 * this object for its rows. The empty state is shown through the table's footer, so row count,
 * footer height and footer view all depend on showNoData() and must agree.
 */
#include "home/funds/AllMoneyFundViewController.h"

#include "core/api/FundApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/screens/SectionView.h"
#include "funds/charts/PercentLB.h"
#include "home/funds/AllFundChipsView.h"
#include "home/funds/AllFundViewController.h"
#include "home/funds/AllMoneyFundHeaderView.h"
#include "home/funds/AllMoneyFundTableViewCell.h"
#include "home/funds/FundFilterChoices.h"
#include "home/funds/PageItems.h"
#include "home/models/AllMoneyFundInfo.h"
#include "platform/Window.h"

#include <limits>

AllMoneyFundViewController::AllMoneyFundViewController(FundApi::FundType orderBy)
    : m_orderType(orderBy) {}

void AllMoneyFundViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("基金筛选"));
    setPageSize(20);
    if (passDic().contains(QStringLiteral("searchDic"))) {
        const FundFilterChoices choices(passDic().value(QStringLiteral("searchDic")).toMap());
        m_chipsView = new AllFundChipsView(choices.chipNames(), width() > 0 ? width() : Window::Width, this);
        // These are six entries even if no tag was chosen, so isFilter() is true from here on
        // whenever "searchDic" was passed.
        m_params = choices.params();
    }
    auto *table = new TableView(this);
    table->setDataSource(this);
    table->setDelegate(this);
    addPaging(table);
    table->setContentInsets(10, 0);
    // The inset changes the smallest offset, so the list is moved there afterwards; otherwise it
    // would start with the gap above the rows scrolled out of view.
    table->setContentOffsetY(table->minOffsetY());
    setMyTableView(table);
    table->show();
    if (m_chipsView)
        m_chipsView->show();
    setListRequests({FundApi::ListPagePath, FundApi::FilterPath});
    // Earlier resize events found no table and returned, so the layout is run once by hand.
    resizeEvent(nullptr);
}

void AllMoneyFundViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    if (!myTableView())
        return;
    const int top = m_chipsView ? m_chipsView->height() : 0;
    if (m_chipsView)
        m_chipsView->setGeometry(0, 0, width(), top);
    // The table gets what the chips leave: 560 of 600 points under chips 40 high, and never less
    // than 0.
    myTableView()->setGeometry(0, top, width(), qMax(0, height() - top));
}

void AllMoneyFundViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (isFilter()) {
        if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
            shell->hidesMyBottomBar();
    }
    // Only the first appearance loads; coming back from a fund page keeps the rows and does not
    // ask again.
    if (!m_loaded) {
        m_loaded = true;
        refresh();
    }
}

void AllMoneyFundViewController::requestPage() {
    // The fund type goes only into the plain list request; a filter carries its type among its own
    // parameters.
    DataCenter::datacenter()->requestServer(
        constructNetTask(isFilter() ? FundApi::filter(m_params, currentPage(), pageSize())
                                    : FundApi::listPage(m_orderType, currentPage(), pageSize())));
}

void AllMoneyFundViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != FundApi::ListPagePath && task->ident != FundApi::FilterPath)
        return;
    const QJsonValue result = ReplyModels::result(task->datas);
    // When this is true the method ends here, before the rows or the table are touched.
    if (skipMissingResult(result))
        return;
    const QVariantList items = pageItems<AllMoneyFundInfo>(result);
    if (!configPagedInfo(items, task))
        appendPage(items, task);
    // The reload follows both outcomes, because showNoData() may have changed too, and with it the
    // row count and the footer.
    myTableView()->reloadData();
}

int AllMoneyFundViewController::numberOfRowsInSection(TableView *, int) {
    // This count is what keeps the index valid for at() in cellForRow, which makes no check of its
    // own.
    return showNoData() ? 0 : int(dataArray().size());
}

TableViewCell *AllMoneyFundViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell =
        static_cast<AllMoneyFundTableViewCell *>(tableView->dequeueReusableCell(AllMoneyFundTableViewCell::Identifier));
    if (!cell)
        cell = new AllMoneyFundTableViewCell;
    const AllMoneyFundInfo fund = dataArray().at(indexPath.row).value<AllMoneyFundInfo>();
    cell->titleLB()->setText(fund.fund_name);
    cell->subTitleLB()->setText(fund.code);
    cell->wanProfitLB()->setText(fund.wan_per_nav);
    cell->sevenToYearProfitLB()->setText(fund.yield_7day);
    return cell;
}

qreal AllMoneyFundViewController::heightForRow(TableView *, const IndexPath &) {
    return 60;
}

qreal AllMoneyFundViewController::heightForHeader(TableView *, int) {
    return 35;
}

QWidget *AllMoneyFundViewController::viewForHeader(TableView *, int) {
    // One header is kept across reloads; if it was destroyed in the meantime, the QPointer is null
    // and a new one is made.
    if (!m_header)
        m_header = makeSectionView<AllMoneyFundHeaderView>(this);
    return m_header;
}

qreal AllMoneyFundViewController::heightForFooter(TableView *, int) {
    // Without data the footer is as high as the whole view, to hold the notice. Otherwise it gets
    // the smallest normal positive float, about 1.2e-38, which takes no visible room but is not
    // zero.
    return showNoData() ? height() : std::numeric_limits<float>::min();
}

QWidget *AllMoneyFundViewController::viewForFooter(TableView *, int) {
    // Uses the same condition as heightForFooter; if the two differed, the notice would get no
    // room or an empty footer would fill the view.
    return showNoData() ? nodataView() : nullptr;
}

void AllMoneyFundViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // at() needs a valid index, so a row outside the list is dropped here.
    if (indexPath.row < 0 || indexPath.row >= dataArray().size())
        return;
    const AllMoneyFundInfo fund = dataArray().at(indexPath.row).value<AllMoneyFundInfo>();
    // Every fund of this list is a money fund, whatever the reply says.
    FundPageOpener::open(navigationController(), fund.code, fund.fund_name, QStringLiteral("1"));
}
