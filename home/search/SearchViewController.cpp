/*
 * Runs the search screen: it asks for the hot tags as it loads, turns a search reply into three
 * lists and shows them as three table sections. Replies arrive in processTask, which tells tags
 * and hits apart by the request's path and knows a follow or watch change by the task's once flag.
 * The row methods compute everything from the lists and the fold flags, so a change to either
 * shows only after reloadData. A follow or watch change never edits the lists: its success sends
 * the search again, and the new hits carry the new state.
 */
#include "home/search/SearchViewController.h"

#include "core/api/CommunityApi.h"
#include "core/api/HomeApi.h"
#include "core/api/OptionalApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/screens/NetworkErrorView.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/widgets/CellKit.h"
#include "funds/detail/FundScreens.h"
#include "home/search/SearchBar.h"
#include "home/search/SearchHistoryPanel.h"
#include "home/search/SearchHistoryStore.h"
#include "home/search/SearchHistoryViewController.h"
#include "home/search/SearchHitCells.h"
#include "home/search/SearchNoDataView.h"
#include "home/search/SearchTableViewCell1_x.h"
#include "home/search/SearchTableViewCell3_x.h"
#include "home/search/SearchTableViewFooterCell.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ViewOwner.h"

#include <QJsonArray>
#include <QLabel>

namespace {
// The hits a section shows while folded; with this many or fewer it gets no more row.
constexpr int Folded = 5;
// A button with this tag acts on the hit of its row; it differs from the MoreTag values, so one
// switch tells the two kinds apart.
constexpr int ActionTag = 0;
// Keys of what a change task carries for its success, written by sendChange and read back in
// processTask.
const QString ToastKey = QStringLiteral("toast");
const QString EventKey = QStringLiteral("event");
} // namespace

SearchViewController::SearchViewController() = default;

void SearchViewController::viewDidLoad() {
    SearchScreen::viewDidLoad();
    loadSearch(QStringLiteral("搜索基金名称/代码/达人"), 5, 10, new SearchHistoryViewController);
    tableView()->setAutoFillBackground(true);
    setResultsBackground(Utils::getHexColor(QStringLiteral("f5f5f5")));

    // Its hits say which the viewer watches and follows.
    reloadOnChange(ChangeNotice::WatchList | ChangeNotice::Follows | ChangeNotice::Session, [this] {
        // Without a text there is no search to repeat.
        if (!gloabSearchText().isEmpty())
            sendSearch(gloabSearchText());
    });
    requestTags();

    // As a child of the table it lies over the rows, but no layout sizes it: resizeEvent and
    // showSearchReply set its geometry by hand.
    m_searchNoDataView = new SearchNoDataView(tableView());
    m_searchNoDataView->hide();
}

// The answer is known again by SearchTagsPath in processTask, a failure in processTaskError, whose
// retry comes back here.
void SearchViewController::requestTags() {
    DataCenter::datacenter()->requestServer(constructNetTask(HomeApi::searchTags()));
}

// Changes the Window colour alone, which the table paints because viewDidLoad turned on its
// autoFillBackground.
void SearchViewController::setResultsBackground(const QColor &color) {
    QPalette palette = tableView()->palette();
    palette.setColor(QPalette::Window, color);
    tableView()->setPalette(palette);
}

void SearchViewController::resizeEvent(QResizeEvent *event) {
    SearchScreen::resizeEvent(event);
    // The view exists only from viewDidLoad on, and a resize can come before that.
    if (m_searchNoDataView)
        m_searchNoDataView->setGeometry(tableView()->rect());
}

NetRequest SearchViewController::searchRequest(const QString &text) const {
    return HomeApi::search(text);
}

int SearchViewController::searchBarWidth() const {
    return CellKit::ScreenWidth - 75;
}

void SearchViewController::clearResults() {
    m_fundInfoArray.clear();
    m_combInfoArray.clear();
}

