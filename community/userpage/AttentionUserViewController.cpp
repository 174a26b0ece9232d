#include "community/userpage/AttentionUserViewController.h"

#include "community/FundLinkText.h"
#include "community/feeds/FeedTextLabel.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/models/AttQuestionModel.h"
#include "community/models/FeedItemReader.h"
#include "community/userpage/AttentionHolderTableViewCell0.h"
#include "community/userpage/AttentionHolderTableViewCell_x.h"
#include "community/userpage/AttentionUserTableViewCell.h"
#include "community/userpage/AttentionUserTableViewCell1_1.h"
#include "community/userpage/AttentionUserTableViewCell1_2.h"
#include "community/userpage/QuestionsTableViewCell.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/MoneyGate.h"
#include "core/screens/SectionView.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/MoreFundHeadView.h"
#include "core/widgets/Ribbonel.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "funds/detail/FundScreens.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/TabBarController.h"

#include <QGraphicsOpacityEffect>
#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>

#include <limits>

const QString AttentionUserViewController::ProfilePath = QStringLiteral("account/OtherUserInfo");
const QString AttentionUserViewController::FollowPath = QStringLiteral("relate/follow");
const QString AttentionUserViewController::UnfollowPath = QStringLiteral("relate/unfollow");
const QString AttentionUserViewController::HoldingsPath = QStringLiteral("/account/GetUserHoldFund");
const QString AttentionUserViewController::FeedsPath = QStringLiteral("feed/getFeedByUserId");
const QString AttentionUserViewController::ViewpointsPath = QStringLiteral("feed/getviewpoint");
const QString AttentionUserViewController::QuestionsPath = QStringLiteral("userqa/getlist");
const QString AttentionUserViewController::DeleteQuestionPath = QStringLiteral("userqa/del");
const QStringList AttentionUserViewController::SegmentTitles = {QStringLiteral("动态"), QStringLiteral("观点"),
                                                                QStringLiteral("问答"), QStringLiteral("组合")};

namespace {

constexpr float Tiny = std::numeric_limits<float>::min();
constexpr int NavHeight = 64;
const QString PraisePath = QStringLiteral("feed/praisefeed");
const QString DelPraisePath = QStringLiteral("feed/delpraise");
const QString DefaultSign = QStringLiteral("投资的第一原则：不要赔钱！");

DynameicModel readUserFeed(const QJsonValue &value) {
    // The user page folds line breaks only; nothing is trimmed.
    DynameicModel item = FeedItemReader::read(value);
    if (!item.content.isNull())
        item.content = Utils::removeReturnChar(item.content);
    if (item.hasOld()) {
        DynameicModel old = item.quoted();
        if (!old.content.isNull())
            old.content = Utils::removeReturnChar(old.content);
        item.old = QVariant::fromValue(old);
    }
    return item;
}

} // namespace

QString AttentionUserViewController::userId() const {
    return HandOverModel::field(m_intelegent, QStringLiteral("user_id"));
}

bool AttentionUserViewController::isOwnPage() const {
    const QString viewer = User::shareInstance()->userId;
    return !viewer.isEmpty() && userId() == viewer;
}

