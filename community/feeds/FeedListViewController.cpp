/*
 * Runs a list of feed items from request to row, with one section per item. Rows stay packed in
 * dataArray(), item() unpacks one on first use into m_items, and layoutFor() turns it into the
 * measured layout that the height and cell methods share. Because m_items goes by index, code that
 * changes a row writes both places, and a list reply clears m_items before the rows change. A
 * praise call carries its item's id in the task, so its reply finds the row by id even if the list
 * has moved meanwhile.
 */
#include "community/feeds/FeedListViewController.h"

#include "community/FundLinkOpener.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/models/FeedItemReader.h"
#include "core/api/CommunityApi.h"
#include "core/app/AppDelegate.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "funds/detail/FundScreens.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

#include <limits>

namespace {

// The smallest positive normal float: a header or footer of this height is not zero, yet takes no
// visible room.
constexpr float Tiny = std::numeric_limits<float>::min();

} // namespace

void FeedListViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    TableView *table = addPagedTable();
    table->setSeparatorsVisible(false);
    // A row's text is laid out as it comes into view, not for the whole list at once.
    table->setEstimatedRowHeight(FeedRowLayout::HeadHeight + FeedRowLayout::FooterHeight);
}

void FeedListViewController::sendListTask(const NetRequest &request) {
    m_listPath = request.path;
    setLoadRequests({request.path}, [this] { refresh(); });
    if (HUD())
        HUD()->show(true);
    NetTask *task = constructNetTask(request);
    // The reader turns each entry of the reply's list into a row, so it has to be on the task
    // before the task is sent.
    task->rowMapping = RowMapping::each<&FeedItemReader::readCleaned>(ReplyModels::ResultListPath);
    DataCenter::datacenter()->requestServer(task);
}

void FeedListViewController::requestPraisefeed(const QString &fid) {
    sendPraise(true, fid);
}

void FeedListViewController::cancelPraisefeed(const QString &fid) {
    sendPraise(false, fid);
}

// An id stays in m_praising from here until processTask() or processTaskError() removes it, and a
// call for the same id in between is dropped, whichever direction it asks for.
void FeedListViewController::sendPraise(bool praise, const QString &fid) {
    if (fid.isEmpty() || m_praising.contains(fid))
        return;
    m_praising.insert(fid);
    NetTask *task = constructNetTask(CommunityApi::praiseFeed(fid, praise));
    task->backs.insert(QStringLiteral("fid"), fid);
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
}

// Returns a copy, so the caller's item stays as it is when m_items later grows or is cleared. An
// index outside the rows gives a default item, which callers that need an id catch by testing fid
// for empty.
DynameicModel FeedListViewController::item(int index) const {
    const QVariantList &items = dataArray();
    if (index < 0 || index >= items.size())
        return DynameicModel();
    auto found = m_items.constFind(index);
    if (found == m_items.cend())
        found = m_items.insert(index, items.at(index).value<DynameicModel>());
    return *found;
}

// Searches from the top and returns the first match. Rows passed on the way are unpacked into
// m_items, so looking for an id that is not in the list unpacks them all.
int FeedListViewController::indexOfItem(const QString &fid) const {
    for (int i = 0; i < dataArray().size(); ++i) {
        if (item(i).fid == fid)
            return i;
    }
    return -1;
}

void FeedListViewController::updateItem(int index, const DynameicModel &item) {
    if (index < 0 || index >= dataArray().size())
        return;
    // Both copies change together: item() answers from m_items, while the row is what gets
    // unpacked again once m_items is cleared.
    dataArray()[index] = QVariant::fromValue(item);
    m_items.insert(index, item);
    if (myTableView())
        myTableView()->reloadData();
}

const FeedRowLayout &FeedListViewController::layoutFor(int index) {
    const DynameicModel model = item(index);
    // Without a table, or before it has a width, 375 stands in. The width is part of the layout's
    // key, so the real width later gets a layout of its own.
    const qreal width = myTableView() && myTableView()->width() > 0 ? myTableView()->width() : 375;
    return m_layouts.layoutFor(model, width, quotesWithNickname());
}

void FeedListViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident == CommunityApi::PraiseFeedPath || task->ident == CommunityApi::DelPraiseFeedPath) {
        const QString fid = task->backs.value(QStringLiteral("fid")).toString();
        // Released before the row is looked up, so an item that has left the list meanwhile does
        // not keep its id blocked.
        m_praising.remove(fid);
        const int index = indexOfItem(fid);
        if (index < 0)
            return;
        DynameicModel model = item(index);
        const bool praise = task->ident == CommunityApi::PraiseFeedPath;
        // The praise state the server now holds is set, not toggled, so a repeated reply changes nothing.
        if (ReplyCodes::isSet(model.is_praise) != praise) {
            model.is_praise = praise ? QStringLiteral("1") : QStringLiteral("0");
            // A count of "7" becomes "8" on praise and "6" on cancel. A count that does not parse
            // as a whole number is taken as 0, and cancelling at 0 stays at 0.
            model.praise_cnt = QString::number(qMax(0, model.praise_cnt.toInt() + (praise ? 1 : -1)));
            updateItem(index, model);
        }
        showAlert(praise ? QStringLiteral("赞+1") : QStringLiteral("取消赞"));
    }
}

// A failed praise call leaves the item's state and count alone and only frees its id, so the
// button can be tapped again.
void FeedListViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident == CommunityApi::PraiseFeedPath || task->ident == CommunityApi::DelPraiseFeedPath)
        m_praising.remove(task->backs.value(QStringLiteral("fid")).toString());
}

// Remembers the top row by item id, not index, since the reply may bring the rows in another
// order. With the offset at 950 and the row starting at 900, 50 is kept; if the row starts at 1100
// after the reply, takeListReply() scrolls to 1150.
void FeedListViewController::reloadKeepingPlace() {
    m_place.reset();
    if (TableView *table = myTableView()) {
        const IndexPath top = table->indexPathForRowAt(QPoint(0, 0));
        if (top.section >= 0)
            m_place = Place{item(top.section).fid, table->contentOffsetY() - table->rectForRow(top).top()};
    }
    reloadShown();
}

bool FeedListViewController::takeListReply(NetTask *task) {
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    if (!result.contains(QStringLiteral("list")))
        return false;
    // The rows move or go: an item is read again from its row.
    m_items.clear();
    if (!configPagedInfo(task->rows, task))
        appendPage(task->rows, task);
    // A reply from the cache leaves the place waiting for the server's reply. That one uses it up
    // even when the item is gone, in which case the scroll position is not touched.
    if (m_place && !task->isDataFromCache) {
        const int index = indexOfItem(m_place->fid);
        if (index >= 0 && myTableView())
            myTableView()->setContentOffsetY(myTableView()->rectForRow({index, 0}).top() + m_place->above);
        m_place.reset();
    }
    return true;
}

void FeedListViewController::didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) {
    Q_UNUSED(view)
    using Action = Index3TableViewCell1_x::Action;
    const Action action = Index3TableViewCell1_x::actionOf(btn);
    const DynameicModel model = item(indexPath.section);
    // Opening a picture needs no item id, so it comes before the check that drops items without
    // one.
    if (action == Action::Picture) {
        openPicture(model);
        return;
    }
    if (model.fid.isEmpty())
        return;
    switch (action) {
    case Action::Praise:
        // The direction comes from the state on show, which changes only with the reply; a second
        // tap before that is stopped in sendPraise().
        if (ReplyCodes::isSet(model.is_praise))
            cancelPraisefeed(model.fid);
        else
            requestPraisefeed(model.fid);
        break;
    case Action::Comment:
        openComment(model);
        break;
    case Action::Avatar:
        openAuthor(model);
        break;
    case Action::Picture:
        break;
    }
}

void FeedListViewController::openComment(const DynameicModel &model) {
    FullScreenViewController *editor = createScreen(QStringLiteral("FundCriticleEditViewController"));
    if (!editor)
        return;
    editor->setPassDic({{QStringLiteral("userId"), model.user_id}, {QStringLiteral("feedId"), model.fid}});
    editor->setBuilder(QStringLiteral("dynameic"));
    // The editor's callback may run after this list is gone, so it holds a weak pointer and checks
    // it first. Only status 0 shows the message and reloads.
    QPointer<FeedListViewController> self(this);
    editor->setDismissProcess([self](int status) {
        if (!self || status != 0)
            return;
        self->showAlert(QStringLiteral("评论成功"));
        self->reloadKeepingPlace();
    });
    reloadsAfter(editor);
    presentViewController(new NavigationController(editor), true);
}

void FeedListViewController::openAuthor(const DynameicModel &model) {
    FullScreenViewController *page = createScreen(QStringLiteral("AttentionUserViewController"));
    if (!page || !navigationController())
        return;
    page->setPassValue(
        HandOverModel::make(QStringLiteral("FundIntelegent"), {{QStringLiteral("user_id"), model.user_id},
                                                               {QStringLiteral("nickname"), model.nickname}}));
    navigationController()->pushViewController(page, true);
}

