/*
 * Runs a user's page: a profile row, a ribbon of four segments and the rows of the chosen one.
 * Three segments are paged lists and the fourth is the portfolio; list() returns null for that
 * one, and the table's callbacks use this to pick who answers. Requests leave through send or the
 * segments, and processTask hands each reply to its taker, which stores it and reloads the table.
 * m_segment decides what is on show, and m_pending keeps a request from being sent twice. The bar
 * and the table are made in viewDidLoad, and most other methods need them.
 */
#include "community/userpage/AttentionUserViewController.h"

#include "community/FundLinkOpener.h"
#include "community/userpage/AttentionUserTableViewCell.h"
#include "community/userpage/UserPageBar.h"
#include "core/api/CommunityApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/MoneyGate.h"
#include "core/screens/SectionView.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/TabBarController.h"
#include "platform/WhiteSurface.h"

#include <QApplication>

#include <limits>

// The order must match the values of UserPageSegment, which are cast to and from the ribbon's
// index.
const QStringList AttentionUserViewController::SegmentTitles = {QStringLiteral("动态"), QStringLiteral("观点"),
                                                                QStringLiteral("问答"), QStringLiteral("组合")};

namespace {

// The smallest positive normal float: a header or footer with nothing to show still reports a
// height above 0.
constexpr float Tiny = std::numeric_limits<float>::min();
const QString DefaultSign = QStringLiteral("投资的第一原则：不要赔钱！");

} // namespace

QString AttentionUserViewController::userId() const {
    return HandOverModel::field(m_intelegent, QStringLiteral("user_id"));
}

bool AttentionUserViewController::isOwnPage() const {
    // A signed-out viewer has an empty id. Without the check it would equal the empty id of a page
    // opened without a user.
    const QString viewer = User::shareInstance()->userId;
    return !viewer.isEmpty() && userId() == viewer;
}

bool AttentionUserViewController::showsOwnProfile() {
    // Wider than isOwnPage: a page opened with "from" set to "self" counts too. It decides the
    // profile row's look and height only; the bar's follow button and the badges go by isOwnPage.
    return isOwnPage() || passDic().value(QStringLiteral("from")) == QLatin1String("self");
}

UserPageSegment AttentionUserViewController::segmentIndex() const {
    return m_segment;
}

UserPagedList *AttentionUserViewController::list(UserPageSegment index) {
    // The list belongs to the page and must not be deleted. Null stands for the portfolio, so
    // callers test the pointer and turn to m_portfolio.
    switch (index) {
    case UserPageSegment::Feeds:
        return &m_feeds;
    case UserPageSegment::Viewpoints:
        return &m_viewpoints;
    case UserPageSegment::Questions:
        return &m_questions;
    case UserPageSegment::Portfolio:
        break;
    }
    return nullptr;
}

const UserPagedList::Segment &AttentionUserViewController::segment(UserPageSegment index) const {
    // Only for the three list segments: the portfolio has no list to take a segment from. The cast
    // lets the const reader share list(), and nothing is changed through it.
    return const_cast<AttentionUserViewController *>(this)->list(index)->segment();
}

Button *AttentionUserViewController::rightActionBtn() const {
    // Null until viewDidLoad has made the bar; the two getters below behave the same.
    return m_bar ? m_bar->followButton() : nullptr;
}

Button *AttentionUserViewController::backButton() const {
    return m_bar ? m_bar->backButton() : nullptr;
}

QWidget *AttentionUserViewController::navBackView() const {
    return m_bar ? m_bar->backdrop() : nullptr;
}

void AttentionUserViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    m_intelegent = passValue();
    setPageSize(10);
    auto *table = new TableView(this);
    table->setDataSource(this);
    table->setDelegate(this);
    table->setSeparatorsVisible(false);
    // A feed's or a question's text is laid out as its row comes into view, not for the whole list at once.
    table->setEstimatedRowHeight(FeedRowLayout::HeadHeight + FeedRowLayout::FooterHeight);
    table->addHeaderWithCallback([this] { refreshAction(); });
    table->addFooterWithCallback([this] { loadMoreAction(); });
    setMyTableView(table);
    table->show();

    // Made after the table, so it lies above the rows that scroll beneath it.
    m_bar = new UserPageBar(this);
    // The opener's name for the user stands until the profile names them.
    showName(HandOverModel::field(m_intelegent, QStringLiteral("nickname")));
    connect(table, &ScrollView::didScroll, this, [this] { m_bar->fade(myTableView()->contentOffsetY()); });
    connect(m_bar->backButton(), &QAbstractButton::clicked, this, [this] {
        if (navigationController())
            navigationController()->popViewController(true);
    });
    connect(m_bar->followButton(), &QAbstractButton::clicked, this, [this] { attentionAction(); });
    m_bar->followButton()->setVisible(!isOwnPage());

    m_followView = new QWidget(this);
    m_followView->setAutoFillBackground(true);
    WhiteSurface::apply(m_followView);
    m_followButton = new Button(QStringLiteral("一键跟投"), m_followView);
    m_followButton->setFont(Fonts::system(16));
    m_followButton->setTitleColor(Qt::white);
    m_followButton->setBackgroundColor(QColor(0xef443d));
    m_followButton->setCornerRadius(4);
    connect(m_followButton, &QAbstractButton::clicked, this, [this] { btnFlollowAction(); });
    m_followView->hide();
    // Resize events that came before the follow bar existed were skipped, so the first layout is
    // done here.
    resizeEvent(nullptr);

    // Its follow button, fans, feeds, follow-buyers and, on the viewer's own page, the profile are the viewer's to
    // change.
    reloadOnChange(ChangeNotice::Feeds | ChangeNotice::Follows | ChangeNotice::Money | ChangeNotice::Profile |
                       ChangeNotice::Session,
                   [this] { reloadUser(); });
    setLoadRequests({CommunityApi::OtherUserInfoPath}, [this] { refreshAction(); });
    // Runs while m_segment still has its first value, so that segment's list is the one loaded;
    // the switch to the holdings comes after it.
    refreshAction();
    // A page opened on the holdings loads its first segment too, then shows the holdings.
    if (passDic().value(QStringLiteral("segSelectIndex")) == QLatin1String("holdShare")) {
        m_segment = UserPageSegment::Portfolio;
        m_portfolio.request();
        report(QStringLiteral("groupDetail"));
    }
    m_questions.request();
    // With the holdings loaded ahead, selectSegment finds their series there and does not ask
    // again.
    if (passDic().value(QStringLiteral("ori")) == QLatin1String("home"))
        m_portfolio.request();
}

void AttentionUserViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    // The page has its own bar at the top and may need the lower edge for the follow button, so
    // both shared bars go.
    if (tabBarController())
        tabBarController()->setBottomBarHidden(true);
    if (navigationController())
        navigationController()->setNavigationBarHidden(true);
}

void AttentionUserViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    // The navigation bar is shared with the other screens and must come back for them. The bottom
    // bar is not brought back here.
    if (navigationController())
        navigationController()->setNavigationBarHidden(false);
}

void AttentionUserViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    // Events can arrive before viewDidLoad has built the views; the follow bar is among the last
    // made, so once it exists the table and the top bar do too.
    if (!m_followView)
        return;
    const bool bar = m_followView->isVisible();
    // While the follow bar shows, the table ends above it, so the last row is not covered.
    myTableView()->setGeometry(0, 0, width(), height() - (bar ? FollowBarHeight : 0));
    m_followView->setGeometry(0, height() - FollowBarHeight, width(), FollowBarHeight);
    m_followButton->setGeometry(15, 6, width() - 30, FollowBarHeight - 12);
    m_bar->layout(width());
}