int AttentionUserViewController::segmentIndex() const {
    return m_ribbonel ? m_ribbonel->selectedSegmentIndex() : 0;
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
    connect(table, &ScrollView::didScroll, this, [this] { fadeNavigationBar(myTableView()->contentOffsetY()); });

    m_navBackView = new QWidget(this);
    m_navBackView->setAutoFillBackground(true);
    m_navBackView->setStyleSheet(QStringLiteral("background: #2b3a4e;"));
    auto *effect = new QGraphicsOpacityEffect(m_navBackView);
    effect->setOpacity(0);
    m_navBackView->setGraphicsEffect(effect);
    // The title belongs to the bar's backdrop: it shows once the profile has scrolled away.
    m_titleLB = new Label(m_navBackView);
    m_titleLB->setFont(Fonts::system(17));
    m_titleLB->setStyleSheet(QStringLiteral("color: white;"));
    m_titleLB->setAlignment(Qt::AlignCenter);
    m_titleLB->setTextFormat(Qt::PlainText);
    m_backButton = new Button(this);
    m_backButton->setImage(Image::named(QStringLiteral("back_icon_1"), QSize(12, 20)));
    connect(m_backButton, &QAbstractButton::clicked, this, [this] {
        if (navigationController())
            navigationController()->popViewController(true);
    });
    m_rightActionBtn = new Button(this);
    connect(m_rightActionBtn, &QAbstractButton::clicked, this, [this] { attentionAction(); });
    m_rightActionBtn->setVisible(!isOwnPage());

    m_followView = new QWidget(this);
    m_followView->setAutoFillBackground(true);
    m_followView->setStyleSheet(QStringLiteral("background: white;"));
    m_followButton = new Button(QStringLiteral("一键跟投"), m_followView);
    m_followButton->setFont(Fonts::system(16));
    m_followButton->setTitleColor(Qt::white);
    m_followButton->setBackgroundColor(QColor(0xef443d));
    m_followButton->setCornerRadius(4);
    connect(m_followButton, &QAbstractButton::clicked, this, [this] { btnFlollowAction(); });
    m_followView->hide();
    resizeEvent(nullptr);

    // Its follow button, fans, feeds, follow-buyers and, on the viewer's own page, the profile are the viewer's to
    // change.
    reloadOnChange(ChangeNotice::Feeds | ChangeNotice::Follows | ChangeNotice::Money | ChangeNotice::Profile |
                       ChangeNotice::Session,
                   [this] { reloadUser(); });
    setLoadRequests({ProfilePath}, [this] { refreshAction(); });
    refreshAction();
    if (passDic().value(QStringLiteral("segSelectIndex")) == QLatin1String("holdShare")) {
        requestHoldings();
        report(QStringLiteral("groupDetail"));
    }
    requestList(2);
    if (passDic().value(QStringLiteral("ori")) == QLatin1String("home"))
        requestHoldings();
}

void AttentionUserViewController::fadeNavigationBar(qreal offset) {
    auto *effect = static_cast<QGraphicsOpacityEffect *>(m_navBackView->graphicsEffect());
    const qreal target = offset > 130 ? 1 : 0;
    if (m_navFadeTarget == target)
        return;
    m_navFadeTarget = target;
    const qreal from = effect->opacity();
    QPointer<QGraphicsOpacityEffect> guard(effect);
    Animation::run(this, 300, [guard, from, target](qreal progress) {
        if (guard)
            guard->setOpacity(from + (target - from) * progress);
    });
}

void AttentionUserViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (tabBarController())
        tabBarController()->setBottomBarHidden(true);
    if (navigationController())
        navigationController()->setNavigationBarHidden(true);
}

void AttentionUserViewController::viewWillDisappear(bool animated) {
    PagedTableViewController::viewWillDisappear(animated);
    if (navigationController())
        navigationController()->setNavigationBarHidden(false);
}

void AttentionUserViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    if (!m_followView)
        return;
    const bool bar = m_followView->isVisible();
    myTableView()->setGeometry(0, 0, width(), height() - (bar ? FollowBarHeight : 0));
    m_navBackView->setGeometry(0, 0, width(), NavHeight);
    m_titleLB->setGeometry(60, 20, width() - 120, 44);
    m_backButton->setGeometry(0, 20, 50, 44);
    m_rightActionBtn->setGeometry(width() - 90, 28, 80, 28);
    m_followView->setGeometry(0, height() - FollowBarHeight, width(), FollowBarHeight);
    m_followButton->setGeometry(15, 6, width() - 30, FollowBarHeight - 12);
    for (QWidget *top : {static_cast<QWidget *>(m_navBackView), static_cast<QWidget *>(m_backButton),
                         static_cast<QWidget *>(m_rightActionBtn)})
        top->raise();
}

QVariantMap AttentionUserViewController::viewerParams(QVariantMap params) {
    const User *user = User::shareInstance();
    params.insert(QStringLiteral("userId"), Utils::getNotNilString(user->userId));
    params.insert(QStringLiteral("userAuthStr"), Utils::getNotNilString(user->userAuthStr));
    return params;
}