void SearchViewController::rightAction() {
    searchBar()->clearFocus();
    NavigationController *nav = navigationController();
    // A stack of one has no screen beneath to go back to, so the screen is then dismissed, as it
    // is without a navigation controller.
    if (nav && nav->viewControllers().size() > 1)
        nav->popViewController(true);
    else
        dismissViewController(false);
}

void SearchViewController::processTask(NetTask *task) {
    SearchScreen::processTask(task);
    const QJsonValue result = ReplyModels::result(task->datas);
    if (task->ident == HomeApi::SearchTagsPath) {
        // Rebuilt from empty, so that tags asked for again do not pile up.
        m_tagArray.clear();
        for (const QJsonValue &tag : result.toArray())
            m_tagArray << Utils::getNotNilString(tag.toVariant());
        historyPanel()->controller()->setTagArray(m_tagArray);
        historyPanel()->reloadData();
        return;
    }
    if (task->ident == HomeApi::SearchPath) {
        // Only the answer to the text now in the bar is shown; a slower answer to an earlier text is dropped.
        if (answersCurrentText(task))
            showSearchReply(result);
        return;
    }
    // Frees the lock taken by sendChange before anything else, so the buttons work again while the
    // repeated search is under way.
    if (task->once) {
        m_changing = false;
        showAlert(task->backs.value(ToastKey).toString());
        // The hits held still show the state before the change; only a new reply brings the new
        // isAdd and is_follow.
        if (!gloabSearchText().isEmpty())
            sendSearch(gloabSearchText());
        const QString event = task->backs.value(EventKey).toString();
        // A follow change carries an empty name here, since changeHit reports its event when it
        // sends it.
        if (!event.isEmpty())
            reportEvent(event);
    }
}

void SearchViewController::processTaskError(NetTask *task) {
    SearchScreen::processTaskError(task);
    // Tags shown stay; without any, their place says why and offers to ask again.
    if (task->ident == HomeApi::SearchTagsPath && m_tagArray.isEmpty()) {
        historyPanel()->controller()->setTagFailure(NetworkErrorView::messageFor(*task), [this] {
            HUD()->show(true);
            requestTags();
        });
        historyPanel()->reloadData();
    }
    // A failed change must free the lock too, or changeHit would send nothing more.
    if (task->once)
        m_changing = false;
}

// Replaces all three lists before the table is reloaded, since the row counts and the cells read
// them directly; a reload in between would mix old hits with new.
void SearchViewController::showSearchReply(const QJsonValue &result) {
    // Takes back what an earlier reply without hits left behind, its view and its dark background.
    m_searchNoDataView->hide();
    setResultsBackground(Utils::getHexColor(QStringLiteral("f5f5f5")));
    const QJsonObject lists = result.toObject();
    m_userInfoInfoArray = ReplyModels::listOf<SearchUserInfo>(lists.value(QLatin1StringView("data_user")));
    m_combInfoArray = ReplyModels::listOf<SearchCombInfo>(lists.value(QLatin1StringView("data_programme")));
    m_fundInfoArray.clear();
    for (const QJsonValue &item : lists.value(QLatin1StringView("data_fund")).toArray()) {
        // The fund's plain fields are filled from the object, its labels added one by one from the
        // nested array. A label that is missing or no array adds none, as toArray then gives an
        // empty array.
        SearchFundInfo fund = Utils::objectWithDictionary<SearchFundInfo>(QVariant(item));
        for (const QJsonValue &label : item.toObject().value(QLatin1StringView("label")).toArray())
            fund.label << Utils::getNotNilString(label.toVariant());
        m_fundInfoArray << fund;
    }
    if (m_userInfoInfoArray.isEmpty() && m_fundInfoArray.isEmpty() && m_combInfoArray.isEmpty()) {
        m_searchNoDataView->setGeometry(tableView()->rect());
        m_searchNoDataView->show();
        // Children the table gained after this view was made would otherwise lie above it.
        m_searchNoDataView->raise();
        // An alpha of 178 out of 255 is black at about 70 percent.
        setResultsBackground(QColor(0, 0, 0, 178));
        sayHits(SearchNoDataView::Message);
    } else {
        // 2 users, 7 funds and no programme give "找到2位用户、7只基金、0个组合".
        sayHits(QStringLiteral("找到%1位用户、%2只基金、%3个组合")
                    .arg(m_userInfoInfoArray.size())
                    .arg(m_fundInfoArray.size())
                    .arg(m_combInfoArray.size()));
    }
    tableView()->reloadData();
}

