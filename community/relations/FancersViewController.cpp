/*
 * Shows a paged list of followed users or fans and lets the viewer follow or unfollow from a row.
 * The values in passDic choose the request: "action" picks the kind of list, and the presence of
 * "destId" picks another user's list over the viewer's own. Replies come back to processTask,
 * which tells follow replies from list pages by the task's path. Rows are kept as FanceInfo values
 * in dataArray, and m_following holds the users whose follow call is still out, so that cellForRow
 * can disable their buttons.
 */
#include "community/relations/FancersViewController.h"

#include "community/CommunitySession.h"
#include "community/UserPageOpener.h"
#include "community/relations/FancersTableViewCell.h"
#include "community/relations/RelationCode.h"
#include "core/api/CommunityApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "platform/Button.h"

#include <QJsonObject>

namespace {
constexpr qreal RowHeight = 60;
} // namespace

void FancersViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    addPagedTable();
    // Each row says whether the viewer follows that user.
    reloadOnChange(ChangeNotice::Follows | ChangeNotice::Session, [this] { refresh(); });
    // All four list paths are named because only passDic decides, in requestPage, which of them
    // this screen asks for.
    setListRequests({CommunityApi::FollowListPath, CommunityApi::OtherFollowListPath, CommunityApi::FansListPath,
                     CommunityApi::OtherFansListPath});
    refresh();
}

void FancersViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    CommunitySession::hideBottomBar(this);
}

// Gives an empty FanceInfo for an index outside the list, so callers test for an empty user_id
// instead of checking the range. The cast is needed because dataArray isn't const; the list is
// only read here.
FanceInfo FancersViewController::row(int index) const {
    const QVariantList &rows = const_cast<FancersViewController *>(this)->dataArray();
    return index >= 0 && index < rows.size() ? rows.at(index).value<FanceInfo>() : FanceInfo();
}

void FancersViewController::requestPage() {
    const QString action = passDic().value(QStringLiteral("action")).toString();
    if (action == QLatin1String("hisAttention"))
        sendReqestData();
    else if (action == QLatin1String("hisFancers"))
        sendReqestDataForHisFances();
    else
        hideHUD(); // load-more showed it, and there is no list to ask for
}

// The key's presence decides, not its value: a "destId" that is there but empty still asks for the
// other user's list.
void FancersViewController::sendReqestData() {
    if (passDic().contains(QStringLiteral("destId")))
        sendList(CommunityApi::otherFollowList(destId(), currentPage(), pageSize()));
    else
        sendList(CommunityApi::followList(currentPage(), pageSize()));
}

void FancersViewController::sendReqestDataForHisFances() {
    if (passDic().contains(QStringLiteral("destId")))
        sendList(CommunityApi::otherFansList(destId(), currentPage(), pageSize()));
    else
        sendList(CommunityApi::fansList(currentPage(), pageSize()));
}

void FancersViewController::sendList(const NetRequest &request) {
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(request));
}

QString FancersViewController::destId() {
    return Utils::getNotNilString(passDic().value(QStringLiteral("destId")));
}

// Flips the relation to the row's user. Nothing is sent for a row without a user or for one whose
// call is still out, and sign-in is checked last, so it is only required when there is something
// to send.
void FancersViewController::follow(int index) {
    const FanceInfo info = row(index);
    if (info.user_id.isEmpty() || m_following.contains(info.user_id) || !CommunitySession::requireSignIn(this))
        return;
    // Marked by user and not by row, so a second tap on this user is ignored while other users can
    // still be followed. Both processTask and processTaskError must take the mark off again, or
    // the button stays disabled.
    m_following.insert(info.user_id);
    // The second argument is the wanted state: a user who is followed now gives false, which asks
    // for an unfollow.
    NetTask *task = constructNetTask(CommunityApi::follow(info.user_id, !ReplyCodes::isFollowed(info.is_follow)));
    task->backs.insert(QStringLiteral("findex"), QString::number(index));
    // Travels with the task so that the reply or the error can be matched to its user.
    task->backs.insert(QStringLiteral("fuserId"), info.user_id);
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(task);
    // Uses the copy taken before the call, so a user followed at the time of the tap is reported
    // as an unfollow.
    OrvexStatistician::event(ReplyCodes::isFollowed(info.is_follow) ? QStringLiteral("unFocusedOnIntelegent")
                                                                    : QStringLiteral("focusedOnIntelegent"),
                             {{QStringLiteral("from"), QStringLiteral("fancersView")},
                              {QStringLiteral("userID"), User::shareInstance()->userId}});
    // Rebuilds the cells, and cellForRow then disables the button of the user just marked.
    if (myTableView())
        myTableView()->reloadData();
}