// Returns the task so that the caller can still add to its backs. attentionAction does so after
// the request was handed over, which counts on the reply being handled later and not within this
// call.
NetTask *AttentionUserViewController::send(const NetRequest &request, bool hud, const RowMapping &rows) {
    NetTask *task = constructNetTask(request);
    task->rowMapping = rows;
    if (hud && HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
    return task;
}

bool AttentionUserViewController::startOnce(const QString &path, const QString &key) {
    // A request counts as running under its path and key joined. The caller must put the same key
    // into the task's backs under "key": both reply handlers build the entry from there to remove
    // it, and with another key it would stay and block every later try.
    if (m_pending.contains(path + key))
        return false;
    m_pending.insert(path + key);
    return true;
}

void AttentionUserViewController::requestProfile() {
    send(CommunityApi::otherUserInfo(userId()), true);
}

void AttentionUserViewController::refreshAction() {
    requestProfile();
    // Only the segment on show is refreshed with the profile; the others keep what they have.
    if (UserPagedList *shown = list(segmentIndex()))
        shown->refresh();
    else
        m_portfolio.request();
}

void AttentionUserViewController::loadMoreAction() {
    // The portfolio has no next page, so reaching its end asks for it again.
    if (UserPagedList *shown = list(segmentIndex()))
        shown->loadMore();
    else
        m_portfolio.request();
}

void AttentionUserViewController::passValue(const QVariant &value) {
    // The new user is read back through passValue() as in viewDidLoad, not from the argument.
    // Before the view loads there is no bar to name and no table to reload.
    Q_UNUSED(value)
    // A page that never showed reads its user when its view loads.
    if (!isViewLoaded())
        return;
    m_intelegent = passValue();
    showName(HandOverModel::field(m_intelegent, QStringLiteral("nickname")));
    reloadUser();
}

// Everything of the page anew: another user, or the viewer's own change to what it shows.
void AttentionUserViewController::showName(const QString &name) {
    m_bar->setTitle(name);
    setAccessibleName(name);
}

void AttentionUserViewController::reloadUser() {
    // The hidden lists are emptied too: selectSegment loads a list only when it is empty, and
    // would otherwise show the rows of the user before. The casts bring three different list types
    // to one pointer type, which the braces need.
    for (UserPagedList *each : {static_cast<UserPagedList *>(&m_feeds), static_cast<UserPagedList *>(&m_viewpoints),
                                static_cast<UserPagedList *>(&m_questions)})
        each->clear();
    m_portfolio.holdings().clear();
    m_bar->followButton()->setVisible(!isOwnPage());
    // Takes the old rows away at once, without waiting for the replies that refreshAction asks
    // for.
    myTableView()->reloadData();
    refreshAction();
}

void AttentionUserViewController::selectSegment(UserPageSegment index) {
    // Set first, because the table's callbacks and everything below read the segment from here.
    m_segment = index;
    // A choice made on the ribbon arrives with the ribbon already there, so it is moved only when
    // the change came from elsewhere, such as the posts button.
    if (m_ribbonel && m_ribbonel->selectedSegmentIndex() != int(index))
        m_ribbonel->setSelectedSegmentIndex(int(index));
    if (index == UserPageSegment::Portfolio && !m_portfolio.holdings().hasSeries())
        m_portfolio.request();
    if (index == UserPageSegment::Questions) {
        // Opening the questions counts as seeing them: the badge drops to 0 here until the next
        // profile reply brings a new count.
        m_account.questionCnt = QStringLiteral("0");
        showBadges();
    }
    UserPagedList *shown = list(index);
    // A list with rows is shown as it is; only an empty one asks for its first page.
    if (shown && shown->isEmpty())
        shown->requestFirstPage();
    myTableView()->reloadData();
    // The bar resizes the table, which lays out its rows at once: the counts must be the new segment's by then.
    showFollowBar(index == UserPageSegment::Portfolio);
}

void AttentionUserViewController::showFollowBar(bool shown) {
    m_followView->setVisible(shown);
    resizeEvent(nullptr);
}

void AttentionUserViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    // Frees the entry startOnce made, so that a failed request can be tried again.
    m_pending.remove(task->ident + task->backs.value(QStringLiteral("key")).toString());
    // The page draws its own bar, which stays readable above the error view.
    if (networkErrorView() && networkErrorView()->isVisible())
        m_bar->setOpaque(true);
}

void AttentionUserViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QString &path = task->ident;
    // Done before the check on the user below: a dropped reply must free its entry as well, or the
    // same request could not be sent again.
    m_pending.remove(path + task->backs.value(QStringLiteral("key")).toString());
    // A list for a user the page no longer shows is dropped.
    if (task->backs.contains(QStringLiteral("tuserId")) &&
        task->backs.value(QStringLiteral("tuserId")).toString() != userId())
        return;
    if (path == CommunityApi::UserHoldFundPath) {
        takeHoldings(task);
    } else if (path == CommunityApi::FollowPath || path == CommunityApi::UnfollowPath ||
               path == CommunityApi::DeleteQuestionPath) {
        // The reply is not used for the new state: the profile and the list on show are fetched
        // again, which brings the new relation and counts.
        refreshAction();
    } else if (path == CommunityApi::OtherUserInfoPath) {
        takeProfile(task);
    } else if (path == CommunityApi::PraiseFeedPath || path == CommunityApi::DelPraiseFeedPath) {
        // The segment comes from the task and not from the page, because the viewer may have
        // changed segments since the press.
        const auto segment = UserPageSegment(task->backs.value(QStringLiteral("segment")).toInt());
        (segment == UserPageSegment::Feeds ? m_feeds : m_viewpoints).takePraise(task);
    } else if (path == CommunityApi::UserFeedsPath) {
        takeList(UserPageSegment::Feeds, task);
    } else if (path == CommunityApi::ViewpointsPath) {
        takeList(UserPageSegment::Viewpoints, task);
    } else if (path == CommunityApi::UserQuestionsPath) {
        takeList(UserPageSegment::Questions, task);
    } else {
        myTableView()->reloadData();
    }
}

void AttentionUserViewController::takeProfile(NetTask *task) {
    // The pairs name the model class for each nested object of the reply.
    m_account = Utils::objectWithDictionaryKind<OtherAccount>(
        ReplyModels::result(task->datas), {{QStringLiteral("lastOp"), QStringLiteral("LastOpModel")},
                                           {QStringLiteral("hs300"), QStringLiteral("HS300Model")},
                                           {QStringLiteral("profit_rise_rate"), QStringLiteral("ProfitRiseRate")}});
    if (m_account.person_sign.isEmpty())
        m_account.person_sign = DefaultSign;
    // Undoes the solid bar that processTaskError sets while the error view is up.
    m_bar->setOpaque(false);
    m_bar->show(m_account);
    myTableView()->reloadData();
    // Has to follow the reload, which replaces the profile row and with it the button that had the
    // focus.
    keepFollowFocus();
}

void AttentionUserViewController::keepFollowFocus() {
    if (!m_followFocused)
        return;
    // If the focus is on the row itself, it goes to the new row's follow button. If it is on a
    // child of the row, it stays there. Anywhere else, or nowhere, the flag is dropped, so a later
    // profile reply does not pull the focus back.
    QWidget *focus = QApplication::focusWidget();
    if (auto *row = qobject_cast<AttentionUserTableViewCell *>(focus))
        row->attenBtn()->setFocus(Qt::OtherFocusReason);
    else if (!focus || !qobject_cast<AttentionUserTableViewCell *>(focus->parentWidget()))
        m_followFocused = false;
}

void AttentionUserViewController::takeList(UserPageSegment index, NetTask *task) {
    // False means the list did not take the reply, so there is nothing to redraw.
    if (!list(index)->take(task))
        return;
    myTableView()->reloadData();
    // A late feed page must not take the bar from the portfolio on show.
    if (index == UserPageSegment::Feeds && segmentIndex() == UserPageSegment::Feeds)
        showFollowBar(false);
}

void AttentionUserViewController::takeHoldings(NetTask *task) {
    m_portfolio.take(task);
    myTableView()->reloadData();
    // selectSegment puts the follow bar up as soon as the portfolio is chosen; holdings without
    // funds take it away again here.
    showFollowBar(!m_portfolio.holdings().funds().isEmpty());
}