// A section other than the first two counts as the programmes, here as in expanded; with three
// sections that is number 2 alone.
int SearchViewController::hitCount(int section) const {
    switch (section) {
    case UserSection:
        return int(m_userInfoInfoArray.size());
    case FundSection:
        return int(m_fundInfoArray.size());
    default:
        return int(m_combInfoArray.size());
    }
}

// The flags are flipped only by the more buttons and no reply resets them, so a section once
// unfolded stays so for the next text.
bool SearchViewController::expanded(int section) const {
    switch (section) {
    case UserSection:
        return m_isLoadeMoreUserBtnSelected;
    case FundSection:
        return m_isLoadeMoreFundBtnSelected;
    default:
        return m_isLoadeMoreCombBtnSelected;
    }
}

int SearchViewController::numberOfSections(TableView *) {
    return 3;
}

// Row 0 is the heading, the hits start at row 1, and a folded section ends with its more row. A
// section without hits has no rows, so its heading goes too.
int SearchViewController::numberOfRowsInSection(TableView *, int section) {
    const int n = hitCount(section);
    if (n == 0)
        return 0;
    // 3 hits give 4 rows. 8 hits give 7 while folded, the heading, five hits and the more row, and
    // 9 once unfolded.
    return n <= Folded || expanded(section) ? n + 1 : Folded + 2;
}

qreal SearchViewController::heightForHeader(TableView *, int section) {
    return section == UserSection ? 0.1 : 10;
}

qreal SearchViewController::heightForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.row == 0)
        return SearchHitCells::HeadingHeight;
    // With 8 hits in a folded section this is row 6; unfolded, row 6 is the sixth hit and takes
    // the full height.
    const bool moreRow = !expanded(indexPath.section) && hitCount(indexPath.section) > Folded &&
                         indexPath.row == numberOfRowsInSection(tableView, indexPath.section) - 1;
    if (moreRow)
        return indexPath.section == UserSection ? 30 : 35;
    return SearchHitCells::HitHeight;
}

