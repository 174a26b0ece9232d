/*
 * Runs the screen of one feed post: it loads the post with its comments, shows the post as section
 * 0 and each comment as a section after it, and sends praise, reply, report and delete calls.
 * Requests leave as NetTask objects whose ident and backs return to processTask, which hands the
 * answer to a take method that changes m_dynameicModel or m_comment_list and reloads the table.
 * m_busy holds a key for each action under way, released on answer or failure. Row counts, heights
 * and cells are derived separately from the same models, so their conditions must agree.
 */
#include "community/details/HotPointDetailViewController.h"

#include "community/CommunitySession.h"
#include "community/FundLinkOpener.h"
#include "community/UserPageOpener.h"
#include "community/details/HotPointDetailHeaderTableViewCell.h"
#include "community/details/HotPointDetailLayout.h"
#include "community/details/HotPointDetailTableViewCell0.h"
#include "community/details/HotPointDetailTableViewCell_L.h"
#include "community/details/HotPointDetailTableViewCellx.h"
#include "community/details/NoCommentsView.h"
#include "community/feeds/FeedListViewController.h"
#include "community/models/FeedItemReader.h"
#include "core/api/CommunityApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/Drapemenu.h"
#include "core/widgets/SepratorLines.h"
#include "platform/ActionSheet.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/WhiteSurface.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>

#include <limits>

namespace {

// Above zero but too small to see, for headers and footers that should take no room.
constexpr float Tiny = std::numeric_limits<float>::min();
const QString PraisedIcon = QStringLiteral("动态详情下方点赞-2.png");
const QString UnpraisedIcon = QStringLiteral("点赞-灰色.png");

// Only content with two newlines in a row is rewritten: "a\nb" stays as it is, while "a\n\nb" goes
// through removeReturnChar.
void fold(DynameicModel &item) {
    if (item.content.contains(QLatin1String("\n\n")))
        item.content = Utils::removeReturnChar(item.content);
}

} // namespace

void HotPointDetailViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    // The opener may hand over a ready model or a dictionary of its fields. Its fid drives the
    // first request, and the post shows from these values until the answer replaces them.
    const QVariant handed = passValue();
    m_dynameicModel = handed.metaType() == QMetaType::fromType<DynameicModel>()
                          ? handed.value<DynameicModel>()
                          : Utils::objectWithDictionary<DynameicModel>(handed);
    m_comment_list.clear();
    setNavTitle(QStringLiteral("动态详情"));
    rightBtn()->setFixedSize(20, 20);
    rightBtn()->setImage(Image::named(QStringLiteral("举报按钮"), QSize(20, 20)));
    rightBtn()->setAccessibleName(QStringLiteral("举报"));
    rightBtn()->show();

    auto *table = new TableView(this);
    table->setDataSource(this);
    table->setDelegate(this);
    table->show();
    setMyTableView(table);
    // This header and the empty footer are made once, before the first reload, because
    // viewForHeader and viewForFooter hand out these same widgets each time.
    m_commentsHeader = new HotPointDetailHeaderTableViewCell(this);
    m_commentsHeader->hide();
    m_emptyFooter = new NoCommentsView(this);
    m_emptyFooter->hide();
    buildBottomBar();
    // A resize that came before the bar existed returned early, so the layout is run once by hand
    // now that the table and the bar are there.
    resizeEvent(nullptr);
    setLoadRequests({CommunityApi::FeedDetailPath}, [this] { sendReqestData(); });
    sendReqestData();
}

void HotPointDetailViewController::buildBottomBar() {
    m_bottomBar = new QWidget(this);
    WhiteSurface::apply(m_bottomBar);
    m_barLine = new SepratorLineHorizontal(m_bottomBar);
    // Each item takes a slot 125 wide, so three fill 375; item 1 has its icon at 161 and its
    // caption at 185. The button is made last and covers its slot, which puts it above the icon
    // and caption, and it passes its index to btnAction.
    const auto item = [this](int index, const QString &icon, const QString &text, ImageView **iconView,
                             GrayLabel **label) {
        auto *view = new ImageView(m_bottomBar);
        view->setImage(Image::named(icon, QSize(18, 18)));
        auto *caption = new GrayLabel(m_bottomBar);
        caption->setFont(Fonts::system(14));
        caption->setText(text);
        const int x = index * 125;
        view->setGeometry(x + 36, 15, 18, 18);
        caption->setGeometry(x + 60, 13, 50, 22);
        *iconView = view;
        *label = caption;
        if (index < 2) {
            auto *button = new Button(m_bottomBar);
            button->setTag(index == 0 ? 0 : 1);
            button->setGeometry(x, 0, 125, BarHeight);
            connect(button, &QAbstractButton::clicked, this, [this, index] { btnAction(index); });
            if (index == 1) {
                m_praiseButton = button;
                m_praiseButton->setTick(QStringLiteral("点赞"));
            }
        }
    };
    item(0, QStringLiteral("动态-评论"), QStringLiteral("评论"), &m_msgImageView, &m_criticleLB);
    item(1, UnpraisedIcon, QStringLiteral("赞"), &m_praiseView, &m_praiseLB);
    item(2, QStringLiteral("动态-发布-ios"), QStringLiteral("分享"), &m_shareImageView, &m_shareLB);
}

void HotPointDetailViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    CommunitySession::hideBottomBar(this);
}

void HotPointDetailViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    // Resizes can arrive before viewDidLoad has built the views used below.
    if (!m_bottomBar)
        return;
    myTableView()->setGeometry(0, 0, width(), height() - BarHeight);
    m_bottomBar->setGeometry(0, height() - BarHeight, width(), BarHeight);
    m_barLine->setGeometry(0, 0, width(), 1);
}

// Until the table has been laid out its width is 0, and the row measures, which subtract up to 90,
// would wrap text at a negative width; 375 stands in.
qreal HotPointDetailViewController::tableWidth() const {
    return myTableView() && myTableView()->width() > 0 ? myTableView()->width() : 375;
}

// Requests.

void HotPointDetailViewController::sendReqestData() {
    if (HUD())
        HUD()->show(true);
    // takeDetail replaces the list only when the answer holds comments, so without this clear a
    // post whose last comment was just deleted would go on showing it.
    m_comment_list.clear();
    DataCenter::datacenter()->requestServer(
        constructNetTask(CommunityApi::feedDetail(Utils::getNotNilString(m_dynameicModel.fid))));
    // Brings the table in line with the emptied list at once, as its old sections would index
    // comments that are gone.
    myTableView()->reloadData();
}

void HotPointDetailViewController::sendAction(const NetRequest &request, const QString &busyKey, bool hud,
                                              const QVariantMap &backs, const QString &cq) {
    // A repeated tap is dropped while the same key is under way, and nothing is sent or marked
    // busy without a sign-in.
    if (m_busy.contains(busyKey) || !CommunitySession::requireSignIn(this))
        return;
    m_busy.insert(busyKey);
    NetTask *task = constructNetTask(request);
    task->backs = backs;
    // The key travels with the task so that both the answer and the failure can release it without
    // knowing the action. It goes in after backs is assigned, since the assignment replaces the
    // whole map.
    task->backs.insert(QStringLiteral("busy"), busyKey);
    task->cq = cq;
    if (hud && HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
}

// Praising and withdrawing share one key per item, for instance "praise:12", so the two cannot
// overlap. Of findex only the value -1 is read back, to mark the post itself; a comment is found
// by its fid.
void HotPointDetailViewController::sendPraise(bool praise, int index, const QString &fid) {
    sendAction(CommunityApi::praiseFeed(fid, praise), QStringLiteral("praise:") + fid, true,
               {{QStringLiteral("findex"), QString::number(index)}, {QStringLiteral("fid"), fid}});
}

void HotPointDetailViewController::requestPraisefeed(int index, const QString &fid) {
    sendPraise(true, index, fid);
}

void HotPointDetailViewController::cancelPraisefeed(int index, const QString &fid) {
    sendPraise(false, index, fid);
}

void HotPointDetailViewController::reportDynameic(int reason) {
    sendAction(CommunityApi::report(m_dynameicModel.fid, reason), QStringLiteral("report"), true);
}

// Posts and comments are deleted by the same call, so cq is what tells processTask whether to
// leave the screen or reload it.
void HotPointDetailViewController::delteDynameic(const QString &fid) {
    sendAction(CommunityApi::deleteFeed(fid), QStringLiteral("delete:") + fid, true, {}, QStringLiteral("dynameic"));
}

void HotPointDetailViewController::deleteCriticle(const QString &fid) {
    sendAction(CommunityApi::deleteFeed(fid), QStringLiteral("delete:") + fid, false, {}, QStringLiteral("criticle"));
}

// Asks for the remaining replies of a comment; GET, since it changes nothing.
void HotPointDetailViewController::loadMoreDynameic(int section, const QString &fid) {
    // takeRest appends without looking for duplicates, so a second request sent before the first
    // is answered would show the same replies twice; this key prevents that. Unlike sendAction,
    // there is no sign-in check here.
    const QString key = QStringLiteral("rest:") + fid;
    if (m_busy.contains(key))
        return;
    m_busy.insert(key);
    NetTask *task = constructNetTask(CommunityApi::restComments(fid));
    task->backs = {{QStringLiteral("findex"), QString::number(section)},
                   {QStringLiteral("fid"), fid},
                   {QStringLiteral("busy"), key}};
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
}

// Replies.

void HotPointDetailViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    // Released before the branches, so the item can be acted on again whatever the answer leads
    // to. A task without a key yields an empty string, which is never in the set, and removing it
    // does nothing.
    m_busy.remove(task->backs.value(QStringLiteral("busy")).toString());
    if (task->ident == CommunityApi::DeleteFeedPath) {
        showAlert(QStringLiteral("删除成功"));
        // With the post deleted there is nothing left to show, so the delegate is told and the
        // screen closes. After a comment is deleted the page is loaded again, which also brings
        // fresh counts.
        if (task->cq == QLatin1String("dynameic")) {
            if (PassValueDelegate *delegate = passDelegate())
                delegate->passValue(QVariant());
            if (navigationController())
                navigationController()->popViewController(true);
        } else {
            sendReqestData();
        }
    } else if (task->ident == CommunityApi::ReportPath) {
        showAlert(QStringLiteral("已举报"));
    } else if (task->ident == CommunityApi::PraiseFeedPath || task->ident == CommunityApi::DelPraiseFeedPath) {
        takePraise(task);
    } else if (task->ident == CommunityApi::RestCommentsPath) {
        takeRest(task);
    } else if (task->ident == CommunityApi::FeedDetailPath) {
        // A failed load may have hidden the button, so a successful one brings it back.
        rightBtn()->show();
        takeDetail(task);
    }
}

void HotPointDetailViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    m_busy.remove(task->backs.value(QStringLiteral("busy")).toString());
    // The menu acts on the post, which a failed page does not show.
    rightBtn()->setVisible(!networkErrorView() || !networkErrorView()->isVisible());
}

void HotPointDetailViewController::takeDetail(NetTask *task) {
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    // An empty result keeps the post as it was; the comments were already cleared when the request
    // went out.
    if (result.isEmpty()) {
        myTableView()->reloadData();
        return;
    }
    m_dynameicModel = FeedItemReader::read(result.value(QStringLiteral("detail")));
    fold(m_dynameicModel);
    if (m_dynameicModel.hasOld()) {
        // The quoted post lives inside a variant, so a copy is folded and then written back;
        // folding the copy alone would change nothing on screen.
        DynameicModel old = m_dynameicModel.quoted();
        fold(old);
        m_dynameicModel.old = QVariant::fromValue(old);
    }
    updatePraiseView();
    const QJsonArray comments = result.value(QStringLiteral("comment_list")).toArray();
    if (!comments.isEmpty()) {
        m_comment_list.clear();
        for (const QJsonValue &entry : comments) {
            // The entries of second_list have to become DynameicModel values here, because the row
            // methods read them with value<DynameicModel>(), which gives an empty model for a
            // variant that cannot be converted.
            DynameicModel comment = Utils::objectWithDictionaryKind<DynameicModel>(
                entry.toVariant(), {{QStringLiteral("second_list"), QStringLiteral("DynameicModel")}});
            fold(comment);
            m_comment_list.append(comment);
        }
    }
    myTableView()->reloadData();
}

// The bottom bar is outside the table, so reloadData does not refresh it; this has to run whenever
// the post or its praise state changes.
void HotPointDetailViewController::updatePraiseView() {
    m_praiseView->setImage(
        Image::named(ReplyCodes::isSet(m_dynameicModel.is_praise) ? PraisedIcon : UnpraisedIcon, QSize(18, 18)));
    m_praiseButton->setTick(QStringLiteral("点赞 ") + QString::number(m_dynameicModel.praise_cnt.toInt()));
    m_praiseButton->setSelected(ReplyCodes::isSet(m_dynameicModel.is_praise));
}

// Answers -1 when no comment has this fid, as after a reload that no longer lists it.
int HotPointDetailViewController::commentIndex(const QString &fid) const {
    for (int i = 0; i < m_comment_list.size(); ++i) {
        if (m_comment_list.at(i).fid == fid)
            return i;
    }
    return -1;
}