// The item's own picture goes before the quoted item's; with neither, the tap does nothing.
void FeedListViewController::openPicture(const DynameicModel &model) {
    if (!model.index_img_big.isEmpty())
        SJAvatarBrowser::instance()->showWebImage(model.index_img_big);
    else if (!model.quoted().index_img_big.isEmpty())
        SJAvatarBrowser::instance()->showWebImage(model.quoted().index_img_big);
}

void FeedListViewController::openLink(const QString &address) {
    FundLinkOpener::open(this, address);
}

// Stores half the loaded picture's size on the item, so 300 by 200 becomes 150 by 100. The size is
// part of the layout's key, so the next reload measures the row anew with the picture's real
// shape.
void FeedListViewController::pictureLoaded(const QString &fid, bool quoted, const QSize &size) {
    if (!sizesPictures())
        return;
    const int index = indexOfItem(fid);
    if (index < 0)
        return;
    DynameicModel model = item(index);
    const bool onOld = quoted && model.hasOld() &&
                       ReplyCodes::as<ReplyCodes::PostType>(model.quoted().type) == ReplyCodes::PostType::Pictures;
    DynameicModel target = onOld ? model.quoted() : model;
    if (quoted && !onOld && !model.hasOld())
        return;
    // A width already stored ends here, so a picture reported again after the reload does not set
    // off another reload.
    if (target.iconWidth == float(size.width()) * 0.5f)
        return;
    target.iconWidth = float(size.width()) * 0.5f;
    target.iconHeight = float(size.height()) * 0.5f;
    if (onOld)
        model.old = QVariant::fromValue(target);
    else
        model = target;
    // Written to both copies as in updateItem(), but the table reloads half a second later instead
    // of at once.
    dataArray()[index] = QVariant::fromValue(model);
    m_items.insert(index, model);
    QPointer<FeedListViewController> self(this);
    QTimer::singleShot(500, this, [self] {
        if (self && self->myTableView())
            self->myTableView()->reloadData();
    });
}

// An empty list still has one section, with no rows: its footer, as tall as the whole view, is
// where viewForFooter() puts the no-data view.
int FeedListViewController::numberOfSections(TableView *) {
    return showNoData() ? 1 : int(dataArray().size());
}

int FeedListViewController::numberOfRowsInSection(TableView *, int) {
    return showNoData() ? 0 : 1;
}

TableViewCell *FeedListViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell =
        static_cast<Index3TableViewCell1_x *>(tableView->dequeueReusableCell(Index3TableViewCell1_x::Identifier));
    if (!cell) {
        // Signals are connected only when a cell is made. A reused cell keeps its connections, and
        // connecting again would run each slot twice per signal.
        cell = new Index3TableViewCell1_x;
        connect(cell, &Index3TableViewCell1_x::linkTapped, this, &FeedListViewController::openLink);
        connect(cell, &Index3TableViewCell1_x::pictureLoaded, this, &FeedListViewController::pictureLoaded);
    }
    cell->setDelegate(this);
    cell->setIndexPath(indexPath);
    cell->resize(int(tableView->width()), int(layoutFor(indexPath.section).height));
    cell->fill(item(indexPath.section), layoutFor(indexPath.section));
    return cell;
}

// Takes the height from the same cached layout that cellForRow() fills the cell with, so the two
// agree. The first call for a row's content is the one that measures its text.
qreal FeedListViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return layoutFor(indexPath.section).height;
}

qreal FeedListViewController::heightForHeader(TableView *, int) {
    return Tiny;
}

qreal FeedListViewController::heightForFooter(TableView *, int) {
    return showNoData() ? height() : Tiny;
}

QWidget *FeedListViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}

void FeedListViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    const DynameicModel model = item(indexPath.section);
    if (model.fid.isEmpty() || !navigationController())
        return;
    auto *page =
        qobject_cast<WebViewController *>(ScreenRegistry::shared()->create(QStringLiteral("WebViewController")));
    if (!page)
        return;
    page->setPassDic({{QStringLiteral("dynameicModel"), QVariant::fromValue(model)},
                      {QStringLiteral("WEB_USEAGE"), QStringLiteral("hotPoint")}});
    page->setReqUrlStr(WebAddress::feedPage(model.fid));
    navigationController()->pushViewController(page, true);
}