TableViewCell *SearchViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    const int section = indexPath.section;
    if (indexPath.row == 0) {
        return SearchHitCells::heading(tableView, section == UserSection   ? QStringLiteral("相关用户")
                                                  : section == CombSection ? QStringLiteral("相关组合")
                                                                           : QString());
    }
    // The more row is recognised by its height alone, 30 or 35. HitHeight must therefore stay
    // above 35, or a more row would fall through to the code for hits.
    if (heightForRow(tableView, indexPath) < SearchHitCells::HitHeight) {
        auto *more = static_cast<SearchTableViewFooterCell *>(
            tableView->dequeueReusableCell(QStringLiteral("SearchTableViewFooterCell")));
        if (!more)
            more = new SearchTableViewFooterCell;
        // A reused cell may come from another section, so its tag and words are set anew each
        // time.
        more->moreBtn->setTag(section == UserSection   ? MoreUserTag
                              : section == FundSection ? MoreFundTag
                                                       : MoreCombTag);
        more->moreLB->setText(section == UserSection   ? QStringLiteral("更多相关用户")
                              : section == CombSection ? QStringLiteral("更多相关组合")
                                                       : QStringLiteral("更多相关基金"));
        more->setDelegate(this);
        // The click comes back to didClickInView with this path, so a reused cell needs that of
        // its present row.
        more->setIndexPath(indexPath);
        return more;
    }
    // The heading takes row 0, so row 1 is hit 0.
    const int hit = indexPath.row - 1;
    if (section == FundSection)
        return SearchHitCells::fundHit(tableView, m_fundInfoArray.at(hit), this, indexPath, true);
    if (section == CombSection) {
        auto *cell = static_cast<SearchTableViewCell1_x *>(
            tableView->dequeueReusableCell(QStringLiteral("SearchTableViewCell1_x")));
        if (!cell)
            cell = new SearchTableViewCell1_x;
        const SearchCombInfo &comb = m_combInfoArray.at(hit);
        cell->titleLB->setText(comb.name);
        cell->descriptionLB->setText(comb.descriptions);
        // Selected means already watched; changeHit reads the same isAdd to choose between adding
        // and removing.
        cell->addBtn->setSelected(ReplyCodes::isSet(comb.isAdd));
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        return cell;
    }
    auto *cell =
        static_cast<SearchTableViewCell3_x *>(tableView->dequeueReusableCell(QStringLiteral("SearchTableViewCell3_x")));
    if (!cell)
        cell = new SearchTableViewCell3_x;
    const SearchUserInfo &user = m_userInfoInfoArray.at(hit);
    cell->userNameLB->setText(user.nickname);
    cell->potraitImageView->setImageWithURL(QUrl(user.headimgurl), Image::named(QStringLiteral("缺省图片")));
    // toInt gives 0 for a text that is no number, so such a user shows as not followed.
    const QString image = SearchTableViewCell3_x::matchRightTitleInt(user.is_follow.toInt());
    // A state without a picture sets an empty one, so that a reused cell does not go on showing
    // the last user's.
    cell->addBtn->setBackgroundImage(image.isEmpty() ? QPixmap() : Image::named(image, QSize(64, 27)), Button::Normal);
    // The picture's words, without its sign.
    cell->addBtn->setAccessibleName(QString(image).remove(u'+'));
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    return cell;
}

void SearchViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    searchBar()->clearFocus();
    // The heading only takes the focus from the bar: it opens nothing and saves no text to the
    // history.
    if (indexPath.row < 1)
        return;
    openHit(indexPath);
    SearchHistoryStore::save(gloabSearchText());
}

// Users and programmes get a screen made by name and handed the hit's values before it is pushed.
// A fund goes through FundPageOpener instead and leaves `screen` null.
void SearchViewController::openHit(const IndexPath &indexPath) {
    const int hit = indexPath.row - 1;
    // QList::at needs an index within the list, so a row past its end stops here.
    if (hit >= hitCount(indexPath.section))
        return;
    FullScreenViewController *screen = nullptr;
    if (indexPath.section == UserSection) {
        const SearchUserInfo &user = m_userInfoInfoArray.at(hit);
        screen = createScreen(QStringLiteral("AttentionUserViewController"));
        if (screen)
            screen->setPassValue(
                HandOverModel::make(QStringLiteral("FundIntelegent"), {{QStringLiteral("user_id"), user.user_id},
                                                                       {QStringLiteral("nickname"), user.nickname},
                                                                       {QStringLiteral("headimgurl"), user.headimgurl},
                                                                       {QStringLiteral("is_follow"), user.is_follow}}));
    } else if (indexPath.section == FundSection) {
        const SearchFundInfo &fund = m_fundInfoArray.at(hit);
        FundPageOpener::open(navigationController(), fund.code, fund.fund_name, fund.fund_money_type);
    } else {
        const SearchCombInfo &comb = m_combInfoArray.at(hit);
        screen = createScreen(QStringLiteral("DepositionPlanViewController"));
        if (screen)
            screen->setPassDic(
                {{QStringLiteral("programmeId"), comb.programme_id}, {QStringLiteral("programmeName"), comb.name}});
    }
    // A screen that cannot be pushed has no owner yet and is deleted here; for a fund this deletes
    // null, which does nothing.
    if (screen && navigationController())
        navigationController()->pushViewController(screen, true);
    else
        delete screen;
}