void HotPointDetailViewController::takePraise(NetTask *task) {
    const bool praise = task->ident == CommunityApi::PraiseFeedPath;
    const QString fid = task->backs.value(QStringLiteral("fid")).toString();
    const bool onPost = task->backs.value(QStringLiteral("findex")).toString() == QLatin1String("-1");
    // The comment is looked up again instead of trusting the section it was tapped in, because a
    // reload during the call may have moved or dropped it. If it is gone, the answer is ignored.
    const int index = onPost ? -1 : commentIndex(fid);
    if (!onPost && index < 0)
        return;
    // A reference, so the change lands in the stored model and the reload below shows it.
    DynameicModel &item = onPost ? m_dynameicModel : m_comment_list[index];
    // The state the server now holds is set, not toggled, so a repeated reply changes nothing.
    if (ReplyCodes::isSet(item.is_praise) != praise) {
        item.is_praise = praise ? QStringLiteral("1") : QStringLiteral("0");
        // Praising "5" gives "6"; withdrawing from "0" stays at "0". A count that is not a plain
        // integer reads as 0, so praising it gives "1".
        item.praise_cnt = QString::number(qMax(0, item.praise_cnt.toInt() + (praise ? 1 : -1)));
    }
    if (onPost)
        updatePraiseView();
    myTableView()->reloadData();
    showAlert(praise ? QStringLiteral("赞+1") : QStringLiteral("取消赞"));
}

void HotPointDetailViewController::takeRest(NetTask *task) {
    const int index = commentIndex(task->backs.value(QStringLiteral("fid")).toString());
    const QJsonArray items = ReplyModels::result(task->datas).toArray();
    if (index < 0 || items.isEmpty()) {
        myTableView()->reloadData();
        return;
    }
    // The new replies go after those already shown. With a comment_cnt of 8, 3 replies shown and 5
    // arriving, the list reaches 8, so the closing row turns from the load button into a spacer.
    for (const QJsonValue &item : items)
        m_comment_list[index].second_list.append(QVariant::fromValue(Utils::objectWithDictionary<DynameicModel>(item)));
    myTableView()->reloadData();
}

// Actions.

void HotPointDetailViewController::btnAction(int tag) {
    if (!CommunitySession::requireSignIn(this))
        return;
    // The stored praise state picks the direction of the call. It changes only when the answer
    // arrives, and taps made before that are dropped by the busy key.
    if (tag == 0)
        openEditor(m_dynameicModel);
    else if (tag == 1 && ReplyCodes::isSet(m_dynameicModel.is_praise))
        cancelPraisefeed(-1, m_dynameicModel.fid);
    else if (tag == 1)
        requestPraisefeed(-1, m_dynameicModel.fid);
}

void HotPointDetailViewController::openEditor(const DynameicModel &item) {
    // Serves the post and the comments alike: the item passed in supplies the user and feed ids
    // being answered. If the registry cannot create the screen, or it is of another kind, nothing
    // opens.
    auto *editor = qobject_cast<FullScreenViewController *>(
        ScreenRegistry::shared()->create(QStringLiteral("FundCriticleEditViewController")));
    if (!editor)
        return;
    editor->setBuilder(QStringLiteral("dynameic"));
    editor->setPassDic({{QStringLiteral("userId"), item.user_id}, {QStringLiteral("feedId"), item.fid}});
    // The callback runs later, when this screen may already be destroyed; the guarded pointer is
    // then null. Only status 0 counts as a posted comment and reloads the page.
    QPointer<HotPointDetailViewController> self(this);
    editor->setDismissProcess([self](int status) {
        if (!self || status != 0)
            return;
        self->showAlert(QStringLiteral("评论成功"));
        self->sendReqestData();
    });
    presentViewController(new NavigationController(editor), true);
}

void HotPointDetailViewController::openOrder() {
    const DynameicOrder order = m_dynameicModel.order_info.value<DynameicOrder>();
    FundPageOpener::open(navigationController(), order.fund_code, order.fund_name, order.fund_money_type);
}

