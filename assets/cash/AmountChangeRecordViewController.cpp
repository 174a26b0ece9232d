/*
 * Shows one of three paged lists and a drop-down menu that switches between them; this one object
 * is data source and delegate for both tables. A refresh or load-more settles the page number of
 * the chosen list, then request sends a task tagged with that list. processTask reads the tag,
 * files the rows in that list through withPages and redraws the table. Code that needs a list's
 * state goes through withPages, because one of the lists lives in the base class.
 */
#include "assets/cash/AmountChangeRecordViewController.h"

#include "assets/cash/AmountChangeRecordTableViewCell.h"
#include "assets/cash/MoneyDetailTitleView.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableViewCell.h"
#include "platform/ViewOwner.h"

#include <QTimer>

// The type menu: rows over a dimmed page; a tap under the rows closes it.
class MenuTableView : public TableView {
public:
    using TableView::TableView;
    std::function<void()> outside;

protected:
    // The check matters because calling an empty std::function throws.
    void tappedOutsideRows(const QPoint &) override {
        if (outside)
            outside();
    }
};

namespace {
// The key under which a task carries its list, from request to processTask.
const QString FlowKey = QStringLiteral("flow");
constexpr int MenuRowHeight = 60;
// Menu rows in order name income, money in and money out.
constexpr AssetsApi::CashFlow FlowOfRow[] = {AssetsApi::CashFlow::Income, AssetsApi::CashFlow::In,
                                             AssetsApi::CashFlow::Out};
} // namespace

AmountChangeRecordViewController::AmountChangeRecordViewController() = default;

// Defined here because the header only declares MenuTableView, and turning it into a TableView
// pointer needs the full class.
TableView *AmountChangeRecordViewController::selectView() const {
    return m_selectView;
}

void AmountChangeRecordViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setPageSize(PageSize);
    m_titleView = new MoneyDetailTitleView;
    m_titleView->titleBtn()->setText(m_menus.first());
    m_titleView->setArrowAngle(180);
    m_titleView->setDelegate(this);
    navigationItem()->setTitleView(m_titleView);
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->addHeaderWithCallback([this] { refreshAction(); });
    m_tableView->addFooterWithCallback([this] { loadMoreAction(); });
    setMyTableView(m_tableView);
    m_tableView->reloadData();
    // refreshAction looks up the chosen list when it runs, so a notice reloads the list on show at
    // that moment.
    reloadOnChange(ChangeNotice::Money | ChangeNotice::Session, [this] { refreshAction(); });
    setLoadRequests({AssetsApi::CashLogPath}, [this] { refreshAction(); });
    refreshAction();
}

void AmountChangeRecordViewController::resizeEvent(QResizeEvent *event) {
    // A resize can come before the no-data view exists, hence the check.
    PagedTableViewController::resizeEvent(event);
    if (nodataView())
        nodataView()->setGeometry(rect());
}

void AmountChangeRecordViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    // The menu is a child of the window, not of this page, so it would stay on top of the next
    // screen if it were left open.
    if (m_selectViewIsShow)
        showMenu(false);
}

// Transfers out and income are handed over directly. For transfers in, the base class's page
// number and lists are copied into a local Pages and written back after `work` returns. So `work`
// must change them only through its argument: whatever it does to those base fields meanwhile is
// overwritten. The reference must not be kept after the call.
void AmountChangeRecordViewController::withPages(AssetsApi::CashFlow flow,
                                                 const std::function<void(Pages &pages)> &work) {
    if (flow == AssetsApi::CashFlow::Out) {
        work(m_outPages);
        return;
    }
    if (flow == AssetsApi::CashFlow::Income) {
        work(m_incomePages);
        return;
    }
    Pages own{currentPage(), dataArray(), surplusArray(), pageSizeCacheArray(), m_inNoData, m_inLoaded};
    work(own);
    setCurrentPage(own.page);
    dataArray() = own.items;
    surplusArray() = own.surplus;
    pageSizeCacheArray() = own.cache;
    m_inNoData = own.noData;
    m_inLoaded = own.loaded;
}

QList<AmountRecordInfo> AmountChangeRecordViewController::records(AssetsApi::CashFlow flow) {
    QList<AmountRecordInfo> list;
    withPages(flow, [&list](Pages &pages) {
        for (const QVariant &item : std::as_const(pages.items))
            list.append(item.value<AmountRecordInfo>());
    });
    return list;
}

// Rows are kept compact and read as they show.
AmountRecordInfo AmountChangeRecordViewController::shownRecord(int row) {
    // value() gives an invalid variant for a row outside the list, which becomes a default record
    // instead of a failed access.
    QVariant item;
    withPages(m_typeBussiness, [&](Pages &pages) { item = pages.items.value(row); });
    return item.value<AmountRecordInfo>();
}

