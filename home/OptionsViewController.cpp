/*
 * Fetches one user's funds or programmes, whichever segment is selected, and shows them in a
 * table. m_option holds the segment; the request, the reply check, the headings and the cells
 * follow it. A request starts when the screen appears, on pull-down, after login or on a segment
 * change. Its reply comes back through processTask, which hands the rows to showList; that settles
 * the rows, the empty view or the no-data state before the table reloads and asks the data source
 * methods for cells.
 */
#include "home/OptionsViewController.h"

#include "core/api/OptionalApi.h"
#include "core/app/AppDelegate.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "funds/detail/FundScreens.h"
#include "home/EditOptionsViewController.h"
#include "home/OptionTableCell.h"
#include "platform/Button.h"
#include "platform/FilledSurface.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"
#include "platform/SegmentedControl.h"
#include "platform/WhiteSurface.h"

#include <QLabel>

#include <limits>

namespace {
constexpr int SegmentBandHeight = 44;
constexpr int HeadingsHeight = 30;
constexpr int ValueWidth = 90;
} // namespace

OptionsViewController::OptionsViewController(QWidget *parent)
    : FullScreenViewController(parent) {}

bool OptionsViewController::isOther() const {
    return builder() == QLatin1String("other");
}

// False in m_option means funds, true programmes. The path also identifies a reply: processTask
// compares the task's ident with it.
QString OptionsViewController::currentPath() const {
    return m_option ? OptionalApi::ProgrammesPath : OptionalApi::FundsPath;
}

void OptionsViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("自选"));

    m_segmentBand = new QWidget(this);
    m_segmentBand->setAutoFillBackground(true);
    FilledSurface::apply(m_segmentBand, QColor(0x282d3e));
    m_segmentedControl =
        new SegmentedControl(isOther() ? QStringList{QStringLiteral(" TA的基金 "), QStringLiteral("TA的组合  ")}
                                       : QStringList{QStringLiteral(" 基金 "), QStringLiteral("组合  ")},
                             m_segmentBand);
    m_segmentedControl->setTintColor(Qt::white);
    m_segmentedControl->setTitleColor(Qt::white);
    m_segmentedControl->setBackgroundColor(Utils::getHexColor(QStringLiteral("282d3e")));
    m_segmentedControl->setFont(Fonts::system(15));
    m_segmentedControl->setFixedSize(120, 30);
    m_segmentedControl->setSelectedSegmentIndex(0);
    connect(m_segmentedControl, &SegmentedControl::valueChanged, this, [this] { segmentDidChange(); });

    m_headings = new QWidget(this);
    m_headings->setAutoFillBackground(true);
    FilledSurface::apply(m_headings, QColor(0xf5f5f5));
    m_riseLabel = new Label(QStringLiteral("净值"), m_headings);
    m_riseLabel->setFont(Fonts::system(13));
    m_riseLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    m_riseLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_profitButton = new Button(QStringLiteral("日涨幅"), m_headings);
    m_profitButton->setFont(Fonts::system(13));
    m_profitButton->setTitleColor(Utils::getHexColor(QStringLiteral("999999")));
    auto *triangle = new Label(m_profitButton);
    triangle->setPixmap(Image::named(QStringLiteral("自选-三角-ios.png"), QSize(6, 6)));
    triangle->setObjectName(QStringLiteral("triangle"));
    connect(m_profitButton, &Button::clicked, this, [this] { testAction(); });

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // Pulling down repeats the request for the current segment; processTask and processTaskError
    // both end the refresh.
    m_tableView->addHeaderWithCallback([this] { requestList(); });

    // Another user's list is read-only, so the search, edit, add and empty-view pointers stay null
    // for it; code that serves both kinds of list has to test them before use.
    if (isOther()) {
        rightBtn()->hide();
    } else {
        m_searchButton = new Button(this);
        m_searchButton->setFixedSize(20, 20);
        const QPixmap search = Image::named(QStringLiteral("自选-搜索按钮"), QSize(20, 20));
        m_searchButton->setImage(search);
        m_searchButton->setImage(search, Button::Highlighted);
        m_searchButton->setAccessibleName(QStringLiteral("搜索"));
        connect(m_searchButton, &Button::clicked, this, [this] { toSearch(); });
        navigationItem()->setRightItem(m_searchButton);

        m_editButton = new Button(QStringLiteral("编辑"), this);
        m_editButton->setFixedSize(40, 20);
        m_editButton->setFont(Fonts::system(15));
        m_editButton->setTitleColor(Utils::getHexColor(QStringLiteral("c1cdd9")));
        connect(m_editButton, &Button::clicked, this, [this] { toEdit(); });
        navigationItem()->setLeftItem(m_editButton);
        navigationItem()->setHidesBackButton(true);

        m_emptyView = new QWidget(this);
        m_emptyView->setAutoFillBackground(true);
        WhiteSurface::apply(m_emptyView);
        m_addButton = new Button(m_emptyView);
        m_addButton->setFixedSize(100, 100);
        m_addButton->setBackgroundImage(Image::named(QStringLiteral("添加自选.png"), QSize(100, 100)));
        m_addButton->setAccessibleName(QStringLiteral("添加自选"));
        connect(m_addButton, &Button::clicked, this, [this] { toSearch(); });
        m_emptyView->hide();
    }
    // Qt keeps a child hidden when it is added to a parent already on screen, so these parts are
    // shown explicitly. The empty view stays hidden until showList needs it.
    for (QWidget *part : {m_segmentBand, m_headings, static_cast<QWidget *>(m_tableView)})
        part->show();
    expectList();
    // Resize events that came before m_tableView existed were passed over by resizeEvent, so the
    // first layout is done here, once the parts it places have been made.
    resizeEvent(nullptr);
}

