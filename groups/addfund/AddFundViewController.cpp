/*
 * Shows the user's watch-list funds in a table and lays live search hits over it while the search
 * bar holds text. A text change or a fresh focus bumps a generation counter, and the delayed
 * search goes out only if that counter has not moved since. Replies to both requests arrive in
 * processTask, which tells them apart by path and feeds either the list or the overlay. The
 * overlay's visibility follows the text alone, so it is up before its hits arrive. Both navigation
 * buttons end in close, which reports once and then dismisses the screen.
 */
#include "groups/addfund/AddFundViewController.h"

#include "core/api/HomeApi.h"
#include "core/api/OptionalApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/widgets/ColouredLabels.h"
#include "groups/addfund/ResultsTableController.h"
#include "groups/addfund/ResultsTableViewCell.h"
#include "home/search/SearchBar.h"
#include "home/search/SearchTableViewHeaderCell.h"
#include "platform/Button.h"
#include "platform/Clock.h"
#include "platform/FilledSurface.h"
#include "platform/NavigationItem.h"

#include <QEvent>
#include <QJsonArray>

namespace {
constexpr int SearchBarHeight = 44;

// The width is measured with the button's current font, so a font set afterwards would no longer
// fit. A title 28 pixels wide gives a button of 32 by 20.
void fitTitle(Button *button, const QString &title) {
    button->setImage(QPixmap());
    button->setText(title);
    button->setAccessibleName(title);
    button->setFixedSize(button->fontMetrics().horizontalAdvance(title) + 4, 20);
    button->show();
}
} // namespace

void AddFundViewController::viewDidLoad() {
    GroupTableScreen::viewDidLoad();
    setTitle(QStringLiteral("添加基金"));
    fitTitle(leftbtn(), QStringLiteral("关闭"));
    fitTitle(rightBtn(), QStringLiteral("取消"));
    navigationItem()->setLeftItem(leftbtn());
    navigationItem()->setRightItem(rightBtn());

    m_resultsTableController = new ResultsTableController;
    m_resultsTableController->setParent(this);
    addChildViewController(m_resultsTableController);
    // Called for its side effect: the panel's table is built now, while the panel is out of sight,
    // and not in the middle of the first search.
    m_resultsTableController->tableView();
    m_resultsTableController->hide();

    auto *barHolder = new QWidget;
    barHolder->setFixedHeight(SearchBarHeight);
    barHolder->setAutoFillBackground(true);
    FilledSurface::apply(barHolder, QColor(0xc9c9ce));
    m_searchBar = new SearchBar(QStringLiteral("搜索"), 5, barHolder);
    // The bar keeps 8 pixels free at each side and 7 above and below, which leaves it 30 high. Its
    // width has to be renewed in resizeEvent, since no layout manages it.
    m_searchBar->setGeometry(8, 7, width() - 16, SearchBarHeight - 14);
    // Focus changes of the bar reach this screen only through this filter.
    m_searchBar->installEventFilter(this);
    tableView()->setTableHeaderView(barHolder);

    setLoadRequests({OptionalApi::FundsPath}, [this] { sendRequetData(); });
    sendRequetData();
}

void AddFundViewController::resizeEvent(QResizeEvent *event) {
    GroupTableScreen::resizeEvent(event);
    // The bar is null until viewDidLoad has made it; layoutResults makes the same check for
    // itself.
    if (m_searchBar)
        m_searchBar->setFixedWidth(width() - 16);
    layoutResults();
}

void AddFundViewController::textFieldTextDidChange(QLineEdit *field) {
    if (field == m_searchBar)
        updateSearchResults();
}

bool AddFundViewController::eventFilter(QObject *watched, QEvent *event) {
    // The search runs again when the bar becomes active, as it does when its text changes.
    if (watched == m_searchBar && event->type() == QEvent::FocusIn)
        updateSearchResults();
    // The focus event is passed on after the search is scheduled, so this override never swallows
    // it from the bar.
    return GroupTableScreen::eventFilter(watched, event);
}

void AddFundViewController::sendRequetData() {
    DataCenter::datacenter()->requestServer(constructNetTask(OptionalApi::funds(mobileSession()->user()->userId)));
}

void AddFundViewController::sendReqestData(const QString &text) {
    DataCenter::datacenter()->requestServer(constructNetTask(HomeApi::findFund(text)));
}

