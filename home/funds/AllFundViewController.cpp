/*
 * Loads funds page by page and shows them in two tables side by side that act as one. Both tables
 * have this object as data source and delegate and read the same row array, so a reply is stored
 * once and then both are reloaded. The scroll offset of either table is copied to the other, and a
 * pressed row is lit in both. viewDidLoad must settle the filter parameters before the first
 * appearance, because that appearance starts the first request and requestPage picks the kind of
 * request by whether they are empty.
 */
#include "home/funds/AllFundViewController.h"

#include "core/api/FundApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "home/funds/AllFundChipsView.h"
#include "home/funds/AllFundLeftTableViewCell.h"
#include "home/funds/AllFundLeftTitleView.h"
#include "home/funds/AllFundRightTableViewCell.h"
#include "home/funds/AllFundRightTitleView.h"
#include "home/funds/FundFilterChoices.h"
#include "platform/PagingScrollView.h"
#include "platform/RefreshControl.h"
#include "platform/Window.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>

namespace {
constexpr int LeftWidth = 130;
constexpr int RowHeight = 60;
constexpr int TitleHeight = 35;

// Fades a control without hiding it, so it keeps its place and its function. Null is accepted, for
// a table that has no such control. The effect belongs to the control and goes with it.
void dim(QWidget *control) {
    if (!control)
        return;
    auto *effect = new QGraphicsOpacityEffect(control);
    effect->setOpacity(0.1);
    control->setGraphicsEffect(effect);
}
} // namespace

AllFundViewController::AllFundViewController(FundApi::FundType orderBy)
    : m_orderType(orderBy) {}

void AllFundViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("基金筛选"));
    setPageSize(20);

    const QVariantMap searchDic = passDic().value(QStringLiteral("searchDic")).toMap();
    // The presence of the key decides, not its content: params() returns six entries even when no
    // tag was chosen, so isFilter() is true from here on for any "searchDic".
    if (passDic().contains(QStringLiteral("searchDic"))) {
        const FundFilterChoices choices(searchDic);
        QStringList names = choices.chipNames();
        // With no tag chosen there would be no chip to show, so a single one stands for the whole
        // range.
        if (names.isEmpty())
            names.append(QStringLiteral("全部"));
        // The view may not have a width yet at this point; the window's width then serves for
        // laying out the chips.
        m_chipsView = new AllFundChipsView(names, width() > 0 ? width() : Window::Width, this);
        m_params = choices.params();
    }

    m_container = new QWidget(this);
    auto *left = new TableView(m_container);
    left->setDataSource(this);
    left->setDelegate(this);
    left->setSeparatorsVisible(false);
    setMyTableView(left);

    // The right table sits inside a second scroller: the container moves it sideways, while the
    // table itself scrolls up and down. That leaves the vertical offset as the only one to share
    // with the left table.
    m_rightTableViewContainer = new PagingScrollView(m_container);
    m_rightTableView = new TableView(m_rightTableViewContainer->contentView());
    m_rightTableView->setDataSource(this);
    m_rightTableView->setDelegate(this);
    m_rightTableView->setSeparatorsVisible(false);

    // Both tables get paging and the press filter, so a pull or a press works the same on either
    // side of the dividing line.
    for (TableView *table : {left, m_rightTableView}) {
        addPaging(table);
        table->installEventFilter(this);
    }
    // The left table's refresh controls stay at full strength; fading the right table's keeps the
    // pair from showing two equally clear sets.
    dim(m_rightTableView->refreshHeader());
    dim(m_rightTableView->refreshFooter());
    // The tables are linked in both directions, as a drag may start in either; follow() keeps this
    // from going round in a circle.
    connect(left, &ScrollView::didScroll, this, [this, left] { follow(left, m_rightTableView); });
    connect(m_rightTableView, &ScrollView::didScroll, this, [this, left] { follow(m_rightTableView, left); });
    m_container->show();
    if (m_chipsView)
        m_chipsView->show();
    setListRequests({FundApi::ListPagePath, FundApi::FilterPath});
    // Resize events that came before the container existed placed nothing, so the layout is run
    // once by hand now that all the parts are there.
    resizeEvent(nullptr);
}

void AllFundViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has built anything.
    if (!m_container)
        return;
    const int top = m_chipsView ? m_chipsView->height() : 0;
    if (m_chipsView)
        m_chipsView->setGeometry(0, 0, width(), top);
    // The chips take their height off the top: with chips 40 high in a view of 375 by 600, the
    // container starts at 40 and is 560 high, and the right block gets 375 - 130 = 245 points of
    // width. The qMax calls keep a very small view from giving negative sizes.
    m_container->setGeometry(0, top, width(), qMax(0, height() - top));
    myTableView()->setGeometry(0, 0, LeftWidth, m_container->height());
    m_rightTableViewContainer->setGeometry(LeftWidth, 0, qMax(0, width() - LeftWidth), m_container->height());
    placeRightTable();
}

// The block is always 661 points wide and as high as its container, which scrolls it sideways only.
void AllFundViewController::placeRightTable() {
    m_rightTableView->setGeometry(0, 0, AllFundRightTableViewCell::Width, m_rightTableViewContainer->height());
    m_rightTableViewContainer->setContentWidth(AllFundRightTableViewCell::Width);
}

// Copies the vertical offset only when it differs. If the left table moves to 120, the right one
// is set to 120; should that make it report a scroll in turn, the offsets are already equal and
// the exchange ends there.
void AllFundViewController::follow(TableView *from, TableView *to) {
    if (to->contentOffsetY() != from->contentOffsetY())
        to->setContentOffsetY(from->contentOffsetY());
}

void AllFundViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    // Only the filter result hides the tab bar; as a page of the all-funds screen this controller
    // leaves the bar alone. The cast gives null when there is no tab bar controller of this kind,
    // and nothing happens then.
    if (isFilter()) {
        if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
            shell->hidesMyBottomBar();
    }
    // The first appearance starts the loading; later ones, such as the return from a fund page,
    // keep the rows already loaded.
    if (!m_loaded) {
        m_loaded = true;
        refresh();
    }
}

void AllFundViewController::viewDidAppear(bool animated) {
    PagedTableViewController::viewDidAppear(animated);
    placeRightTable();
}

void AllFundViewController::requestPage() {
    NetTask *task = constructNetTask(isFilter() ? FundApi::filter(m_params, currentPage(), pageSize())
                                                : FundApi::listPage(m_orderType, currentPage(), pageSize()));
    // The mapping has to be on the task before it is sent: processTask takes the finished rows
    // from task->rows and does not read the reply itself.
    task->rowMapping = RowMapping::of<MoreAllFundInfo>(ReplyModels::ResultPath);
    DataCenter::datacenter()->requestServer(task);
}

void AllFundViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    // Replies to other requests are left to the base class and must not touch the rows.
    if (task->ident != FundApi::ListPagePath && task->ident != FundApi::FilterPath)
        return;
    // Both tables always hold the same rows; the names' table is reloaded once, by the page or here.
    if (configPagedInfo(task->rows, task))
        myTableView()->reloadData();
    else
        appendPage(task->rows, task);
    // The right table is not the list's own table, so it is reloaded here after either outcome;
    // otherwise its figures would lag behind the names.
    m_rightTableView->reloadData();
    placeRightTable();
}

// value() gives an empty entry for a row outside the list, which turns into a default-made fund,
// so callers need no range check to call this.
MoreAllFundInfo AllFundViewController::fund(int row) const {
    return dataArray().value(row).value<MoreAllFundInfo>();
}

// The count does not depend on the table, which keeps the two equally long.
int AllFundViewController::numberOfRowsInSection(TableView *, int) {
    return showNoData() ? 0 : int(dataArray().size());
}