// The list of the segment shown fills the screen; until it has come, its failure says so and there is nothing
// to edit.
void OptionsViewController::expectList() {
    setLoadRequests({currentPath()}, [this] { requestList(); });
    // showList brings the button back once rows arrive, so the editor is not offered while the new
    // segment has none.
    if (m_editButton)
        m_editButton->hide();
}

void OptionsViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    if (!m_tableView)
        return;
    const int w = width();
    m_segmentBand->setGeometry(0, 0, w, SegmentBandHeight);
    m_segmentedControl->move((w - m_segmentedControl->width()) / 2, (SegmentBandHeight - 30) / 2);
    m_headings->setGeometry(0, SegmentBandHeight, w, HeadingsHeight);
    // The headings line up with the columns of OptionTableCell: at width 375 this label spans 170
    // to 260 like the first value, and the button ends at 360 like the second.
    m_riseLabel->setGeometry(w - 15 - 2 * ValueWidth - 10, 0, ValueWidth, HeadingsHeight);
    m_profitButton->setGeometry(w - 15 - ValueWidth + 20, 0, ValueWidth - 20, HeadingsHeight);
    if (auto *triangle = m_profitButton->findChild<QLabel *>(QStringLiteral("triangle")))
        triangle->setGeometry(m_profitButton->width() - 8, 0, 6, 6);
    const int top = SegmentBandHeight + HeadingsHeight;
    m_tableView->setGeometry(0, top, w, qMax(0, height() - top));
    if (m_emptyView) {
        // Covers the headings and the table but leaves the segment band free, so a user with no
        // funds can still switch to programmes.
        m_emptyView->setGeometry(0, SegmentBandHeight, w, qMax(0, height() - SegmentBandHeight));
        m_addButton->move((w - 100) / 2, (m_emptyView->height() - 100) / 2);
    }
}

void OptionsViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController())) {
        if (isOther())
            shell->hidesMyBottomBar();
        else
            shell->showMyBottomBar();
    }
    // The own list needs a signed-in user. Without one nothing is requested here: login is
    // presented, m_showLogin keeps a further appearance from stacking a second one, and the way it
    // is dismissed decides what follows.
    if (!isOther() && !mobileSession()->isLogin()) {
        if (!m_showLogin)
            presentLogin();
        return;
    }
    requestList();
}

void OptionsViewController::presentLogin() {
    ViewController *login = ScreenRegistry::shared()->create(QStringLiteral("LoginViewController"));
    login->setProperty("wxdelegate", QVariant::fromValue<QObject *>(AppDelegate::sharedDelegate()));
    if (auto *full = qobject_cast<FullScreenViewController *>(login)) {
        // The callback may run after this controller is gone; the QPointer turns null on deletion,
        // which a captured this would not.
        QPointer<OptionsViewController> guard(this);
        full->setDismissProcess([guard](int status) {
            if (!guard)
                return;
            // Cleared whatever the status, so a later appearance without a session can present
            // login again.
            guard->m_showLogin = false;
            if (status == 0) {
                guard->requestList();
            } else if (auto *shell = qobject_cast<ZOVTabBarViewController *>(guard->tabBarController())) {
                // A status other than 0 starts no request and moves the user to the first tab.
                shell->setSelectedIndex(0);
            }
        });
    }
    m_showLogin = true;
    presentViewController(new NavigationController(login), true);
}

// The user id is read afresh for each request, from passDic for another user and from the shared
// User otherwise, so a login in between takes effect.
void OptionsViewController::requestList() {
    const QString userId = isOther() ? passDic().value(QStringLiteral("userid")).toString()
                                     : Utils::getNotNilString(User::shareInstance()->userId);
    NetTask *task = constructNetTask(m_option ? OptionalApi::programmes(userId) : OptionalApi::funds(userId));
    // Asks for the entries under the result path as OptionFundModel rows; cellForRow, datalist and
    // didSelectRow read the variants back as that type.
    task->rowMapping = RowMapping::of<OptionFundModel>(ReplyModels::ResultPath);
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
}