// A more button flips its section's flag and redraws from the lists already held, without a new
// request. The button of a hit returns before the reload, as its look changes only with the search
// repeated after the reply.
void SearchViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    switch (btn->tag()) {
    case MoreUserTag:
        m_isLoadeMoreUserBtnSelected = !m_isLoadeMoreUserBtnSelected;
        break;
    case MoreFundTag:
        m_isLoadeMoreFundBtnSelected = !m_isLoadeMoreFundBtnSelected;
        break;
    case MoreCombTag:
        m_isLoadeMoreCombBtnSelected = !m_isLoadeMoreCombBtnSelected;
        break;
    case ActionTag:
        changeHit(indexPath);
        return;
    default:
        return;
    }
    tableView()->reloadData();
}

// Turns round the follow or watch state the last reply gave for the hit. A viewer who is not
// logged in is asked to join instead, and during a pending change the tap sends nothing. In all
// three cases the text still goes to the history.
void SearchViewController::changeHit(const IndexPath &indexPath) {
    const int hit = indexPath.row - 1;
    // The heading gives hit -1 and is refused along with rows past the end.
    if (hit < 0 || hit >= hitCount(indexPath.section))
        return;
    if (!MobileSession::shareInstance()->isLogin()) {
        searchBar()->clearFocus();
        showJoinInduceView();
    } else if (!m_changing) {
        if (indexPath.section == FundSection) {
            const SearchFundInfo &fund = m_fundInfoArray.at(hit);
            sendWatch(fund.code, OptionalApi::Item::Fund, ReplyCodes::isSet(fund.isAdd));
        } else if (indexPath.section == CombSection) {
            const SearchCombInfo &comb = m_combInfoArray.at(hit);
            sendWatch(comb.programme_id, OptionalApi::Item::Programme, ReplyCodes::isSet(comb.isAdd));
        } else {
            const SearchUserInfo &user = m_userInfoInfoArray.at(hit);
            // The state wanted is the opposite of the present one; request, toast and event all
            // follow this one flag, so they cannot disagree.
            const bool follow = !ReplyCodes::isFollowed(user.is_follow);
            sendChange(CommunityApi::follow(user.user_id, follow),
                       follow ? QStringLiteral("关注成功") : QStringLiteral("取消关注成功"));
            reportEvent(follow ? QStringLiteral("focusedOnIntelegent") : QStringLiteral("unFocusedOnIntelegent"));
        }
    }
    SearchHistoryStore::save(SearchHistoryStore::actionText(gloabSearchText()));
}

// Picks request, toast and event together, so that what is said on success matches what was asked.
void SearchViewController::sendWatch(const QString &code, OptionalApi::Item item, bool watched) {
    if (watched)
        sendChange(OptionalApi::remove(code, item), QStringLiteral("删除自选成功"), QStringLiteral("unFocusedOnFund"));
    else
        sendChange(OptionalApi::add(code, item), QStringLiteral("添加自选成功"), QStringLiteral("focusedOnFund"));
}

// The lock set here is freed in processTask and processTaskError only for a task marked once, so
// `request` must yield such a task; otherwise later taps on the hits' buttons would send nothing.
void SearchViewController::sendChange(const NetRequest &request, const QString &toast, const QString &event) {
    // One change at a time: taps wait for its reply.
    m_changing = true;
    HUD()->show(true);
    NetTask *task = constructNetTask(request);
    // What its success says and reports goes with the change.
    task->backs = {{ToastKey, toast}, {EventKey, event}};
    // Sent last, once the task holds what processTask will read from it.
    DataCenter::datacenter()->requestServer(task);
}

void SearchViewController::reportEvent(const QString &name) const {
    // Names this screen as the origin, next to the user's id at the time of the report.
    OrvexStatistician::event(name, {{QStringLiteral("from"), QStringLiteral("searchView")},
                                    {QStringLiteral("userID"), User::shareInstance()->userId}});
}