void HotPointDetailViewController::rightAction() {
    const bool own = CommunitySession::isSelf(m_dynameicModel.user_id);
    // The menu points at the button's horizontal centre, 25 below its bottom edge, with the status
    // bar's height taken off the window coordinate. A button 20 wide at x 340 gives an x of 350.
    const QRect button(rightBtn()->mapTo(window(), QPoint(0, -NavigationBar::StatusBarHeight)), rightBtn()->size());
    const QPointF point(button.x() + button.width() / 2.0, button.y() + button.height() + 25);
    auto *menu = new Drapemenu(point, {own ? QStringLiteral("删除") : QStringLiteral("举报")}, {});
    menu->setBuilder(own ? QStringLiteral("delete") : QStringLiteral("report"));
    QPointer<HotPointDetailViewController> self(this);
    // Copied, so the choice applies to the post the menu was opened on even if the model is
    // replaced meanwhile.
    const QString fid = m_dynameicModel.fid;
    menu->setSelectRowAtIndex([self, fid](int value) {
        if (!self || !CommunitySession::requireSignIn(self))
            return;
        if (value == 0)
            self->showReportActionSheet();
        else
            self->showActionSheet(fid, false);
    });
    menu->show();
}

void HotPointDetailViewController::showReportActionSheet() {
    auto *sheet = new ActionSheet(QString(), nullptr, QStringLiteral("取消"),
                                  {QStringLiteral("广告"), QStringLiteral("色情"), QStringLiteral("违法/政治敏感")});
    sheet->setTag(-1);
    QPointer<HotPointDetailViewController> self(this);
    sheet->setCallback([self](int index) {
        // The index is sent as the report reason, so the order of the entries above is part of the
        // request. Anything outside 0 to 2, such as a cancel, sends nothing.
        if (self && index >= 0 && index < 3)
            self->reportDynameic(index);
    });
    sheet->show();
}

void HotPointDetailViewController::showActionSheet(const QString &fid, bool comment) {
    auto *sheet = new ActionSheet(QString(), nullptr, QStringLiteral("取消"), {QStringLiteral("确认删除")});
    QPointer<HotPointDetailViewController> self(this);
    sheet->setCallback([self, fid, comment](int index) {
        // Only the confirming entry deletes. The comment flag then decides which delete is sent,
        // and with it whether the screen closes or reloads.
        if (!self || index != 0)
            return;
        if (comment)
            self->deleteCriticle(fid);
        else
            self->delteDynameic(fid);
    });
    sheet->show();
}

void HotPointDetailViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    if (!CommunitySession::requireSignIn(this))
        return;
    // In the post's section only the avatar acts; praise and reply for the post come through
    // btnAction from the bottom bar.
    if (indexPath.section == 0) {
        if (btn->tag() == HotPointDetailTableViewCell0::HeadTag)
            UserPageOpener::push(this, {{QStringLiteral("user_id"), m_dynameicModel.user_id},
                                        {QStringLiteral("nickname"), m_dynameicModel.nickname}});
        return;
    }
    // Section 0 is the post, so section 3 belongs to comment 2. A tap may also arrive from a row
    // whose comment has since been cleared.
    if (indexPath.section - 1 >= m_comment_list.size())
        return;
    // Taken by value, so it stays valid even if an action below changes the list.
    const DynameicModel comment = m_comment_list.at(indexPath.section - 1);
    switch (btn->tag()) {
    case HotPointDetailTableViewCell0::PraiseTag:
        if (ReplyCodes::isSet(comment.is_praise))
            cancelPraisefeed(indexPath.section, comment.fid);
        else
            requestPraisefeed(indexPath.section, comment.fid);
        break;
    case HotPointDetailTableViewCell0::CommentTag:
        openEditor(comment);
        break;
    case HotPointDetailTableViewCell0::HeadTag:
        UserPageOpener::push(
            this, {{QStringLiteral("user_id"), comment.user_id}, {QStringLiteral("nickname"), comment.nickname}});
        break;
    case HotPointDetailTableViewCell_L::LoadRestTag:
        loadMoreDynameic(indexPath.section, comment.fid);
        break;
    default:
        break;
    }
}

void HotPointDetailViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // A tap on any row of the section, replies included, concerns the comment that heads it, and
    // only the user's own comment offers deletion.
    if (indexPath.section < 1 || indexPath.section - 1 >= m_comment_list.size())
        return;
    const DynameicModel &comment = m_comment_list.at(indexPath.section - 1);
    if (CommunitySession::isSelf(comment.user_id))
        showActionSheet(comment.fid, true);
}

// The table.

int HotPointDetailViewController::numberOfSections(TableView *) {
    if (m_dynameicModel.fid.isEmpty())
        return 0;
    // Without comments there is still a second section, with no rows, to carry the counts header
    // and the empty footer: 0 comments give 2 sections, 3 give 4.
    return 1 + qMax(1, int(m_comment_list.size()));
}

