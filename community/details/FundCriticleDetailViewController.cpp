/*
 * Runs the page of one critique: section 0 is the critique, section 1 its replies, loaded page by
 * page. The critique is a copy kept in this object, while the replies lie as variants in the base
 * class's list. Server answers arrive in processTask, which either takes in a page of replies or
 * applies a praise to the entries with the same id. The bar above the replies and the mark for no
 * replies are made once and handed to the table when it asks for them.
 */
#include "community/details/FundCriticleDetailViewController.h"

#include "community/CommunitySession.h"
#include "community/FundLinkOpener.h"
#include "community/details/FundCriticleDeatilCellStyleOne.h"
#include "community/details/FundCriticleDetailCellStyleTwo.h"
#include "community/details/NoCommentsView.h"
#include "community/feeds/FundCriticleTableViewCellViewController.h"
#include "core/api/CommunityApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "funds/detail/FundDetailTitleView.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScreenRegistry.h"

#include <QLabel>
#include <QPointer>

#include <limits>

namespace {
// A height above zero but far too small to see, for a header or footer with nothing to show.
constexpr float Tiny = std::numeric_limits<float>::min();
} // namespace

void FundCriticleDetailViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    const QVariant handed = passValue();
    // A ready CriticleInfo is taken as it is; a value of any other type goes through the
    // dictionary conversion.
    m_criticleInfo = handed.metaType() == QMetaType::fromType<CriticleInfo>()
                         ? handed.value<CriticleInfo>()
                         : Utils::objectWithDictionary<CriticleInfo>(handed);
    m_titleView = new FundDetailTitleView;
    m_titleView->titleLB()->setText(FundCriticleTableViewCellViewController::shortName(m_criticleInfo.fund_name));
    m_titleView->subTtitleLB()->setText(m_criticleInfo.code);
    navigationItem()->setTitleView(m_titleView);

    addPagedTable();
    m_bar = new FundCriticleDetailCellStyleTwo(this);
    m_bar->setDelegate(this);
    // The bar is a header and not a row, so it gets a fixed path: section 0 makes its buttons
    // reply to and praise the critique itself.
    m_bar->setIndexPath({0, 0});
    m_bar->hide();
    m_emptyFooter = new NoCommentsView(this);
    m_emptyFooter->hide();
    // The critique shows at once; until its replies have come, their failure says so.
    myTableView()->reloadData();
    setListRequests({CommunityApi::RepliesPath});
    // The critique's comments and the viewer's praise of them.
    reloadOnChange(ChangeNotice::Feeds | ChangeNotice::Session, [this] { refresh(); });
    refresh();
}

qreal FundCriticleDetailViewController::tableWidth() const {
    // Row heights can be asked for before the table has a width; 375 stands in until then.
    return myTableView() && myTableView()->width() > 0 ? myTableView()->width() : 375;
}

// An index outside the list gives an empty CriticleInfo, whose empty comment_id makes praise stop.
CriticleInfo FundCriticleDetailViewController::reply(int index) const {
    // The cast is there only to call dataArray from a const method; the list is read and not
    // changed.
    const QVariantList &replies = const_cast<FundCriticleDetailViewController *>(this)->dataArray();
    return index >= 0 && index < replies.size() ? replies.at(index).value<CriticleInfo>() : CriticleInfo();
}

void FundCriticleDetailViewController::requestPage() {
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(
        constructNetTask(CommunityApi::replies(m_criticleInfo.comment_id, currentPage(), pageSize())));
}

void FundCriticleDetailViewController::praise(int section, int row) {
    const CriticleInfo item = section == 0 ? m_criticleInfo : reply(row);
    // A praise still under way blocks a second one for the same comment. The sign-in check comes
    // last, so a click that is ignored anyway does not bring it up.
    if (item.comment_id.isEmpty() || m_praising.contains(item.comment_id) || !CommunitySession::requireSignIn(this))
        return;
    m_praising.insert(item.comment_id);
    // The request asks for the opposite of the present state: a comment already praised has its
    // praise withdrawn.
    NetTask *task = constructNetTask(CommunityApi::praiseComment(item.comment_id, !ReplyCodes::isSet(item.haveZan)));
    // The id travels with the task because rows can move before the answer comes; processTask
    // finds the comment by "cid" and not by section and row.
    task->backs = {{QStringLiteral("section"), QString::number(section)},
                   {QStringLiteral("row"), QString::number(row)},
                   {QStringLiteral("cid"), item.comment_id}};
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
}

void FundCriticleDetailViewController::openEditor(int section, int row) {
    if (!CommunitySession::requireSignIn(this))
        return;
    auto *editor = qobject_cast<FullScreenViewController *>(
        ScreenRegistry::shared()->create(QStringLiteral("FundCriticleEditViewController")));
    if (!editor)
        return;
    // The editor gets everything this page was given, plus the critique as "pid". Only an answer
    // to a reply adds "replyCommentId"; from the bar, with section 0, the critique itself is
    // answered.
    QVariantMap handOver = passDic();
    handOver.insert(QStringLiteral("pid"), m_criticleInfo.comment_id);
    if (section >= 1)
        handOver.insert(QStringLiteral("replyCommentId"), reply(row).comment_id);
    editor->setPassDic(handOver);
    editor->setBuilder(QStringLiteral("fund"));
    // The callback may run after this page is gone; the guarded pointer is null by then, and the
    // callback returns.
    QPointer<FundCriticleDetailViewController> self(this);
    editor->setDismissProcess([self](int status) {
        if (!self || status != 0)
            return;
        self->showAlert(QStringLiteral("评论成功"));
        // The answer with the replies does not update the critique, so its count is raised here,
        // from "4" to "5", for the bar to show.
        self->m_criticleInfo.comment_cnt = QString::number(self->m_criticleInfo.comment_cnt.toInt() + 1);
        self->refresh();
    });
    reloadsAfter(editor);
    presentViewController(new NavigationController(editor), true);
}