NetTask *AttentionUserViewController::send(const QString &path, QVariantMap params, bool post, bool hud) {
    NetTask *task = constructNetTask(post ? QStringLiteral("POST") : QString(), path, QString(), params, QString(),
                                     QStringLiteral("vc"), QString());
    if (hud && HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
    return task;
}

void AttentionUserViewController::requestProfile() {
    send(ProfilePath,
         viewerParams({{QStringLiteral("loginId"), Utils::getNotNilString(User::shareInstance()->userId)},
                       {QStringLiteral("destId"), userId()}}),
         false, true);
}

void AttentionUserViewController::requestList(int index) {
    static const QStringList paths{FeedsPath, ViewpointsPath, QuestionsPath};
    const QVariantMap page{{QStringLiteral("page"), QString::number(m_segments[index].page)},
                           {QStringLiteral("pageSize"), QString::number(pageSize())}};
    QVariantMap params;
    if (index == 2) {
        // The questions put to the page's user, read as the viewer; no authorisation is sent.
        params = page;
        params.insert(QStringLiteral("userId"), userId());
        params.insert(QStringLiteral("curUserId"), Utils::getNotNilString(User::shareInstance()->userId));
    } else {
        params = viewerParams(page);
        params.insert(QStringLiteral("tuserId"), userId());
        // The viewpoints name the page's user twice; only the auth string is the viewer's.
        if (index == 1)
            params.insert(QStringLiteral("userId"), userId());
    }
    NetTask *task = send(paths.at(index), params, false, index == 0);
    task->backs.insert(QStringLiteral("tuserId"), userId());
}

void AttentionUserViewController::requestHoldings() {
    const User *viewer = User::shareInstance();
    NetTask *task = send(HoldingsPath,
                         {{QStringLiteral("userId"), userId()},
                          {QStringLiteral("myUserId"), Utils::getNotNilString(viewer->userId)},
                          {QStringLiteral("userAuthStr"), Utils::getNotNilString(viewer->userAuthStr)}},
                         false, false);
    task->backs.insert(QStringLiteral("tuserId"), userId());
}

void AttentionUserViewController::refreshAction() {
    requestProfile();
    const int index = segmentIndex();
    if (index == 3) {
        requestHoldings();
        return;
    }
    refreshActionWithCurrentPage(m_segments[index].page);
    requestList(index);
}

void AttentionUserViewController::loadMoreAction() {
    const int index = segmentIndex();
    if (index == 3) {
        requestHoldings();
        return;
    }
    loadMoreActionWithCurrentPage(m_segments[index].page, m_segments[index].surplus);
    requestList(index);
}

void AttentionUserViewController::passValue(const QVariant &value) {
    Q_UNUSED(value)
    // A page that never showed reads its user when its view loads.
    if (!isViewLoaded())
        return;
    m_intelegent = passValue();
    reloadUser();
}

// Everything of the page anew: another user, or the viewer's own change to what it shows.
void AttentionUserViewController::reloadUser() {
    for (Segment &segment : m_segments)
        segment = Segment();
    m_holdings.clear();
    m_rightActionBtn->setVisible(!isOwnPage());
    myTableView()->reloadData();
    refreshAction();
}

void AttentionUserViewController::selectSegment(int index) {
    if (m_ribbonel && m_ribbonel->selectedSegmentIndex() != index)
        m_ribbonel->setSelectedSegmentIndex(index);
    if (index == 3 && !m_holdings.hasSeries())
        requestHoldings();
    if (index == 2)
        m_account.questionCnt = QStringLiteral("0");
    if (index < 3 && m_segments[index].items.isEmpty()) {
        m_segments[index].page = 1;
        requestList(index);
    }
    myTableView()->reloadData();
    // The bar resizes the table, which lays out its rows at once: the counts must be the new segment's by then.
    showFollowBar(index == 3);
}

void AttentionUserViewController::showFollowBar(bool shown) {
    m_followView->setVisible(shown);
    resizeEvent(nullptr);
}

void AttentionUserViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    m_pending.remove(task->ident + task->backs.value(QStringLiteral("key")).toString());
    // The page draws its own back button, which stays above the error view.
    m_backButton->raise();
}

void AttentionUserViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    const QString &path = task->ident;
    m_pending.remove(path + task->backs.value(QStringLiteral("key")).toString());
    const QString forUser = task->backs.value(QStringLiteral("tuserId")).toString();
    // A list for a user the page no longer shows is dropped.
    if (task->backs.contains(QStringLiteral("tuserId")) && forUser != userId())
        return;
    const QJsonValue result = ReplyModels::result(task->datas);
    if (path == HoldingsPath) {
        takeHoldings(task);
    } else if (path == FollowPath || path == UnfollowPath || path == DeleteQuestionPath) {
        refreshAction();
    } else if (path == ProfilePath) {
        m_account = Utils::objectWithDictionaryKind<OtherAccount>(
            result, {{QStringLiteral("lastOp"), QStringLiteral("LastOpModel")},
                     {QStringLiteral("hs300"), QStringLiteral("HS300Model")},
                     {QStringLiteral("profit_rise_rate"), QStringLiteral("ProfitRiseRate")}});
        if (m_account.person_sign.isEmpty())
            m_account.person_sign = DefaultSign;
        m_titleLB->setText(m_account.nickname);
        const QString follow = AttentionUserTableViewCell::matchRightTitleInt(m_account.is_follow);
        m_rightActionBtn->setBackgroundImage(follow.isEmpty() ? QPixmap() : Image::named(follow, {80, 28}));
        myTableView()->reloadData();
    } else if (path == PraisePath || path == DelPraisePath) {
        const int segment = task->backs.value(QStringLiteral("segment")).toInt();
        const QString fid = task->backs.value(QStringLiteral("key")).toString();
        const int index = indexOfFeed(segment, fid);
        if (index < 0)
            return;
        DynameicModel item = m_segments[segment].items.at(index).value<DynameicModel>();
        const bool praise = path == PraisePath;
        if ((item.is_praise.toInt() != 0) != praise) {
            item.is_praise = praise ? QStringLiteral("1") : QStringLiteral("0");
            item.praise_cnt = QString::number(qMax(0, item.praise_cnt.toInt() + (praise ? 1 : -1)));
            m_segments[segment].items[index] = QVariant::fromValue(item);
            myTableView()->reloadData();
        }
        showAlert(praise ? QStringLiteral("赞+1") : QStringLiteral("取消赞"));
    } else if (path == FeedsPath) {
        takeList(0, task);
    } else if (path == ViewpointsPath) {
        takeList(1, task);
    } else if (path == QuestionsPath) {
        takeList(2, task);
    } else {
        myTableView()->reloadData();
    }
}

void AttentionUserViewController::takeList(int index, NetTask *task) {
    const QJsonValue result = ReplyModels::result(task->datas);
    const QJsonValue list = index == 2 ? result : result.toObject().value(QStringLiteral("list"));
    if (list.isUndefined() || list.isNull())
        return;
    QVariantList items;
    for (const QJsonValue &value : list.toArray()) {
        if (!value.isObject())
            continue;
        if (index == 2) {
            AttQuestionModel question = Utils::objectWithDictionaryKind<AttQuestionModel>(
                value, {{QStringLiteral("answer"), QStringLiteral("AnswerModel")}});
            question.question = Utils::removeReturnChar(question.question);
            items.append(QVariant::fromValue(question));
        } else {
            items.append(QVariant::fromValue(readUserFeed(value)));
        }
    }
    Segment &segment = m_segments[index];
    if (configPagedInfo(items, segment.items, segment.surplus, segment.cache, segment.page, task))
        return;
    segment.items.append(items);
    if (items.size() < pageSize())
        segment.surplus.append(items);
    if (task->isDataFromCache)
        segment.cache.append(items);
    myTableView()->reloadData();
    // A late feed page must not take the bar from the portfolio on show.
    if (index == 0 && segmentIndex() == 0)
        showFollowBar(false);
}

void AttentionUserViewController::takeHoldings(NetTask *task) {
    m_holdings.take(ReplyModels::result(task->datas).toObject());
    myTableView()->reloadData();
    showFollowBar(!m_holdings.funds().isEmpty());
}

bool AttentionUserViewController::requireSignIn() {
    if (mobileSession()->isLogin() && !User::shareInstance()->userId.isEmpty())
        return true;
    showJoinInduceView();
    return false;
}

void AttentionUserViewController::attentionAction() {
    if (!requireSignIn())
        return;
    const bool follow = m_account.is_follow.toInt() <= 1;
    const QString path = follow ? FollowPath : UnfollowPath;
    if (m_pending.contains(path + userId()))
        return;
    m_pending.insert(path + userId());
    NetTask *task = send(path, viewerParams({{QStringLiteral("fuserId"), userId()}}), true, true);
    task->backs.insert(QStringLiteral("key"), userId());
    OrvexStatistician::event(follow ? QStringLiteral("focusedOnIntelegent") : QStringLiteral("unFocusedOnIntelegent"),
                             {{QStringLiteral("from"), QStringLiteral("attentionUserView")},
                              {QStringLiteral("userID"), User::shareInstance()->userId}});
}