int HotPointDetailViewController::numberOfRowsInSection(TableView *, int section) {
    if (section == 0)
        return 1;
    if (section - 1 >= m_comment_list.size())
        return 0;
    // One row for the comment and one closing row surround the replies: 3 replies make 5 rows,
    // with the comment at 0, replies at 1 to 3 and the load button or spacer at 4.
    return int(m_comment_list.at(section - 1).second_list.size()) + 2;
}

TableViewCell *HotPointDetailViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    const qreal width = tableWidth();
    // Cells are sized to the measured height before they are filled, because their fill methods
    // place the content from the size they have at that moment.
    const int height = qCeil(heightForRow(myTableView(), indexPath));
    if (indexPath.section == 0) {
        auto *cell = new HotPointDetailTableViewCell0;
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        cell->resize(int(width), height);
        cell->fillPost(m_dynameicModel);
        connect(cell, &HotPointDetailTableViewCell0::linkTapped, this,
                [this](const QString &address) { FundLinkOpener::open(this, address); });
        connect(cell, &HotPointDetailTableViewCell0::orderTapped, this, &HotPointDetailViewController::openOrder);
        return cell;
    }
    const DynameicModel &comment = m_comment_list.at(indexPath.section - 1);
    const int replies = int(comment.second_list.size());
    if (indexPath.row == 0) {
        auto *cell = new HotPointDetailTableViewCell0;
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        cell->resize(int(width), height);
        cell->fillComment(comment);
        connect(cell, &HotPointDetailTableViewCell0::linkTapped, this,
                [this](const QString &address) { FundLinkOpener::open(this, address); });
        return cell;
    }
    // Row 0 is the comment, so row 1 shows reply 0.
    if (indexPath.row <= replies) {
        auto *cell = new HotPointDetailTableViewCellx;
        cell->resize(int(width), height);
        cell->fill(comment.second_list.at(indexPath.row - 1).value<DynameicModel>());
        connect(cell, &HotPointDetailTableViewCellx::linkTapped, this,
                [this](const QString &address) { FundLinkOpener::open(this, address); });
        return cell;
    }
    // The server counts more replies than are held here, so the rest can be asked for.
    // heightForRow repeats this condition; if the two differed, the button would land in a row
    // only 15 high.
    if (comment.comment_cnt.toInt() > replies) {
        auto *cell = new HotPointDetailTableViewCell_L;
        cell->setDelegate(this);
        cell->setIndexPath(indexPath);
        return cell;
    }
    auto *spacer = new TableViewCell;
    spacer->setSeparatorVisible(false);
    return spacer;
}

// Follows the same order of cases as cellForRow, and both use tableWidth, so the height is
// measured at the width the cell is given.
qreal HotPointDetailViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    const qreal width = tableWidth();
    if (indexPath.section == 0)
        return HotPointDetailLayout::postHeight(m_dynameicModel, width);
    const DynameicModel &comment = m_comment_list.at(indexPath.section - 1);
    const int replies = int(comment.second_list.size());
    if (indexPath.row == 0)
        return HotPointDetailLayout::commentHeight(comment, width);
    if (indexPath.row <= replies)
        return HotPointDetailLayout::replyHeight(comment.second_list.at(indexPath.row - 1).value<DynameicModel>(),
                                                 width);
    return comment.comment_cnt.toInt() > replies ? HotPointDetailLayout::LoadRestHeight
                                                 : HotPointDetailLayout::SpacerHeight;
}

qreal HotPointDetailViewController::heightForHeader(TableView *, int section) {
    if (section == 0)
        return Tiny;
    // The counts bar needs 35: its labels end at 28 and its line takes the last 6. Later comments
    // get only a gap of 10.
    return section == 1 ? 35 : 10;
}

QWidget *HotPointDetailViewController::viewForHeader(TableView *, int section) {
    if (section != 1)
        return nullptr;
    // Set on each request for the header, so the reload after a praise or a new page also updates
    // the counts.
    m_commentsHeader->setCounts(m_dynameicModel.comment_cnt, m_dynameicModel.praise_cnt);
    return m_commentsHeader;
}

qreal HotPointDetailViewController::heightForFooter(TableView *, int section) {
    if (section == 0)
        return 10;
    // Has to test the same condition as viewForFooter, or the empty mark would get no room or
    // leave a blank gap.
    return m_comment_list.isEmpty() ? NoCommentsView::Height : Tiny;
}

QWidget *HotPointDetailViewController::viewForFooter(TableView *, int section) {
    return section > 0 && m_comment_list.isEmpty() ? m_emptyFooter : nullptr;
}