// Flips m_option instead of reading the control's index, so it must run exactly once per change;
// an extra call would put the two out of step. The flip comes first because expectList and
// requestList pick their path by it.
void OptionsViewController::segmentDidChange() {
    m_option = !m_option;
    // The old rows go before the new request, or funds would be drawn in the programme format
    // until the reply came.
    m_datalist = {};
    m_tableView->reloadData();
    expectList();
    m_riseLabel->setText(m_option ? QStringLiteral("年化收益") : QStringLiteral("净值"));
    requestList();
}

// Each row already carries both changes, month_rise and last_rise, so switching only redraws the
// cells and needs no request.
void OptionsViewController::testAction() {
    m_changeValue = !m_changeValue;
    m_profitButton->setText(m_changeValue ? QStringLiteral("月涨幅") : QStringLiteral("日涨幅"));
    m_tableView->reloadData();
}

void OptionsViewController::toSearch() {
    if (NavigationController *nav = navigationController())
        nav->pushViewController(ScreenRegistry::shared()->create(QStringLiteral("SearchViewController")), true);
}

// The editor gets a typed copy of the rows, and its builder, "comb" or "fund", tells which kind
// they are.
void OptionsViewController::toEdit() {
    auto *editor = new EditOptionsViewController;
    editor->setBuilder(m_option ? QStringLiteral("comb") : QStringLiteral("fund"));
    editor->setPassDelegate(this);
    editor->setPassValue(QVariant::fromValue(datalist()));
    presentViewController(new NavigationController(editor), true);
}

void OptionsViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    if (task->ident != OptionalApi::FundsPath && task->ident != OptionalApi::ProgrammesPath)
        return;
    // Done before the segment check: a fund reply that comes after a switch to programmes still
    // ends the refresh, though its rows are dropped.
    m_tableView->headerEndRefreshing();
    // A reply for the segment left meanwhile belongs to no list on screen.
    if (task->ident != currentPath())
        return;
    showList(ReplyModels::result(task->datas), task->rows);
}

void OptionsViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    if (task->ident == OptionalApi::FundsPath || task->ident == OptionalApi::ProgrammesPath)
        m_tableView->headerEndRefreshing();
}

// A missing or null result leaves m_datalist and the table as they were and, on an own list,
// raises the empty view. An empty list does replace the rows, then shows the empty view on an own
// list or the no-data footer on another user's.
void OptionsViewController::showList(const QJsonValue &result, const QVariantList &rows) {
    if (result.isUndefined() || result.isNull()) {
        if (m_emptyView) {
            m_emptyView->show();
            m_emptyView->raise();
        }
        return;
    }
    m_datalist = rows;
    if (!m_datalist.isEmpty()) {
        setShowNoData(false);
        if (m_editButton)
            m_editButton->show();
        if (m_emptyView)
            m_emptyView->hide();
    } else if (m_emptyView) {
        m_emptyView->show();
        m_emptyView->raise();
        // No null test is needed: the edit button and the empty view are built in the same branch
        // of viewDidLoad.
        m_editButton->hide();
    } else {
        setShowNoData(true);
    }
    // Comes last, since the row count and the footer methods read m_datalist and the no-data flag
    // set above.
    m_tableView->reloadData();
}

QList<OptionFundModel> OptionsViewController::datalist() const {
    QList<OptionFundModel> list;
    list.reserve(m_datalist.size());
    for (const QVariant &row : m_datalist)
        list.append(row.value<OptionFundModel>());
    return list;
}

// In the no-data state the table has no rows, and its footer takes the full height to carry the
// notice.
int OptionsViewController::numberOfRowsInSection(TableView *, int) {
    return showNoData() ? 0 : int(m_datalist.size());
}

TableViewCell *OptionsViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    // The cast relies on this identifier being used for OptionTableCell alone; another cell type
    // under it would be misread.
    auto *cell = static_cast<OptionTableCell *>(tableView->dequeueReusableCell(OptionTableCell::Identifier));
    if (!cell)
        cell = new OptionTableCell;
    cell->setItem(m_datalist.at(indexPath.row).value<OptionFundModel>(), m_option, m_changeValue);
    return cell;
}

qreal OptionsViewController::heightForRow(TableView *, const IndexPath &) {
    return 60;
}

qreal OptionsViewController::heightForHeader(TableView *, int) {
    // The smallest positive float: in effect no height, yet not zero.
    return std::numeric_limits<float>::min();
}

qreal OptionsViewController::heightForFooter(TableView *, int) {
    return showNoData() ? height() : std::numeric_limits<float>::min();
}

QWidget *OptionsViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}

void OptionsViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row < 0 || indexPath.row >= m_datalist.size())
        return;
    const OptionFundModel item = m_datalist.at(indexPath.row).value<OptionFundModel>();
    NavigationController *nav = navigationController();
    if (!m_option) {
        FundPageOpener::open(nav, item.code, item.name, item.fund_money_type);
        return;
    }
    // For a programme, item.code is the programme id, not a fund code.
    pushScreen(nav, QStringLiteral("DepositionPlanViewController"),
               {.passDic = {{QStringLiteral("programmeId"), item.code}, {QStringLiteral("programmeName"), item.name}}});
}
