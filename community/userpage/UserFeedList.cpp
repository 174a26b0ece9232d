/*
 * Supplies the rows of the user page's two feed segments, with the segment kind choosing the
 * request and the empty text. Replies become models through readItem and are kept as variants in
 * m_segment.items; item() hands out copies, so a change counts only once it is written back.
 * Heights and cells share the layouts from layoutFor. Praise runs in two halves: praise() sends
 * the request through the page, and takePraise() applies the reply to the feed, found again by its
 * id.
 */
#include "community/userpage/UserFeedList.h"

#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/models/FeedItemReader.h"
#include "community/userpage/AttentionUserViewController.h"
#include "core/api/CommunityApi.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/toolbox/Utils.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "funds/detail/FundScreens.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableView.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

UserFeedList::UserFeedList(AttentionUserViewController &screen, UserPageSegment segment)
    : UserPagedList(screen)
    , m_kind(segment) {}

// Any kind other than Feeds asks for viewpoints; the page creates this list for those two segments
// only.
NetRequest UserFeedList::pageRequest(int page, int pageSize) const {
    return m_kind == UserPageSegment::Feeds ? CommunityApi::userFeeds(m_screen.userId(), page, pageSize)
                                            : CommunityApi::viewpoints(m_screen.userId(), page, pageSize);
}

namespace {

// The user page folds line breaks only; nothing is trimmed.
DynameicModel readItem(const QJsonValue &value) {
    DynameicModel item = FeedItemReader::read(value);
    // A null content is left null, so missing text stays distinct from empty text.
    if (!item.content.isNull())
        item.content = Utils::removeReturnChar(item.content);
    if (item.hasOld()) {
        DynameicModel old = item.quoted();
        if (!old.content.isNull())
            old.content = Utils::removeReturnChar(old.content);
        // The quoted post was edited as a copy, so it has to be stored back into the item.
        item.old = QVariant::fromValue(old);
    }
    return item;
}

} // namespace

RowMapping UserFeedList::rowMapping() const {
    return RowMapping::each<&readItem>(ReplyModels::ResultListPath);
}

QString UserFeedList::emptyText() const {
    return m_kind == UserPageSegment::Feeds ? QStringLiteral("还未发布动态") : QStringLiteral("还未发布观点");
}

// The row must be in range, because at() doesn't tolerate a bad index; the tap handlers check it
// against count() first.
DynameicModel UserFeedList::item(int row) const {
    return m_segment.items.at(row).value<DynameicModel>();
}

const FeedRowLayout &UserFeedList::layoutFor(const DynameicModel &item) {
    // Before the table has been laid out its width is 0, so 375 stands in to keep the text from
    // being measured at no width.
    const qreal width = m_screen.myTableView()->width() > 0 ? m_screen.myTableView()->width() : 375;
    return m_layouts.layoutFor(item, width, false);
}

qreal UserFeedList::heightForRow(TableView *, int row) {
    return layoutFor(item(row)).height;
}

TableViewCell *UserFeedList::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell =
        static_cast<Index3TableViewCell1_x *>(tableView->dequeueReusableCell(Index3TableViewCell1_x::Identifier));
    if (!cell) {
        // Both feed segments reuse the row: it reports to the page, which knows the segment on show.
        cell = new Index3TableViewCell1_x;
        // Connected only when a cell is created; connecting on every reuse would deliver each
        // signal several times.
        QObject::connect(cell, &Index3TableViewCell1_x::linkTapped, &m_screen,
                         &AttentionUserViewController::openFundLink);
        QObject::connect(cell, &Index3TableViewCell1_x::pictureLoaded, &m_screen,
                         &AttentionUserViewController::pictureLoaded);
    }
    const DynameicModel shown = item(indexPath.row);
    // Set on every use, since a reused cell may come from another row.
    cell->setDelegate(&m_screen);
    cell->setIndexPath(indexPath);
    const FeedRowLayout &layout = layoutFor(shown);
    cell->resize(int(tableView->width()), int(layout.height));
    cell->fill(shown, layout);
    return cell;
}

void UserFeedList::didSelectRow(int row) {
    NavigationController *navigation = m_screen.navigationController();
    // A tap on a row past the end of the list, or on a page outside a navigation controller, does
    // nothing.
    if (row >= count() || !navigation)
        return;
    const DynameicModel shown = item(row);
    auto *page =
        qobject_cast<WebViewController *>(ScreenRegistry::shared()->create(QStringLiteral("WebViewController")));
    // The cast gives null when the registry returns no screen or one of another type.
    if (!page)
        return;
    page->setPassDic({{QStringLiteral("dynameicModel"), QVariant::fromValue(shown)},
                      {QStringLiteral("WEB_USEAGE"), QStringLiteral("hotPoint")}});
    page->setReqUrlStr(WebAddress::feedPage(shown.fid));
    navigation->pushViewController(page, true);
}