bool AttentionUserViewController::requireSignIn() {
    // Both the session and a user id are needed. Otherwise the invitation to join appears and the
    // caller stops; the action is not taken up again afterwards.
    if (mobileSession()->isLogin() && !User::shareInstance()->userId.isEmpty())
        return true;
    showJoinInduceView();
    return false;
}

void AttentionUserViewController::attentionAction() {
    if (!requireSignIn())
        return;
    // The direction comes from the last profile reply. Nothing is changed locally: the button
    // turns only when the follow reply has led to a fresh profile.
    const bool follow = !ReplyCodes::isFollowed(m_account.is_follow);
    const NetRequest request = CommunityApi::follow(userId(), follow);
    if (!startOnce(request.path, userId()))
        return;
    NetTask *task = send(request, true);
    // The same key as given to startOnce, so the reply can free the entry.
    task->backs.insert(QStringLiteral("key"), userId());
    OrvexStatistician::event(follow ? QStringLiteral("focusedOnIntelegent") : QStringLiteral("unFocusedOnIntelegent"),
                             {{QStringLiteral("from"), QStringLiteral("attentionUserView")},
                              {QStringLiteral("userID"), User::shareInstance()->userId}});
}

void AttentionUserViewController::btnFlollowAction() {
    // The gate may call back after a sign-in or other steps, when this page may be gone; the
    // guarded pointer is then null and nothing opens.
    QPointer<AttentionUserViewController> self(this);
    MoneyGate::pass(this,
                    [self] {
                        if (self)
                            self->toBuyProInput();
                    },
                    {MoneyGate::SignIn::InvitationPanel, MoneyGate::Open::Present});
}

void AttentionUserViewController::toBuyProInput() {
    FullScreenViewController *buy = createScreen(QStringLiteral("BuyProInputViewController"));
    if (!buy || !navigationController())
        return;
    // The stack is read before the push, so "step" is the position of the screen now on top,
    // counted from 0: with three screens on the stack it is "2".
    buy->setPassDic({{QStringLiteral("tuserId"), userId()},
                     {QStringLiteral("tusername"), HandOverModel::field(m_intelegent, QStringLiteral("nickname"))},
                     {QStringLiteral("step"), QString::number(navigationController()->viewControllers().size() - 1)}});
    navigationController()->pushViewController(buy, true);
    report(QStringLiteral("oneKeyToFellow"));
}

void AttentionUserViewController::report(const QString &event) {
    OrvexStatistician::event(
        event, {{QStringLiteral("userID"), User::shareInstance()->userId}, {QStringLiteral("atten_userID"), userId()}});
}

void AttentionUserViewController::openAsk() {
    FullScreenViewController *editor = createScreen(QStringLiteral("FundCriticleEditViewController"));
    if (!editor)
        return;
    editor->setBuilder(QStringLiteral("question"));
    editor->setPassDic({{QStringLiteral("auserId"), userId()}});
    QPointer<AttentionUserViewController> self(this);
    // Status 0 stands for a question that was sent; any other leaves the page as it was. The
    // guarded pointer covers a page that went before its editor.
    editor->setDismissProcess([self](int status) {
        if (!self || status != 0)
            return;
        self->showAlert(QStringLiteral("提问成功"));
        // An empty list asks for its first page as it is chosen; one with questions asks again for its page.
        if (!self->m_questions.isEmpty())
            self->m_questions.request();
        self->selectSegment(UserPageSegment::Questions);
        self->showFollowBar(false);
    });
    reloadsAfter(editor);
    presentViewController(new NavigationController(editor), true);
}

void AttentionUserViewController::openFans() {
    FullScreenViewController *fans = createScreen(QStringLiteral("FancersViewController"));
    if (!fans || !navigationController())
        return;
    fans->setNavTitle(QStringLiteral("TA的粉丝"));
    fans->setPassDic({{QStringLiteral("action"), QStringLiteral("hisFancers")}, {QStringLiteral("destId"), userId()}});
    navigationController()->pushViewController(fans, true);
}

void AttentionUserViewController::openFundLink(const QString &address) {
    FundLinkOpener::open(this, address);
}