void AttentionUserViewController::btnFlollowAction() {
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
    editor->setDismissProcess([self](int status) {
        if (!self || status != 0)
            return;
        self->showAlert(QStringLiteral("提问成功"));
        self->requestList(2);
        self->selectSegment(2);
        self->showFollowBar(false);
    });
    presentViewController(new NavigationController(editor), true);
}

void AttentionUserViewController::openComment(const DynameicModel &item) {
    FullScreenViewController *editor = createScreen(QStringLiteral("FundCriticleEditViewController"));
    if (!editor)
        return;
    editor->setBuilder(QStringLiteral("dynameic"));
    editor->setPassDic({{QStringLiteral("userId"), item.user_id}, {QStringLiteral("feedId"), item.fid}});
    QPointer<AttentionUserViewController> self(this);
    editor->setDismissProcess([self](int status) {
        if (!self || status != 0)
            return;
        self->showAlert(QStringLiteral("评论成功"));
        self->refreshAction();
    });
    presentViewController(new NavigationController(editor), true);
}

void AttentionUserViewController::openAnswer(const QVariantMap &question) {
    FullScreenViewController *editor = createScreen(QStringLiteral("FundCriticleEditViewController"));
    if (!editor)
        return;
    editor->setBuilder(QStringLiteral("question"));
    editor->setPassDic(question);
    QPointer<AttentionUserViewController> self(this);
    editor->setDismissProcess([self](int status) {
        if (!self || status != 0)
            return;
        self->showAlert(QStringLiteral("回复成功"));
        self->requestList(2);
    });
    presentViewController(new NavigationController(editor), true);
}

void AttentionUserViewController::openFundLink(const QString &address) {
    const std::optional<DepositionPlan_FundInfo> fund = FundLinkText::fundForLink(address);
    FullScreenViewController *page =
        fund ? createScreen(QStringLiteral("StockAndFundsDetail2ViewController")) : nullptr;
    if (!page || !navigationController())
        return;
    page->setPassDic({{QStringLiteral("FundInfo"), QVariant::fromValue(*fund)}});
    navigationController()->pushViewController(page, true);
}

int AttentionUserViewController::indexOfFeed(int segment, const QString &fid) const {
    if (segment < 0 || segment > 1)
        return -1;
    const QVariantList &items = m_segments[segment].items;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).value<DynameicModel>().fid == fid)
            return i;
    }
    return -1;
}

void AttentionUserViewController::pictureLoaded(const QString &fid, bool quoted, const QSize &size) {
    const int segment = segmentIndex();
    const int index = indexOfFeed(segment, fid);
    if (index < 0)
        return;
    DynameicModel item = m_segments[segment].items.at(index).value<DynameicModel>();
    const bool onOld = quoted && item.hasOld() && item.quoted().type.toInt() == 16;
    if (quoted && !onOld)
        return;
    DynameicModel target = onOld ? item.quoted() : item;
    if (target.iconWidth == float(size.width()) * 0.5f)
        return;
    target.iconWidth = float(size.width()) * 0.5f;
    target.iconHeight = float(size.height()) * 0.5f;
    if (onOld)
        item.old = QVariant::fromValue(target);
    else
        item = target;
    m_segments[segment].items[index] = QVariant::fromValue(item);
    QPointer<AttentionUserViewController> self(this);
    QTimer::singleShot(500, this, [self] {
        if (self)
            self->myTableView()->reloadData();
    });
}

void AttentionUserViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    const int tag = btn->tag();
    const int segment = segmentIndex();
    if (indexPath.section == 0) {
        if (tag == 102) {
            selectSegment(0);
            showFollowBar(false);
            return;
        }
        if (!requireSignIn())
            return;
        if (tag == 104) {
            attentionAction();
        } else if (tag == 103) {
            openAsk();
        } else if (tag == 101) {
            FullScreenViewController *fans = createScreen(QStringLiteral("FancersViewController"));
            if (!fans || !navigationController())
                return;
            fans->setNavTitle(QStringLiteral("TA的粉丝"));
            fans->setPassDic(
                {{QStringLiteral("action"), QStringLiteral("hisFancers")}, {QStringLiteral("destId"), userId()}});
            navigationController()->pushViewController(fans, true);
        }
        return;
    }
    if (segment == 2) {
        if (indexPath.row >= m_segments[2].items.size())
            return;
        const AttQuestionModel question = m_segments[2].items.at(indexPath.row).value<AttQuestionModel>();
        if (tag == 0) {
            auto *alert = new AlertView(QStringLiteral("提示"), QStringLiteral("确定删除问题？"), this,
                                        QStringLiteral("取消"), {QStringLiteral("确认")});
            alert->setTag(indexPath.row);
            // The question goes by its id: the list may be refreshed while the alert is up.
            alert->setProperty("qid", question.qid);
            alert->show();
        } else {
            openAnswer({{QStringLiteral("auserId"), userId()}, {QStringLiteral("qid"), question.qid}});
        }
        return;
    }
    if (segment > 1)
        return;
    const QVariantList &items = m_segments[segment].items;
    if (tag >= 10) {
        const int index = tag - 10;
        if (index >= items.size())
            return;
        const DynameicModel item = items.at(index).value<DynameicModel>();
        if (!item.index_img_big.isEmpty())
            SJAvatarBrowser::instance()->showWebImage(item.index_img_big);
        else if (!item.quoted().index_img_big.isEmpty())
            SJAvatarBrowser::instance()->showWebImage(item.quoted().index_img_big);
        return;
    }
    if (indexPath.row >= items.size() || !requireSignIn())
        return;
    const DynameicModel item = items.at(indexPath.row).value<DynameicModel>();
    if (tag == 0) {
        const QString path = item.is_praise.toInt() != 0 ? DelPraisePath : PraisePath;
        if (item.fid.isEmpty() || m_pending.contains(path + item.fid))
            return;
        m_pending.insert(path + item.fid);
        NetTask *task = send(path, viewerParams({{QStringLiteral("feedId"), item.fid}}), true, true);
        task->backs.insert(QStringLiteral("key"), item.fid);
        task->backs.insert(QStringLiteral("segment"), segment);
    } else if (tag == 1) {
        openComment(item);
    }
}

void AttentionUserViewController::clickedButtonAtIndex(AlertView *alertView, int buttonIndex) {
    const QString qid = alertView->property("qid").toString();
    if (buttonIndex != 1 || qid.isEmpty() || m_pending.contains(DeleteQuestionPath + qid))
        return;
    m_pending.insert(DeleteQuestionPath + qid);
    NetTask *task = send(DeleteQuestionPath, viewerParams({{QStringLiteral("qid"), qid}}), true, false);
    task->backs.insert(QStringLiteral("key"), qid);
}

const FeedRowLayout &AttentionUserViewController::layoutFor(const DynameicModel &item) {
    const qreal width = myTableView()->width() > 0 ? myTableView()->width() : 375;
    const QString key = FeedRowLayout::contentKey(item, width);
    auto found = m_layouts.find(key);
    if (found == m_layouts.end())
        found = m_layouts.insert(key, FeedRowLayout::make(item, width, false));
    return *found;
}

int AttentionUserViewController::numberOfSections(TableView *) {
    return segmentIndex() == 3 ? 4 : 2;
}

int AttentionUserViewController::numberOfRowsInSection(TableView *, int section) {
    if (section == 0)
        return 1;
    const int segment = segmentIndex();
    if (segment < 3)
        return section == 1 ? int(m_segments[segment].items.size()) : 0;
    if (!m_holdings.hasPortfolio())
        return 0;
    return section == 1 ? 2 : section == 2 ? 1 : int(m_holdings.funds().size());
}