// Handles two kinds of reply. A follow or unfollow reply changes one user's relation in place and
// returns, so that it is never read as a page of the list; anything else is taken as a list page.
void FancersViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident == CommunityApi::FollowPath || task->ident == CommunityApi::UnfollowPath) {
        const QString user = task->backs.value(QStringLiteral("fuserId")).toString();
        // Must come before the reload below, since cellForRow reads the set to decide whether the
        // button is enabled.
        m_following.remove(user);
        // The row is found by its user: a refresh may have moved it since the tap.
        for (QVariant &entry : dataArray()) {
            // value() gives a copy, so the changed info has to be stored back into the entry,
            // which refers to the element in dataArray.
            FanceInfo info = entry.value<FanceInfo>();
            if (info.user_id != user)
                continue;
            const QJsonObject result = ReplyModels::result(task->datas).toObject();
            // The new relation is the server's answer, not a guess from the tap, so a follow can
            // also come back as a mutual one.
            info.is_follow = Utils::getNotNilString(result.value(QStringLiteral("relation")).toVariant());
            entry = QVariant::fromValue(info);
        }
        if (myTableView())
            myTableView()->reloadData();
        return;
    }
    const QJsonObject reply = task->datas.value(QStringLiteral("data")).toObject();
    // A reply without "result" empties the list, earlier pages included, and brings up the no-data
    // footer.
    if (!reply.contains(QStringLiteral("result"))) {
        dataArray().clear();
        setShowNoData(true);
        if (myTableView())
            myTableView()->reloadData();
        return;
    }
    QVariantList items;
    for (const FanceInfo &info : ReplyModels::listOf<FanceInfo>(reply.value(QStringLiteral("result"))))
        items.append(QVariant::fromValue(info));
    // The page is appended only if configPagedInfo has not dealt with it.
    if (!configPagedInfo(items, task))
        appendPage(items, task);
}

// A failed follow leaves is_follow as it was; only the mark is removed, and the reload makes the
// button usable again for another try.
void FancersViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident == CommunityApi::FollowPath || task->ident == CommunityApi::UnfollowPath) {
        m_following.remove(task->backs.value(QStringLiteral("fuserId")).toString());
        if (myTableView())
            myTableView()->reloadData();
    }
}

QVariantMap FancersViewController::userFields(const FanceInfo &info) const {
    return {{QStringLiteral("user_id"), info.user_id},
            {QStringLiteral("nickname"), info.nickname},
            {QStringLiteral("headimgurl"), info.headimgurl},
            {QStringLiteral("is_follow"), info.is_follow}};
}

// Only the avatar is told apart by its tag; a tap on any other button counts as a follow tap.
void FancersViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    if (btn->tag() == FancersTableViewCell::AvatarTag) {
        UserPageOpener::push(this, userFields(row(indexPath.row)));
        return;
    }
    follow(indexPath.row);
}

void FancersViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    const FanceInfo info = row(indexPath.row);
    if (info.user_id.isEmpty())
        return;
    QVariantMap fields = userFields(info);
    // Added only for a tap on the row; the avatar's way to the page goes without the rate.
    fields.insert(QStringLiteral("total_profit_rate"), info.earn_rate);
    UserPageOpener::showOnStack(this, fields);
}

int FancersViewController::numberOfSections(TableView *) {
    return 1;
}

int FancersViewController::numberOfRowsInSection(TableView *, int) {
    return int(dataArray().size());
}

TableViewCell *FancersViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    auto *cell = new FancersTableViewCell;
    cell->setIndexPath(indexPath);
    cell->setDelegate(this);
    const FanceInfo info = row(indexPath.row);
    cell->fill(info);
    // Must follow fill, which enables the button for every user.
    cell->isFollowBtn()->setEnabled(!m_following.contains(info.user_id));
    return cell;
}

qreal FancersViewController::heightForRow(TableView *, const IndexPath &) {
    return RowHeight;
}

qreal FancersViewController::heightForFooter(TableView *tableView, int section) {
    // Without data the footer takes the full height of the screen, so the no-data view fills it.
    return showNoData() ? height() : PagedTableViewController::heightForFooter(tableView, section);
}

QWidget *FancersViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}