void AddFundViewController::updateSearchResults() {
    const QString text = m_searchBar->text();
    // Counted before the empty check, so that clearing the bar also voids a search still waiting
    // for its timer.
    const quint64 generation = ++m_searchGeneration;
    if (text.isEmpty()) {
        m_resultsTableController->setFilteredArray({});
        m_resultsTableController->tableView()->reloadData();
        layoutResults();
        return;
    }
    // The panel comes up at once and keeps the hits of the previous text until the new reply
    // replaces them.
    layoutResults();
    // Typing "1" and then "11" within 300 ms captures generations 1 and 2. When the first timer
    // fires the counter already reads 2, so only "11" is sent.
    Clock::shared()->singleShot(SearchDelayMs, this, [this, generation, text] {
        if (generation == m_searchGeneration)
            sendReqestData(text);
    });
}

void AddFundViewController::layoutResults() {
    if (!m_resultsTableController || !m_searchBar)
        return;
    // The hits cover the list under the search bar while a search text stands.
    const bool searching = !m_searchBar->text().isEmpty();
    if (searching) {
        // The bar is the table's header and scrolls with it. The list goes back to the top so that
        // the bar fills the 44 pixels the panel leaves free; on a screen 600 high the panel then
        // takes the lower 556.
        tableView()->setContentOffsetY(0);
        m_resultsTableController->setGeometry(0, SearchBarHeight, width(), height() - SearchBarHeight);
        m_resultsTableController->raise();
    }
    m_resultsTableController->setVisible(searching);
}

void AddFundViewController::processTask(NetTask *task) {
    GroupTableScreen::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    // The text check below also drops a reply that lands after the bar was cleared, because
    // updateSearchResults sends no empty text.
    if (task->ident == HomeApi::SearchFundPath) {
        // A slower answer to an earlier text is dropped.
        if (task->params.value(QStringLiteral("text")).toString() != m_searchBar->text())
            return;
        m_resultsTableController->setFilteredArray(ReplyModels::listOf<SearchFundInfo>(result));
        m_resultsTableController->tableView()->reloadData();
    } else if (task->ident == OptionalApi::FundsPath) {
        // A cached copy may come first; the fresh reply then replaces it.
        if (result.isArray())
            m_fundInfoArray = ReplyModels::listOf<OptionFundModel>(result);
        // A result that is not an array leaves the earlier list standing; the table is reloaded
        // either way.
        tableView()->reloadData();
    }
}

int AddFundViewController::numberOfSections(TableView *) {
    return 1;
}

// Row 0 is the heading, so an empty list still has one row. Three funds give four rows, and row 3
// shows the fund at index 2.
int AddFundViewController::numberOfRowsInSection(TableView *, int) {
    return int(m_fundInfoArray.size()) + 1;
}

qreal AddFundViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return indexPath.row == 0 ? HeaderRowHeight : ResultsTableViewCell::RowHeight;
}

TableViewCell *AddFundViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.row == 0) {
        auto *cell = tableView->dequeueReusableCell(QStringLiteral("SearchTableViewHeaderCell"));
        return cell ? cell : new SearchTableViewHeaderCell;
    }
    auto *cell = static_cast<ResultsTableViewCell *>(tableView->dequeueReusableCell(ResultsTableViewCell::Identifier));
    if (!cell)
        cell = new ResultsTableViewCell;
    // An index past the list yields a default-constructed fund, not an out-of-range read.
    const OptionFundModel fund = m_fundInfoArray.value(indexPath.row - 1);
    cell->setDelegate(this);
    // Set on reused cells too, since they still carry the position of the row they showed before.
    cell->setIndexPath(indexPath);
    cell->fundNameLB->setText(fund.name);
    cell->fundCodeLB->setText(fund.code);
    cell->hintLB->hide();
    return cell;
}

void AddFundViewController::leftAction() {
    close(CallBackFlag::cancel);
}

void AddFundViewController::rightAction() {
    // "取消" cancels as "关闭" does.
    close(CallBackFlag::cancel);
}

// The flag is never cleared again, so one instance of this screen can report and close only once.
void AddFundViewController::close(CallBackFlag flag) {
    // A second tap while the screen slides away reports nothing more.
    if (m_closing)
        return;
    // Set before the callback runs, so a callback that leads back here does not report a second
    // time.
    m_closing = true;
    // The callback runs while the screen is still up and must not delete it, because
    // dismissViewController is called on this object right after.
    if (m_dismisCallBack)
        m_dismisCallBack(flag);
    dismissViewController(true);
}