void AmountChangeRecordViewController::refreshAction() {
    withPages(m_typeBussiness, [this](Pages &pages) { refreshActionWithCurrentPage(pages.page); });
    // Sent only after withPages has returned: for transfers in, the page number is written back at
    // that point, and request reads it again from there.
    request(m_typeBussiness);
}

void AmountChangeRecordViewController::loadMoreAction() {
    bool more = false;
    withPages(m_typeBussiness, [this, &more](Pages &pages) {
        more = loadMoreActionWithCurrentPage(pages.page, pages.surplus, pages.atEnd);
    });
    // When there is nothing more to ask for, no reply will come, so the footer's spinner is ended
    // here.
    if (more)
        request(m_typeBussiness);
    else
        m_tableView->footerEndRefreshing();
}

void AmountChangeRecordViewController::request(AssetsApi::CashFlow flow) {
    int page = 1;
    withPages(flow, [&page](Pages &pages) { page = pages.page; });
    NetTask *task = constructNetTask(AssetsApi::cashLog(page, PageSize, flow));
    task->rowMapping = RowMapping::of<AmountRecordInfo>(ReplyModels::ResultPath);
    // The reader may switch lists before the reply arrives, so the task remembers which one it was
    // sent for.
    task->backs.insert(FlowKey, QVariant::fromValue(flow));
    DataCenter::datacenter()->requestServer(task);
}

void AmountChangeRecordViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident != AssetsApi::CashLogPath)
        return;
    // Taken from the task rather than m_typeBussiness, which may have changed since the request.
    const auto flow = task->backs.value(FlowKey).value<AssetsApi::CashFlow>();
    const QJsonValue result = ReplyModels::result(task->datas);
    // Without a result, the list keeps its rows and its flags as they were.
    if (result.isUndefined() || result.isNull()) {
        m_tableView->reloadData();
        return;
    }
    const QVariantList &records = task->rows;
    withPages(flow, [&](Pages &pages) {
        // The base class's no-data flag is one for the page; each list keeps its own.
        setShowNoData(pages.noData);
        if (!configPagedInfo(records, pages.items, pages.surplus, pages.cache, pages.page, task, &pages.atEnd)) {
            // Reached when configPagedInfo returns false: the rows go after those already held. A
            // page of 7 rows, below the page size of 20, is also put in surplus; a full page of 20
            // is not.
            pages.items.append(records);
            if (records.size() < PageSize)
                pages.surplus.append(records);
            // Rows served from the cache are also noted apart from the others.
            if (task->isDataFromCache)
                pages.cache.append(records);
        }
        // Read back because configPagedInfo may have changed the base class's flag for this list.
        pages.noData = showNoData();
        pages.loaded = true;
    });
    // The reply may belong to a list that is not on show, so the base flag is set back to that of
    // the chosen one.
    updateNoData();
    m_tableView->reloadData();
}

void AmountChangeRecordViewController::updateNoData() {
    bool noData = false;
    withPages(m_typeBussiness, [&noData](Pages &pages) { noData = pages.noData; });
    setShowNoData(noData);
    nodataView()->setVisible(noData);
    if (noData)
        nodataView()->raise();
}

int AmountChangeRecordViewController::numberOfRowsInSection(TableView *tableView, int) {
    // Until the menu is first opened m_selectView is null, so the record table never matches it.
    if (tableView == m_selectView)
        return m_menus.size();
    int rows = 0;
    withPages(m_typeBussiness, [&rows](Pages &pages) { rows = int(pages.items.size()); });
    return rows;
}

qreal AmountChangeRecordViewController::heightForRow(TableView *tableView, const IndexPath &) {
    return tableView == m_selectView ? MenuRowHeight : 60;
}