TableViewCell *AttentionUserViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    const int width = int(tableView->width());
    if (indexPath.section == 0) {
        auto *cell = new AttentionUserTableViewCell;
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        cell->resize(width, int(heightForRow(tableView, indexPath)));
        cell->fill(m_account, isOwnPage() || passDic().value(QStringLiteral("from")) == QLatin1String("self"));
        connect(cell, &AttentionUserTableViewCell::avatarTapped, this,
                [this] { SJAvatarBrowser::instance()->showWebImage(m_account.headimgurl); });
        return cell;
    }
    const int segment = segmentIndex();
    if (segment == 2) {
        auto *cell =
            static_cast<QuestionsTableViewCell *>(tableView->dequeueReusableCell(QuestionsTableViewCell::Identifier));
        if (!cell) {
            cell = new QuestionsTableViewCell;
            connect(cell, &QuestionsTableViewCell::linkTapped, this, &AttentionUserViewController::openFundLink);
        }
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        cell->resize(width, int(heightForRow(tableView, indexPath)));
        cell->fill(m_segments[2].items.at(indexPath.row).value<AttQuestionModel>(), isOwnPage());
        return cell;
    }
    if (segment < 2) {
        auto *cell =
            static_cast<Index3TableViewCell1_x *>(tableView->dequeueReusableCell(Index3TableViewCell1_x::Identifier));
        if (!cell) {
            cell = new Index3TableViewCell1_x;
            connect(cell, &Index3TableViewCell1_x::linkTapped, this, &AttentionUserViewController::openFundLink);
            connect(cell, &Index3TableViewCell1_x::pictureLoaded, this, &AttentionUserViewController::pictureLoaded);
        }
        const DynameicModel item = m_segments[segment].items.at(indexPath.row).value<DynameicModel>();
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        const FeedRowLayout &layout = layoutFor(item);
        cell->resize(width, int(layout.height));
        cell->fill(item, layout, indexPath.row);
        return cell;
    }
    if (indexPath.section == 1 && indexPath.row == 0) {
        auto *cell = new AttentionHolderTableViewCell0;
        cell->setDelegate(this);
        cell->fill(m_holdings.info());
        return cell;
    }
    if (indexPath.section == 1) {
        if (auto *kept = tableView->dequeueReusableCell(AttentionUserTableViewCell1_1::Identifier))
            m_cell1_1 = static_cast<AttentionUserTableViewCell1_1 *>(kept);
        if (!m_cell1_1) {
            m_cell1_1 = new AttentionUserTableViewCell1_1;
            m_cell1_1->trendChartView()->setDataSource(&m_holdings);
            m_cell1_1->setDelegate(this);
        }
        m_cell1_1->setIndexPath(indexPath);
        m_cell1_1->trendChartView()->reloadData();
        return m_cell1_1;
    }
    if (indexPath.section == 2) {
        auto *cell = new AttentionUserTableViewCell1_2;
        cell->fill(m_holdings.info(), m_account.nickname);
        return cell;
    }
    auto *cell = new AttentionHolderTableViewCell_x;
    cell->fill(m_holdings.funds().at(indexPath.row));
    return cell;
}

qreal AttentionUserViewController::heightForRow(TableView *tableView, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return isOwnPage() || passDic().value(QStringLiteral("from")) == QLatin1String("self")
                   ? AttentionUserTableViewCell::OwnHeight
                   : AttentionUserTableViewCell::OtherHeight;
    const int segment = segmentIndex();
    if (segment == 2)
        return QuestionsTableViewCell::heightFor(m_segments[2].items.at(indexPath.row).value<AttQuestionModel>(),
                                                 tableView->width());
    if (segment < 2)
        return layoutFor(m_segments[segment].items.at(indexPath.row).value<DynameicModel>()).height;
    if (indexPath.section == 1)
        return indexPath.row == 0 ? AttentionHolderTableViewCell0::Height : AttentionUserTableViewCell1_1::Height;
    return indexPath.section == 2 ? AttentionUserTableViewCell1_2::Height : AttentionHolderTableViewCell_x::Height;
}

qreal AttentionUserViewController::heightForHeader(TableView *, int section) {
    if (section == 1)
        return 45;
    const bool holdings = segmentIndex() == 3 && m_holdings.hasPortfolio();
    if (holdings && section == 2)
        return 10;
    if (holdings && section == 3)
        return 50;
    return Tiny;
}

QWidget *AttentionUserViewController::viewForHeader(TableView *, int section) {
    if (section == 1) {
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
            if (passDic().value(QStringLiteral("segSelectIndex")) == QLatin1String("holdShare"))
                m_ribbonel->setSelectedSegmentIndex(3);
            connect(m_ribbonel, &Ribbonel::valueChanged, this, [this](int index) { selectSegment(index); });
        }
        m_ribbonel->setSectionBadges(isOwnPage() ? QStringList{QString(), QString(), m_account.questionCnt, QString()}
                                                 : QStringList{QString(), QString(), QString(), QString()});
        m_ribbonel->setNeedsDisplay();
        return m_ribbonel;
    }
    if (segmentIndex() != 3 || !m_holdings.hasPortfolio() || section < 2)
        return nullptr;
    if (section == 2) {
        if (!m_holdingsHeader) {
            m_holdingsHeader = makeSectionView<MoreFundHeadView>(this);
            m_holdingsHeader->titleLB()->hide();
        }
        return m_holdingsHeader;
    }
    if (!m_portfolioHeader) {
        m_portfolioHeader = makeSectionView<MoreFundHeadView>(this);
        auto *white = new QWidget(m_portfolioHeader);
        white->setAutoFillBackground(true);
        white->setStyleSheet(QStringLiteral("background: white;"));
        white->setGeometry(0, 10, 375, 40);
        white->lower();
        m_portfolioHeader->setTopConstraint(10);
        m_portfolioHeader->titleLB()->setText(QStringLiteral("组合"));
        m_portfolioHeader->titleLB()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    return m_portfolioHeader;
}