void UserFeedList::didClickInView(Button *btn, int row) {
    using Action = Index3TableViewCell1_x::Action;
    if (row >= count())
        return;
    const DynameicModel shown = item(row);
    const Action action = Index3TableViewCell1_x::actionOf(btn);
    // Pictures are handled before the sign-in check, so viewing them needs no account. The item's
    // own large picture comes first, then the quoted post's; with neither, the tap is dropped.
    if (action == Action::Picture) {
        if (!shown.index_img_big.isEmpty())
            SJAvatarBrowser::instance()->showWebImage(shown.index_img_big);
        else if (!shown.quoted().index_img_big.isEmpty())
            SJAvatarBrowser::instance()->showWebImage(shown.quoted().index_img_big);
        return;
    }
    if (!m_screen.requireSignIn())
        return;
    if (action == Action::Praise)
        praise(shown);
    else if (action == Action::Comment)
        openComment(shown);
}

// Asks for the opposite of the current state: a feed already praised sends a cancel. The empty id
// is tested first, so startOnce is never called with a blank key.
void UserFeedList::praise(const DynameicModel &item) {
    const NetRequest request = CommunityApi::praiseFeed(item.fid, !ReplyCodes::isSet(item.is_praise));
    if (item.fid.isEmpty() || !m_screen.startOnce(request.path, item.fid))
        return;
    NetTask *task = m_screen.send(request, true);
    // The reply finds its feed by id, not by row, because the list may have changed in the
    // meantime.
    task->backs.insert(QStringLiteral("key"), item.fid);
    task->backs.insert(QStringLiteral("segment"), int(m_kind));
}

// The request path tells which way the praise went. A feed no longer in the list is passed over
// without a message.
void UserFeedList::takePraise(NetTask *task) {
    const int index = indexOfFeed(task->backs.value(QStringLiteral("key")).toString());
    if (index < 0)
        return;
    DynameicModel praised = item(index);
    const bool praise = task->ident == CommunityApi::PraiseFeedPath;
    // If the row already shows the new state, for instance after a reload, the count is left
    // alone. Otherwise 7 becomes 8 on praise and 6 on cancel, and a cancel at 0 stays at 0.
    if (ReplyCodes::isSet(praised.is_praise) != praise) {
        praised.is_praise = praise ? QStringLiteral("1") : QStringLiteral("0");
        praised.praise_cnt = QString::number(qMax(0, praised.praise_cnt.toInt() + (praise ? 1 : -1)));
        m_segment.items[index] = QVariant::fromValue(praised);
        m_screen.myTableView()->reloadData();
    }
    m_screen.showAlert(praise ? QStringLiteral("赞+1") : QStringLiteral("取消赞"));
}

void UserFeedList::openComment(const DynameicModel &item) {
    FullScreenViewController *editor = createScreen(QStringLiteral("FundCriticleEditViewController"));
    if (!editor)
        return;
    editor->setBuilder(QStringLiteral("dynameic"));
    editor->setPassDic({{QStringLiteral("userId"), item.user_id}, {QStringLiteral("feedId"), item.fid}});
    // The editor's callback may run after the page is gone; the guarded pointer turns null then
    // and the callback returns.
    QPointer<AttentionUserViewController> screen(&m_screen);
    editor->setDismissProcess([screen](int status) {
        // Only status 0 counts as a posted comment; any other leaves the list as it is.
        if (!screen || status != 0)
            return;
        screen->showAlert(QStringLiteral("评论成功"));
        screen->refreshAction();
    });
    m_screen.reloadsAfter(editor);
    m_screen.presentViewController(new NavigationController(editor), true);
}

// Returns the first row with this id, or -1 when there is none, which callers must check before
// indexing.
int UserFeedList::indexOfFeed(const QString &fid) const {
    for (int i = 0; i < count(); ++i) {
        if (item(i).fid == fid)
            return i;
    }
    return -1;
}

void UserFeedList::pictureLoaded(const QString &fid, bool quoted, const QSize &size) {
    const int index = indexOfFeed(fid);
    if (index < 0)
        return;
    DynameicModel loaded = item(index);
    const bool onOld = quoted && loaded.hasOld() &&
                       ReplyCodes::as<ReplyCodes::PostType>(loaded.quoted().type) == ReplyCodes::PostType::Pictures;
    // A size reported for a quoted picture is used only if the item still has a quoted post of the
    // picture type; it must not land on the outer item.
    if (quoted && !onOld)
        return;
    DynameicModel target = onOld ? loaded.quoted() : loaded;
    // Sizes are stored at half the pixel size, so 600 by 400 becomes 300 by 200. A repeated report
    // of the same width ends here and schedules no further reload.
    if (target.iconWidth == float(size.width()) * 0.5f)
        return;
    target.iconWidth = float(size.width()) * 0.5f;
    target.iconHeight = float(size.height()) * 0.5f;
    if (onOld)
        loaded.old = QVariant::fromValue(target);
    else
        loaded = target;
    m_segment.items[index] = QVariant::fromValue(loaded);
    // The reload waits half a second instead of running inside the cell's own signal. With the
    // page as context, the timer is dropped if the page is destroyed first, and this list, a
    // member of the page, goes with it.
    QTimer::singleShot(500, &m_screen, [this] { m_screen.myTableView()->reloadData(); });
}