// The asking table decides the kind of cell. Each table only uses its own identifier, and that is
// what makes the static casts valid.
TableViewCell *AllFundViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    const MoreAllFundInfo fund = this->fund(indexPath.row);
    if (tableView == m_rightTableView) {
        auto *cell = static_cast<AllFundRightTableViewCell *>(
            tableView->dequeueReusableCell(AllFundRightTableViewCell::Identifier));
        if (!cell)
            cell = new AllFundRightTableViewCell;
        cell->setFund(fund);
        // A reused cell may still be lit from the row it showed before, so the state is set on
        // every use.
        cell->setHighlighted(indexPath.row == m_highlightedRow);
        return cell;
    }
    auto *cell =
        static_cast<AllFundLeftTableViewCell *>(tableView->dequeueReusableCell(AllFundLeftTableViewCell::Identifier));
    if (!cell)
        cell = new AllFundLeftTableViewCell;
    cell->titleLB()->setText(fund.fund_name);
    cell->codeLB()->setText(fund.code);
    // The mark moves as pages arrive: with 20 rows it is on row 19, and after a second full page
    // on row 39.
    cell->setLastRow(indexPath.row == dataArray().size() - 1);
    cell->setHighlighted(indexPath.row == m_highlightedRow);
    return cell;
}

// Row and title heights must be the same for both tables, since they share one offset: row 3
// starts at 35 + 3 * 60 = 215 in each.
qreal AllFundViewController::heightForRow(TableView *, const IndexPath &) {
    return RowHeight;
}

qreal AllFundViewController::heightForHeader(TableView *, int) {
    return TitleHeight;
}

// Each table keeps one title view across reloads. The QPointer turns null if that view is
// destroyed elsewhere, and the next call then makes a new one.
QWidget *AllFundViewController::viewForHeader(TableView *tableView, int) {
    if (tableView == m_rightTableView) {
        if (!m_rightTitle)
            m_rightTitle = new AllFundRightTitleView;
        return m_rightTitle;
    }
    if (!m_leftTitle)
        m_leftTitle = new AllFundLeftTitleView;
    return m_leftTitle;
}

qreal AllFundViewController::heightForFooter(TableView *, int) {
    return 0.1;
}

void AllFundViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // The light goes out before the range check and before the fund page opens, so no row is still
    // lit on return.
    highlightRow(indexPath.row, false);
    if (indexPath.row < 0 || indexPath.row >= dataArray().size())
        return;
    const MoreAllFundInfo fund = this->fund(indexPath.row);
    FundPageOpener::open(navigationController(), fund.code, fund.fund_name, fund.fund_money_type);
}

// A press lights the row in both tables; the release, or a drag, puts it out.
bool AllFundViewController::eventFilter(QObject *watched, QEvent *event) {
    auto *table = qobject_cast<TableView *>(watched);
    if (table && event->type() == QEvent::MouseButtonPress) {
        // A press beside the rows gives an invalid path; the call then lights nothing and still
        // puts out a row left lit.
        const IndexPath path = table->indexPathForRowAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        highlightRow(path.row, path.isValid());
    } else if (table && (event->type() == QEvent::MouseButtonRelease ||
                         (event->type() == QEvent::MouseMove && table->isDragging()))) {
        highlightRow(m_highlightedRow, false);
    }
    // The event is only watched here and goes on to the base class, so scrolling and selection
    // work as usual.
    return PagedTableViewController::eventFilter(watched, event);
}

// Keeps at most one row lit. With row 3 lit and a press on row 5, the inner call puts out 3 and
// sets the field to -1, then 5 is stored and lit. The inner call passes the stored row itself, so
// it goes no deeper. After a call with false no row is lit, whichever row was passed.
void AllFundViewController::highlightRow(int row, bool highlighted) {
    if (m_highlightedRow >= 0 && m_highlightedRow != row)
        highlightRow(m_highlightedRow, false);
    m_highlightedRow = highlighted ? row : -1;
    if (row < 0)
        return;
    // A row without a cell at the moment is skipped; cellForRow reads m_highlightedRow when it
    // fills one.
    if (auto *left = qobject_cast<AllFundLeftTableViewCell *>(myTableView()->cellForRow({0, row})))
        left->setHighlighted(highlighted);
    if (auto *right = qobject_cast<AllFundRightTableViewCell *>(m_rightTableView->cellForRow({0, row})))
        right->setHighlighted(highlighted);
}