// Clicks from the reply rows and from the bar both arrive here, and any tag other than ReplyTag
// counts as a praise.
void FundCriticleDetailViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    if (btn->tag() == FundCriticleDeatilCellStyleOne::ReplyTag)
        openEditor(indexPath.section, indexPath.row);
    else
        praise(indexPath.section, indexPath.row);
}

void FundCriticleDetailViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident == CommunityApi::AddPraisePath || task->ident == CommunityApi::DelPraisePath) {
        const QString cid = task->backs.value(QStringLiteral("cid")).toString();
        // The answer frees the id, so the same comment can be praised or unpraised again.
        m_praising.remove(cid);
        const bool add = task->ident == CommunityApi::AddPraisePath;
        const auto update = [add](CriticleInfo &item) {
            // Set, not toggled: a repeated reply changes nothing.
            if (ReplyCodes::isSet(item.haveZan) == add)
                return;
            item.haveZan = add ? QStringLiteral("1") : QStringLiteral("0");
            // The count never falls below zero: withdrawing a praise from "0" or from an empty
            // count gives "0".
            item.praise_cnt = QString::number(qMax(0, item.praise_cnt.toInt() + (add ? 1 : -1)));
        };
        if (m_criticleInfo.comment_id == cid)
            update(m_criticleInfo);
        // The search goes on after a match, so a reply that stands in the list twice changes in
        // both places.
        for (QVariant &entry : dataArray()) {
            CriticleInfo item = entry.value<CriticleInfo>();
            if (item.comment_id != cid)
                continue;
            update(item);
            // The item is a copy out of the variant, so the change has to be written back.
            entry = QVariant::fromValue(item);
        }
        showAlert(add ? QStringLiteral("点赞+1") : QStringLiteral("已取消赞"));
        myTableView()->reloadData();
        return;
    }
    if (task->ident != CommunityApi::RepliesPath)
        return;
    QVariantList items;
    for (const CriticleInfo &item : ReplyModels::listOf<CriticleInfo>(ReplyModels::result(task->datas)))
        items.append(QVariant::fromValue(item));
    // This must be set before the reload below, which asks saysNoReplies whether to show the empty
    // mark.
    m_repliesCame = true;
    if (items.isEmpty()) {
        // Without replies the empty mark shows below the critique.
        myTableView()->reloadData();
        return;
    }
    // The page is appended only when configPagedInfo has not dealt with it, which it tells by
    // returning true.
    if (!configPagedInfo(items, task))
        appendPage(items, task);
}

void FundCriticleDetailViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    // A failed praise frees its id too, or the comment could not be praised again on this page. A
    // failed task without a "cid" removes nothing, since praise never stores an empty id.
    m_praising.remove(task->backs.value(QStringLiteral("cid")).toString());
}

int FundCriticleDetailViewController::numberOfSections(TableView *) {
    return 2;
}

int FundCriticleDetailViewController::numberOfRowsInSection(TableView *, int section) {
    return section == 0 ? 1 : replyCount();
}

TableViewCell *FundCriticleDetailViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new FundCriticleDeatilCellStyleOne;
    cell->setIndexPath(indexPath);
    cell->setDelegate(this);
    // fill places everything by the cell's width, so the size is set first; otherwise the text
    // could wrap differently from what heightForRow measured.
    cell->resize(int(tableWidth()), int(heightForRow(myTableView(), indexPath)));
    cell->fill(indexPath.section == 0 ? m_criticleInfo : reply(indexPath.row), indexPath.section > 0);
    connect(cell, &FundCriticleDeatilCellStyleOne::linkTapped, this,
            [this](const QString &address) { FundLinkOpener::open(this, address); });
    return cell;
}

qreal FundCriticleDetailViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    // Item, reply flag and width are the same as in cellForRow, which keeps the measured height
    // right for the text shown.
    return FundCriticleDeatilCellStyleOne::rowHeight(indexPath.section == 0 ? m_criticleInfo : reply(indexPath.row),
                                                     indexPath.section > 0, tableWidth());
}

qreal FundCriticleDetailViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? Tiny : 35;
}

QWidget *FundCriticleDetailViewController::viewForHeader(TableView *, int section) {
    if (section == 0)
        return nullptr;
    // The bar is filled each time the table asks for it, so a reload after a praise or a new
    // comment also renews its counts.
    m_bar->fill(m_criticleInfo);
    return m_bar;
}

qreal FundCriticleDetailViewController::heightForFooter(TableView *, int section) {
    if (section == 0)
        return 10;
    // Height and view of the footer hang on the same test, so space is kept for the mark only when
    // it is shown.
    return saysNoReplies() ? NoCommentsView::Height : Tiny;
}

QWidget *FundCriticleDetailViewController::viewForFooter(TableView *, int section) {
    return section == 1 && saysNoReplies() ? m_emptyFooter : nullptr;
}

bool FundCriticleDetailViewController::saysNoReplies() const {
    // Before the first answer an empty list only means that nothing has come yet, so the mark
    // waits for m_repliesCame.
    return m_repliesCame && replyCount() == 0;
}