TableViewCell *AmountChangeRecordViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (tableView == m_selectView) {
        // Menu cells are built anew on each reload and not dequeued, so no old check mark has to
        // be removed when the choice moves.
        auto *cell = new TableViewCell(QStringLiteral("reuseIndentifier"));
        auto *name = new Label(m_menus.value(indexPath.row), cell);
        name->setFont(Fonts::system(16));
        name->setStyleSheet(QStringLiteral("color: #33363f;"));
        name->setGeometry(15, 0, 200, MenuRowHeight);
        if (indexPath.row == m_checkIndex) {
            auto *check = new Label(QStringLiteral("✓"), cell);
            check->setObjectName(QStringLiteral("checkMark"));
            check->setFont(Fonts::system(18));
            check->setStyleSheet(QStringLiteral("color: rgb(37, 170, 52);"));
            check->setGeometry(tableView->width() - 40, 0, 25, MenuRowHeight);
        }
        return cell;
    }
    // The cast relies on this identifier, which the cell's constructor sets, belonging to no other
    // cell class in the table.
    auto *cell = static_cast<AmountChangeRecordTableViewCell *>(
        tableView->dequeueReusableCell(QStringLiteral("AmountChangeRecordTableViewCell")));
    if (!cell)
        cell = new AmountChangeRecordTableViewCell;
    const AmountRecordInfo record = shownRecord(indexPath.row);
    const bool income = m_typeBussiness == AssetsApi::CashFlow::Income;
    cell->titleLB()->setText(record.amount_name);
    cell->amountLB()->setText(Utils::toFormatPriceString(record.amount));
    cell->subTitleLB()->setText(Utils::formatTimeInterval(
        record.create_date.toDouble(), income ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd HH:mm")));
    // Set for every row, since a reused cell may still have the arrow state of another list.
    cell->setIndicatorVisible(!income);
    return cell;
}

void AmountChangeRecordViewController::didSelectRow(TableView *tableView, const IndexPath &indexPath) {
    if (tableView == m_selectView) {
        chooseRow(indexPath.row);
        return;
    }
    // Income rows open nothing, which matches their missing arrow.
    if (m_typeBussiness == AssetsApi::CashFlow::Income || !navigationController())
        return;
    const AmountRecordInfo record = shownRecord(indexPath.row);
    ViewController *detail = ScreenRegistry::shared()->create(QStringLiteral("DemandRecordViewController"));
    // The record is handed over before the push, so the detail screen has it by the time it is
    // shown.
    if (auto *screen = qobject_cast<FullScreenViewController *>(detail))
        screen->setPassValue(QVariant::fromValue(record));
    navigationController()->pushViewController(detail, true);
}

void AmountChangeRecordViewController::didClickInView(Button *btn, QWidget *view) {
    if (view != m_titleView) {
        PagedTableViewController::didClickInView(btn, view);
        return;
    }
    showMenu(!m_selectViewIsShow);
}

// Closing only hides the menu, and the next opening uses it again. The pointer is a QPointer, so
// if the menu has been deleted in the meantime it reads null and a new one is made.
void AmountChangeRecordViewController::showMenu(bool show) {
    m_selectViewIsShow = show;
    m_titleView->setArrowAngle(show ? 0 : 180);
    if (!show) {
        if (m_selectView)
            m_selectView->hide();
        return;
    }
    QWidget *top = window();
    if (!m_selectView) {
        m_selectView = new MenuTableView(top);
        ViewOwner::tie(m_selectView, this);
        m_selectView->setDataSource(this);
        m_selectView->setDelegate(this);
        m_selectView->setAutoFillBackground(true);
        QPalette dim = m_selectView->palette();
        // Black at alpha 128 of 255 lets about half of the page show through around the rows.
        dim.setColor(QPalette::Window, QColor(0, 0, 0, 128));
        m_selectView->setPalette(dim);
        m_selectView->outside = [this] { showMenu(false); };
    }
    // Worked out at each opening, in the window's coordinates, because the page may have moved or
    // changed size since the last one.
    m_selectView->setGeometry(QRect(mapTo(top, QPoint(0, 0)), size()));
    m_selectView->reloadData();
    m_selectView->show();
    m_selectView->raise();
}

void AmountChangeRecordViewController::chooseRow(int row) {
    if (row < 0 || row >= m_menus.size())
        return;
    // The row was checked against m_menus, so FlowOfRow needs one entry for each menu text, in the
    // same order: row 1 is the second text and gives In.
    m_typeBussiness = FlowOfRow[row];
    bool loaded = false;
    withPages(m_typeBussiness, [&loaded](Pages &pages) { loaded = pages.loaded; });
    // A list not shown yet fills the screen anew: until it has come, its failure says so.
    if (!loaded) {
        setLoadRequests({AssetsApi::CashLogPath}, [this] { refreshAction(); });
        refreshAction();
    }
    m_checkIndex = row;
    m_titleView->titleBtn()->setText(m_menus.at(row));
    m_titleView->setArrowAngle(180);
    updateNoData();
    // Shows at once what the chosen list already holds; a reply redraws it later.
    m_tableView->reloadData();
    if (m_selectView)
        m_selectView->reloadData();
    // The menu stays for 200 ms with the moved check mark. It may have been closed by then, so the
    // flag is tested again. With `this` as context, the timer does nothing once the page is gone.
    QTimer::singleShot(200, this, [this] {
        if (m_selectViewIsShow)
            showMenu(false);
    });
}