// A feed row's picture reports to the segment on show: the rows are shared by both feed segments.
void AttentionUserViewController::pictureLoaded(const QString &fid, bool quoted, const QSize &size) {
    const UserPageSegment shown = segmentIndex();
    if (shown == UserPageSegment::Feeds || shown == UserPageSegment::Viewpoints)
        (shown == UserPageSegment::Feeds ? m_feeds : m_viewpoints).pictureLoaded(fid, quoted, size);
}

void AttentionUserViewController::headerAction(Button *btn) {
    using Action = AttentionUserTableViewCell::Action;
    const auto action = Action(btn->tag());
    // Posts come before the sign-in check, so anyone can look at them; fans, asking and following
    // need a signed-in viewer.
    if (action == Action::Posts) {
        selectSegment(UserPageSegment::Feeds);
        showFollowBar(false);
        return;
    }
    if (!requireSignIn())
        return;
    if (action == Action::Follow) {
        // Pressed, it has the focus, by a tap or a key: the focus stays on it as its words change.
        m_followFocused = btn->hasFocus();
        attentionAction();
    } else if (action == Action::Ask)
        openAsk();
    else if (action == Action::Fans)
        openFans();
}

void AttentionUserViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    // Section 0 is the profile row, whose buttons are told apart by tag. The rest go to the list
    // on show by row; with the portfolio on show they are ignored here.
    if (indexPath.section == 0) {
        headerAction(btn);
        return;
    }
    if (UserPagedList *shown = list(segmentIndex()))
        shown->didClickInView(btn, indexPath.row);
}

int AttentionUserViewController::numberOfSections(TableView *) {
    // Section 0 is the profile in each case. A list adds one section for its rows, the portfolio
    // as many as it has parts.
    return segmentIndex() == UserPageSegment::Portfolio ? 1 + UserPortfolioSegment::SectionCount : 2;
}

int AttentionUserViewController::numberOfRowsInSection(TableView *, int section) {
    if (section == 0)
        return 1;
    if (UserPagedList *shown = list(segmentIndex()))
        return section == 1 ? shown->count() : 0;
    return m_portfolio.numberOfRowsInSection(section);
}

TableViewCell *AttentionUserViewController::profileCell(TableView *tableView, const IndexPath &indexPath) {
    auto *cell = new AttentionUserTableViewCell;
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    // Sized before it is filled, because fill lays the row out by its width at that moment.
    cell->resize(int(tableView->width()), int(heightForRow(tableView, indexPath)));
    cell->fill(m_account, showsOwnProfile());
    // The address is read when the avatar is tapped, so it is that of the latest profile.
    connect(cell, &AttentionUserTableViewCell::avatarTapped, this,
            [this] { SJAvatarBrowser::instance()->showWebImage(m_account.headimgurl); });
    return cell;
}

TableViewCell *AttentionUserViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return profileCell(tableView, indexPath);
    if (UserPagedList *shown = list(segmentIndex()))
        return shown->cellForRow(tableView, indexPath);
    return m_portfolio.cellForRow(tableView, indexPath);
}

qreal AttentionUserViewController::heightForRow(TableView *tableView, const IndexPath &indexPath) {
    // Must follow the same test as the flag given to fill in profileCell, since the cell paints
    // and places its parts for 160 or 190.
    if (indexPath.section == 0)
        return showsOwnProfile() ? AttentionUserTableViewCell::OwnHeight : AttentionUserTableViewCell::OtherHeight;
    if (UserPagedList *shown = list(segmentIndex()))
        return shown->heightForRow(tableView, indexPath.row);
    return m_portfolio.heightForRow(indexPath);
}

qreal AttentionUserViewController::heightForHeader(TableView *, int section) {
    // Room for the ribbon that viewForHeader returns for this section; the two must go together.
    if (section == 1)
        return 45;
    const qreal height = segmentIndex() == UserPageSegment::Portfolio ? m_portfolio.heightForHeader(section) : 0;
    return height > 0 ? height : Tiny;
}

