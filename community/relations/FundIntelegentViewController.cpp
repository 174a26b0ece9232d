/*
 * Shows the featured experts in a table with one section and one row for each, so an expert's
 * index is the section and not the row. The whole list arrives in one reply and replaces the old
 * one. A follow call runs alone: m_following holds its user, the follow buttons of all cells are
 * disabled meanwhile, and a successful reply asks for the list again instead of changing the row.
 * Avatar taps lead to the user's page and taps on the trade panel to the simulated portfolio
 * screen.
 */
#include "community/relations/FundIntelegentViewController.h"

#include "community/CommunitySession.h"
#include "community/UserPageOpener.h"
#include "community/relations/FundIntelegentTableViewCell.h"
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
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"

#include <QJsonArray>

#include <limits>

void FundIntelegentViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("基金达人"));
    dataArray().clear();
    auto *table = new TableView(this);
    table->setDataSource(this);
    table->setDelegate(this);
    table->setSeparatorsVisible(false);
    table->setGeometry(rect());
    table->show();
    // The table must be set before the first request goes out, since the reply handlers use
    // myTableView() without testing it.
    setMyTableView(table);
    m_tableView = table;
    reloadOnChange(ChangeNotice::Follows | ChangeNotice::Session, [this] { sendReqestData(); });
    setLoadRequests({CommunityApi::ExpertsPath}, [this] { sendReqestData(); });
    sendReqestData();
}

void FundIntelegentViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    CommunitySession::hideBottomBar(this);
}

// Gives an empty expert for an index outside the list; follow ignores such a one because its
// user_id is empty.
FundIntelegent FundIntelegentViewController::expert(int index) const {
    const QVariantList &experts = const_cast<FundIntelegentViewController *>(this)->dataArray();
    return index >= 0 && index < experts.size() ? experts.at(index).value<FundIntelegent>() : FundIntelegent();
}

void FundIntelegentViewController::sendReqestData() {
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(CommunityApi::experts()));
}

// Asks for the opposite of the expert's present relation. One call at a time is allowed for the
// whole screen, so a tap during a call does nothing, whichever expert it is for.
void FundIntelegentViewController::follow(const FundIntelegent &expert) {
    if (!m_following.isEmpty() || expert.user_id.isEmpty() || !CommunitySession::requireSignIn(this))
        return;
    m_following = expert.user_id;
    if (HUD())
        HUD()->show(true);
    DataCenter::datacenter()->requestServer(
        constructNetTask(CommunityApi::follow(expert.user_id, !ReplyCodes::isFollowed(expert.is_follow))));
    // Rebuilds the cells so that their follow buttons show as disabled while the call is out.
    myTableView()->reloadData();
}

void FundIntelegentViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident == CommunityApi::FollowPath || task->ident == CommunityApi::UnfollowPath) {
        // Cleared before the list is asked for again, so that the cells built from the new reply
        // have their buttons enabled.
        m_following.clear();
        // The path of the task tells which way the call went; the reply's body isn't read.
        const bool followed = task->ident == CommunityApi::FollowPath;
        showAlert(followed ? QStringLiteral("已关注") : QStringLiteral("取消关注"));
        sendReqestData();
        OrvexStatistician::event(followed ? QStringLiteral("focusedOnIntelegent")
                                          : QStringLiteral("unFocusedOnIntelegent"),
                                 {{QStringLiteral("from"), QStringLiteral("fundIntelegentView")},
                                  {QStringLiteral("userID"), User::shareInstance()->userId}});
        return;
    }
    if (task->ident != CommunityApi::ExpertsPath)
        return;
    const QJsonArray result = ReplyModels::result(task->datas).toArray();
    // An empty or missing result leaves the experts already shown in place, so the no-data view
    // appears only when there were none before either.
    if (!result.isEmpty()) {
        QVariantList experts;
        // The map names LastOpModel as the type for the nested "last_op" object, which the cell
        // later reads back out of the expert as that type.
        for (const QJsonValue &entry : result)
            experts.append(QVariant::fromValue(Utils::objectWithDictionaryKind<FundIntelegent>(
                entry.toVariant(), {{QStringLiteral("last_op"), QStringLiteral("LastOpModel")}})));
        dataArray() = experts;
    }
    setShowNoData(dataArray().isEmpty());
    myTableView()->reloadData();
}

void FundIntelegentViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident == CommunityApi::FollowPath || task->ident == CommunityApi::UnfollowPath) {
        // The relation is unchanged after a failure; clearing the user and reloading gives the
        // buttons back.
        m_following.clear();
        myTableView()->reloadData();
    }
}

void FundIntelegentViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    // Each expert has its own section, so the row would be 0 for all of them.
    const FundIntelegent chosen = expert(indexPath.section);
    if (btn->tag() == FundIntelegentTableViewCell::FollowTag) {
        follow(chosen);
    } else if (btn->tag() == FundIntelegentTableViewCell::UserTag) {
        UserPageOpener::pushReference(this, QVariant::fromValue(chosen));
    }
}

void FundIntelegentViewController::orderTouchEvent(int index) {
    // Leaves early for an index the list no longer has, or when there is no navigation controller
    // to push on.
    if (index < 0 || index >= expertCount() || !navigationController())
        return;
    ViewController *screen = ScreenRegistry::shared()->create(QStringLiteral("OtherSimulateViewController"));
    // The expert is handed over before the push, so the screen has its value when it is shown. The
    // cast yields null for a screen of another kind, which then gets no value.
    if (auto *page = qobject_cast<FullScreenViewController *>(screen))
        page->setPassValue(QVariant::fromValue(expert(index)));
    navigationController()->pushViewController(screen, true);
}

int FundIntelegentViewController::numberOfSections(TableView *) {
    // One section stays when there is no data, because the no-data view is a section footer and
    // needs a section to belong to; that section has no rows.
    return showNoData() ? 1 : expertCount();
}

int FundIntelegentViewController::numberOfRowsInSection(TableView *, int) {
    return showNoData() ? 0 : 1;
}

TableViewCell *FundIntelegentViewController::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    auto *cell = new FundIntelegentTableViewCell;
    cell->setIndexPath(indexPath);
    cell->setDelegate(this);
    cell->resize(int(tableView->width()), int(RowHeight));
    cell->fill(expert(indexPath.section));
    // Needed after fill, as the cell itself knows nothing of a call that is out.
    cell->isFollowBtn()->setEnabled(m_following.isEmpty());
    const int section = indexPath.section;
    // The section is captured by value when the cell is built, so a tap reports the position the
    // expert had then; the reload after a new list builds new cells with new positions.
    connect(cell, &FundIntelegentTableViewCell::orderTouched, this, [this, section] { orderTouchEvent(section); });
    return cell;
}

qreal FundIntelegentViewController::heightForRow(TableView *, const IndexPath &) {
    return RowHeight;
}

qreal FundIntelegentViewController::heightForHeader(TableView *, int section) {
    // The first section's header is a positive number so small that no gap shows; later sections
    // are set 10 apart.
    return section == 0 ? std::numeric_limits<float>::min() : 10;
}

qreal FundIntelegentViewController::heightForFooter(TableView *tableView, int section) {
    // Without data the footer is as tall as the screen, leaving the no-data view all the room.
    return showNoData() ? height() : PagedTableViewController::heightForFooter(tableView, section);
}

QWidget *FundIntelegentViewController::viewForFooter(TableView *, int) {
    return showNoData() ? nodataView() : nullptr;
}
