/*
 * Offers suggested users to a new user and ends the first visit. The suggestions reply fills
 * m_attentionUserArray with each user ticked, and the table shows that list under an introduction
 * row, so a table row is one ahead of its list entry. A tap on a tick changes the entry, and
 * rightAction sends the ids still ticked. Both ways out, the follow reply and going back, pass
 * through finishFirstVisit before the screen is dismissed.
 */
#include "community/relations/RecommendAttentionViewController.h"

#include "community/CommunitySession.h"
#include "community/relations/RecommendAttentionTableViewCell.h"
#include "core/api/CommunityApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "platform/Button.h"

#include <QPointer>

void RecommendAttentionViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("推荐关注"));
    leftbtn()->hide();
    rightBtn()->setText(QStringLiteral("立即进入"));
    rightBtn()->setFixedSize(rightBtn()->sizeHint());
    rightBtn()->show();
    auto *table = new TableView(this);
    table->setDataSource(this);
    table->setDelegate(this);
    table->setGeometry(rect());
    table->show();
    setMyTableView(table);
    m_tableView = table;
    setLoadRequests({CommunityApi::SuggestionsPath}, [this] { requestSuggestions(); });
    requestSuggestions();
}

void RecommendAttentionViewController::requestSuggestions() {
    DataCenter::datacenter()->requestServer(constructNetTask(CommunityApi::suggestions()));
}

// Built from the list and not from the cells, so rows out of view count too. Users 7, 8 and 9 with
// 8 unticked give "7,9"; with no tick the string is empty.
QString RecommendAttentionViewController::tickedIds() const {
    QStringList ids;
    for (const RecommentUserInfo &user : m_attentionUserArray) {
        if (user.isAttention)
            ids.append(user.userId);
    }
    return ids.join(QLatin1Char(','));
}

void RecommendAttentionViewController::rightAction() {
    // One follow request at a time: further presses are dropped until processTask or
    // processTaskError clears the flag.
    if (m_sending)
        return;
    m_sending = true;
    DataCenter::datacenter()->requestServer(constructNetTask(CommunityApi::follows(tickedIds())));
}

void RecommendAttentionViewController::finishFirstVisit() {
    User::shareInstance()->is_first = QString::number(int(ReplyCodes::FirstSignIn::Welcomed));
    MobileSession::shareInstance()->save();
}

// The keyboard's back leaves as the first visit's own way out does, following no one.
void RecommendAttentionViewController::keyBack() {
    leftAction();
}

void RecommendAttentionViewController::leftAction() {
    finishFirstVisit();
    // Fetched before the dismissal, so the callback is in hand whatever then happens to this
    // screen.
    const auto process = dismissProcess();
    dismissViewController(true);
    if (process)
        process(0);
}

void RecommendAttentionViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    if (task->ident == CommunityApi::FollowsPath) {
        m_sending = false;
        finishFirstVisit();
        const auto process = dismissProcess();
        // The callback is captured by value and this is not, so it can run once the screen is
        // gone.
        dismissViewController(true, [process] {
            if (process)
                process(0);
        });
        return;
    }
    // Any reply other than the follow one lands here as suggestions. The new list replaces the old
    // one together with the viewer's ticks.
    m_attentionUserArray = ReplyModels::listOf<RecommentUserInfo>(ReplyModels::result(task->datas));
    for (RecommentUserInfo &user : m_attentionUserArray)
        user.isAttention = true;
    if (myTableView())
        myTableView()->reloadData();
}

void RecommendAttentionViewController::processTaskError(NetTask *task) {
    PagedTableViewController::processTaskError(task);
    if (task->ident == CommunityApi::FollowsPath)
        m_sending = false;
}

void RecommendAttentionViewController::didClickInView(Button *btn, QWidget *, const IndexPath &indexPath) {
    // Row 0 is the introduction, so row 3 is entry 2. Row 0 itself gives -1 and is turned away
    // below.
    const int index = indexPath.row - 1;
    if (index < 0 || index >= m_attentionUserArray.size())
        return;
    RecommentUserInfo &user = m_attentionUserArray[index];
    user.isAttention = !user.isAttention;
    btn->setSelected(user.isAttention);
}

int RecommendAttentionViewController::numberOfSections(TableView *) {
    return 1;
}

int RecommendAttentionViewController::numberOfRowsInSection(TableView *, int) {
    return int(m_attentionUserArray.size()) + 1;
}

TableViewCell *RecommendAttentionViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == 0)
        return new RecommendAttentionTableViewCell0;
    auto *cell = new RecommendAttentionTableViewCell;
    cell->setIndexPath(indexPath);
    cell->setDelegate(this);
    // value() hands back a default user for an index outside the list, where operator[] would not
    // allow it.
    cell->fill(m_attentionUserArray.value(indexPath.row - 1));
    return cell;
}

qreal RecommendAttentionViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    // The introduction keeps the proportion 80 to 375: 80 high at a width of 375, 160 at 750.
    return indexPath.row == 0 ? width() * 80.0 / 375.0 : 65;
}