QWidget *AttentionUserViewController::viewForHeader(TableView *, int section) {
    if (section == 1)
        return segmentsView();
    return segmentIndex() == UserPageSegment::Portfolio ? m_portfolio.viewForHeader(section) : nullptr;
}

Ribbonel *AttentionUserViewController::segmentsView() {
    // Made once and kept, so the ribbon and its selection outlive each reload; later calls only
    // renew the badges.
    if (!m_ribbonel) {
        if (!isOwnPage())
            m_account.questionCnt = QStringLiteral("0");
        m_ribbonel = new Ribbonel({QString(), QString(), m_account.questionCnt, QString()}, SegmentTitles, this);
        m_ribbonel->setTextColor(QColor(0x666666));
        m_ribbonel->setFont(Fonts::system(14));
        m_ribbonel->setSelectedTextColor(QColor(0x53a3ed));
        m_ribbonel->setSelectionIndicatorColor(QColor(0x53a3ed));
        m_ribbonel->setSelectionIndicatorLocation(1);
        m_ribbonel->setSelectionStyle(0);
        m_ribbonel->setShowVerticalDivider(true);
        m_ribbonel->setStyleSheet(QStringLiteral("background: white; border-bottom: 0.5px solid #dedede;"));
        // Set before the signal is connected, so the first selection does not run selectSegment.
        m_ribbonel->setSelectedSegmentIndex(int(m_segment));
        connect(m_ribbonel, &Ribbonel::valueChanged, this,
                [this](int index) { selectSegment(UserPageSegment(index)); });
    }
    showBadges();
    return m_ribbonel;
}

void AttentionUserViewController::showBadges() {
    // The table may not have asked for the ribbon yet when a segment is chosen; segmentsView then
    // sets the badges as it makes it.
    if (!m_ribbonel)
        return;
    // Only the third place, the questions, can carry a count, and only on the viewer's own page.
    m_ribbonel->setSectionBadges(isOwnPage() ? QStringList{QString(), QString(), m_account.questionCnt, QString()}
                                             : QStringList{QString(), QString(), QString(), QString()});
    m_ribbonel->setNeedsDisplay();
}

qreal AttentionUserViewController::heightForFooter(TableView *, int section) {
    if (section == 0)
        return 20;
    if (section != 1)
        return Tiny;
    const UserPagedList *shown = list(segmentIndex());
    // Each kind of segment has its own test for having nothing: a list without rows, or holdings
    // without a portfolio.
    const bool empty = shown ? shown->isEmpty() : !m_portfolio.holdings().hasPortfolio();
    return empty ? 40 : Tiny;
}

QWidget *AttentionUserViewController::viewForFooter(TableView *tableView, int section) {
    // The height doubles as the test for an empty segment, so the text and the room for it cannot
    // disagree.
    if (section != 1 || heightForFooter(tableView, section) < 40)
        return nullptr;
    return emptyFooter();
}

QWidget *AttentionUserViewController::emptyFooter() {
    if (!m_emptyFooter) {
        m_emptyFooter = makeSectionView<QWidget>(this);
        m_emptyFooter->resize(375, 40);
        m_emptyFooterLabel = new Label(m_emptyFooter);
        m_emptyFooterLabel->setGeometry(0, 10, 375, 40);
        m_emptyFooterLabel->setAlignment(Qt::AlignCenter);
        m_emptyFooterLabel->setFont(Fonts::system(16));
        m_emptyFooterLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    }
    // One footer serves all segments, so its words are set on each call.
    const UserPagedList *shown = list(segmentIndex());
    m_emptyFooterLabel->setText(shown ? shown->emptyText() : QStringLiteral("未做任何交易"));
    return m_emptyFooter;
}

void AttentionUserViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // The profile row opens nothing as a whole; its buttons act for it. The other rows lead to
    // further screens, which need a navigation controller.
    if (indexPath.section == 0 || !navigationController())
        return;
    if (UserPagedList *shown = list(segmentIndex()))
        shown->didSelectRow(indexPath.row);
    else
        m_portfolio.didSelectRow(indexPath);
}