qreal AttentionUserViewController::heightForFooter(TableView *, int section) {
    if (section == 0)
        return 20;
    if (section != 1)
        return Tiny;
    const int segment = segmentIndex();
    const bool empty = segment == 3 ? !m_holdings.hasPortfolio() : m_segments[segment].items.isEmpty();
    return empty ? 40 : Tiny;
}

QWidget *AttentionUserViewController::viewForFooter(TableView *tableView, int section) {
    if (section != 1 || heightForFooter(tableView, section) < 40)
        return nullptr;
    return emptyFooter();
}

QWidget *AttentionUserViewController::emptyFooter() {
    static const QStringList texts{QStringLiteral("还未发布动态"), QStringLiteral("还未发布观点"),
                                   QStringLiteral("还未收到问题"), QStringLiteral("未做任何交易")};
    if (!m_emptyFooter) {
        m_emptyFooter = makeSectionView<QWidget>(this);
        m_emptyFooter->resize(375, 40);
        m_emptyFooterLabel = new Label(m_emptyFooter);
        m_emptyFooterLabel->setGeometry(0, 10, 375, 40);
        m_emptyFooterLabel->setAlignment(Qt::AlignCenter);
        m_emptyFooterLabel->setFont(Fonts::system(16));
        m_emptyFooterLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    }
    m_emptyFooterLabel->setText(texts.at(segmentIndex()));
    return m_emptyFooter;
}

void AttentionUserViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    const int segment = segmentIndex();
    if (indexPath.section == 0 || !navigationController())
        return;
    if (segment < 2) {
        if (indexPath.row >= m_segments[segment].items.size())
            return;
        const DynameicModel item = m_segments[segment].items.at(indexPath.row).value<DynameicModel>();
        auto *page =
            qobject_cast<WebViewController *>(ScreenRegistry::shared()->create(QStringLiteral("WebViewController")));
        if (!page)
            return;
        page->setPassDic({{QStringLiteral("dynameicModel"), QVariant::fromValue(item)},
                          {QStringLiteral("WEB_USEAGE"), QStringLiteral("hotPoint")}});
        page->setReqUrlStr(
            WebAddress::sitePage(QStringLiteral("dynamic/index"),
                                 WebAddress::Query{{QStringLiteral("feedId"), item.fid}} + WebAddress::credentials()));
        navigationController()->pushViewController(page, true);
        return;
    }
    if (segment != 3)
        return;
    if (indexPath.section == 2) {
        m_holdings.info().unread = QStringLiteral("0");
        FullScreenViewController *changes = createScreen(QStringLiteral("HoldShareModifyViewController"));
        if (!changes)
            return;
        changes->setPassDic({{QStringLiteral("tuserId"), userId()}});
        QPointer<AttentionUserViewController> self(this);
        changes->setDismissProcess([self](int status) {
            if (self && status == 0)
                self->myTableView()->reloadData();
        });
        navigationController()->pushViewController(changes, true);
        report(QStringLiteral("clickAlterHouldShareInAtten"));
    } else if (indexPath.section == 3 && indexPath.row < m_holdings.funds().size()) {
        const AttenHoldFundInfo fund = m_holdings.funds().at(indexPath.row);
        if (fund.fund_money_type.toInt() == -1)
            return;
        FullScreenViewController *page = createScreen(QStringLiteral("StockAndFundsDetail2ViewController"));
        if (!page)
            return;
        DepositionPlan_FundInfo info;
        info.fundCode = fund.fund_code;
        info.fundName = fund.fund_name;
        info.fund_money_type = fund.fund_money_type;
        page->setPassDic({{QStringLiteral("FundInfo"), QVariant::fromValue(info)}});
        navigationController()->pushViewController(page, true);
    }
}
