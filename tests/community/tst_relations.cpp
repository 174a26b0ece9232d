/*
 * Drives the follow and fans lists, the follow suggestions and the expert list against the
 * development server. Expected values come from the world the server answers from, or from
 * scripted replies where the world cannot give the case. In the lists a tap on a row's button
 * sends a request by the row's relation code, and the reply decides what the row shows next; the
 * experts are loaded again instead. Screens load asynchronously, so scripts and changes to the
 * world come before the push, and data is waited for before a cell is used.
 */
#include "CommunityTesting.h"

#include "community/relations/FancersTableViewCell.h"
#include "community/relations/FancersViewController.h"
#include "community/relations/FundIntelegentTableViewCell.h"
#include "community/relations/FundIntelegentViewController.h"
#include "community/relations/RecommendAttentionTableViewCell.h"
#include "community/relations/RecommendAttentionViewController.h"
#include "core/web/HandOverModel.h"
#include "core/widgets/ColouredLabels.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/TradingCalendar.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/TabChain.h"
#include "tests/support/SeenText.h"
#include "tests/support/WorldSession.h"

namespace {

// Answers with relation 3 whatever was sent, even to an unfollow. A row that turns to 3 has
// therefore taken its state from the reply and not worked it out from the button tapped.
const QByteArray FollowReply = R"({"code":"100","message":"","data":{"result":{"relation":"3"}}})";

// The action chooses between follows and fans. A destId is put in only when given, because its
// absence is what makes the list the viewer's own.
FancersViewController *fansList(const QString &action, const QString &destId = QString()) {
    auto *screen = new FancersViewController;
    screen->setPassDic({{"action", action}});
    if (!destId.isEmpty())
        screen->passDic().insert("destId", destId);
    return screen;
}

// The return of `user`'s portfolio as the user's own page has it, with two decimals as the lists show it.
QString portfolioRate(DevServer &server, const QString &user, const char *key = "count_profit") {
    // A missing figure would pass through an empty string to 0.00, while the lists show "--"
    // there. Use this for users who have a portfolio. A rate of "12.3" comes back as "12.30".
    const QJsonValue held = WorldSession::resultOf(server, "GET", "account/GetUserHoldFund", {{"userId", user}});
    return QString::number(held[key].toString().toDouble(), 'f', 2);
}

// Gives null when the row has no cell of this type. The tests call it anew after a change, so they
// do not hold on to a cell the table may have replaced.
FancersTableViewCell *fanCell(FancersViewController *screen, int row) {
    return qobject_cast<FancersTableViewCell *>(screen->tableView()->cellForRow({0, row}));
}

// Makes `user` follow, or be followed by, people of the world until the list holds `count` of them.
void growList(DevWorld &world, const QString &user, bool fans, int count) {
    // Ids are stored as text; the cast orders them as numbers, so the people picked are the same
    // in each run.
    for (const QJsonObject &person : world.rows("SELECT id FROM users ORDER BY CAST(id AS INTEGER)")) {
        // Counted again in each round, since somebody already in the list adds nothing. With 11 in
        // the list and 12 wanted, the loop passes over those present until one new person counts.
        // A longer list is left as it is, and one that runs out of people ends short without an
        // error.
        const DevPeople::Counts counts = DevPeople::counts(world, user).value();
        if ((fans ? counts.fans : counts.follows) >= count)
            return;
        const QString id = person.value("id").toString();
        if (id != user)
            fans ? DevPeople::follow(world, id, user, true) : DevPeople::follow(world, user, id, true);
    }
}

// An empty name stands for a button without a picture. Otherwise the pixels are compared, so the
// picture has to be asked for in the size the cell uses, 64 by 27: the same picture in another
// size would not be equal.
bool showsImage(Button *button, const QString &name) {
    const QImage shown = button->backgroundImage(Button::Normal).toImage();
    if (name.isEmpty())
        return shown.isNull();
    return shown == Image::named(name, QSize(64, 27)).toImage();
}

} // namespace

class tst_Relations : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<CommunityScreenFixture>(); }
    // The user is a shared object that outlives a test, and the suggestions set is_first to "2".
    // Putting it back to "1" keeps the tests independent of their order.
    void init() {
        m_fixture->reset();
        m_fixture->signIn();
        User::shareInstance()->is_first = "1";
    }
    void cleanup() { m_fixture->close(); }

    // Follow and fans lists.

    void listsAskTheirPathPageByPage_data() {
        // Whose list it is decides the path, and the fans of another user are the one case sent as
        // POST. The totals lie above ten, so each list needs a second page.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("destId");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("total");
        QTest::newRow("own follows") << "hisAttention" << QString() << "relate/followlist"
                                     << "GET" << 12;
        QTest::newRow("own fans") << "hisFancers" << QString() << "relate/fanslist"
                                  << "GET" << 12;
        QTest::newRow("another's follows") << "hisAttention"
                                           << "30001"
                                           << "relate/tafollowlist"
                                           << "GET" << 13;
        QTest::newRow("another's fans") << "hisFancers"
                                        << "30001"
                                        << "relate/tafanslist"
                                        << "POST" << 13;
    }

    void listsAskTheirPathPageByPage() {
        QFETCH(QString, action);
        QFETCH(QString, destId);
        QFETCH(QString, path);
        QFETCH(QString, method);
        QFETCH(int, total);
        // Without a destId the list is the viewer's, and it is the viewer whose people have to be
        // added.
        const QString owner = destId.isEmpty() ? User::shareInstance()->userId : destId;
        // Done before the push, or the first page could be answered from the shorter list.
        growList(m_fixture->server->world(), owner, action == "hisFancers", total);
        auto *screen = fansList(action, destId);
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 10);
        // The first request shows the paging at its start. tuserId must be missing for an own list
        // and not merely empty, hence the check with contains().
        const DevServer::Request first = m_fixture->requests(path).first();
        QCOMPARE(first.method, method);
        QCOMPARE(first.params.value("page"), QString("1"));
        QCOMPARE(first.params.value("pageSize"), QString("10"));
        QCOMPARE(first.params.contains("tuserId"), !destId.isEmpty());
        QCOMPARE(first.params.value("userAuthStr"), User::shareInstance()->userAuthStr);

        // The second page brings the remainder: two people for a total of 12, three for 13.
        screen->loadMoreAction();
        WAIT_COMPARE(screen->dataArray().size(), total);
        // The short last page is asked for again and adds nothing.
        screen->loadMoreAction();
        WAIT_VERIFY(Toast::history().contains(PagedTableViewController::NoMoreData));
        // The page number stays at 2 because that page was not full. Moving on to page 3 would
        // pass over people who join page 2 later, and adding its answer again would repeat the
        // rows, which the next check rules out.
        QCOMPARE(m_fixture->requests(path).last().params.value("page"), QString("2"));
        QCOMPARE(screen->dataArray().size(), total);
        QCOMPARE(screen->tableView()->numberOfRowsInSection(0), total);
        // Each row's button is the viewer's relation to that person.
        for (int row = 0; row < screen->dataArray().size(); ++row) {
            // The expected relation starts from the viewer even in another user's list: the button
            // says what the viewer may do, not how the list's owner stands to the person.
            const FanceInfo person = screen->row(row);
            QCOMPARE(person.is_follow, QString::number(DevPeople::relation(
                                           m_fixture->server->world(), User::shareInstance()->userId, person.user_id)));
        }
    }

    void relationCodesPickButtonAndRequest_data() {
        // The row is an index into the codes of the test below. Codes 0 and 1 lead to a follow and
        // 2 and 3 to an unfollow. A code beyond these has no picture and still unfollows, while
        // null or no code at all counts as 0.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("path");
        QTest::newRow("0") << 0 << "+关注"
                           << "relate/follow";
        QTest::newRow("1") << 1 << "√关注"
                           << "relate/follow";
        QTest::newRow("2") << 2 << "已关注"
                           << "relate/unfollow";
        QTest::newRow("3") << 3 << "相互关注"
                           << "relate/unfollow";
        QTest::newRow("out of range") << 4 << QString() << "relate/unfollow";
        QTest::newRow("null") << 5 << "+关注"
                              << "relate/follow";
        QTest::newRow("missing") << 6 << "+关注"
                                 << "relate/follow";
    }

    // The world answers only the codes 0, 2 and 3; the others come as a server might send them.
    void relationCodesPickButtonAndRequest() {
        QFETCH(int, row);
        QFETCH(QString, image);
        QFETCH(QString, path);
        // Undefined marks the person whose entry leaves the key out, which is a different case
        // from a key holding null. The fifth code is "5", so index 4 in the data is the one out of
        // range.
        const QList<QJsonValue> codes{"0", "1", "2", "3", "5", QJsonValue::Null, QJsonValue::Undefined};
        QJsonArray rows;
        for (int i = 0; i < codes.size(); ++i) {
            // The ids run on from 30001, so the row at index 4 is user 30005 and a request sent
            // for the wrong row is told by its fuserId.
            QJsonObject person{{"user_id", QString::number(30001 + i)}, {"nickname", "投资者"}, {"earn_rate", "1"}};
            if (!codes.at(i).isUndefined())
                person.insert("is_follow", codes.at(i));
            rows.append(person);
        }
        m_fixture->server->script("relate/fanslist", DevServer::Reply::success(rows));
        auto *screen = fansList("hisFancers");
        m_fixture->push(screen);
        // Seven codes make seven rows, which fit on one page, so the scripted answer is the whole
        // list.
        WAIT_COMPARE(screen->dataArray().size(), 7);
        FancersTableViewCell *cell = fanCell(screen, row);
        QVERIFY(showsImage(cell->isFollowBtn(), image));
        // Scripted after the list has loaded and before the tap. For the row with code 3 the reply
        // changes nothing that can be seen, so there the request and the event are what prove the
        // tap.
        m_fixture->server->script(path, DevServer::Reply::json(FollowReply));
        cell->isFollowBtn()->click();
        WAIT_COMPARE(m_fixture->requests(path).size(), 1);
        const DevServer::Request request = m_fixture->requests(path).first();
        QCOMPARE(request.method, QString("POST"));
        QCOMPARE(request.params.value("fuserId"), screen->row(row).user_id);
        QCOMPARE(request.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
        // The request being recorded does not mean that its reply has been handled, so the new
        // code is waited for as well.
        WAIT_COMPARE(screen->row(row).is_follow, QString("3"));
        QVERIFY(showsImage(fanCell(screen, row)->isFollowBtn(), "相互关注"));
        // The event tells which way the tap went, and it has to agree with the path of the
        // request.
        QVERIFY(
            m_fixture->eventIds().contains(path == "relate/follow" ? "focusedOnIntelegent" : "unFocusedOnIntelegent"));
    }

    // Two rows are needed: one to tap, and one to show that the reply for the first leaves its
    // neighbour alone.
    void followWaitsForItsReplyAndChangesOnlyItsRow() {
        auto *screen = fansList("hisAttention");
        m_fixture->push(screen);
        WAIT_VERIFY(screen->dataArray().size() >= 2);
        const QString second = screen->row(1).is_follow;
        // The delay of 300 ms keeps the request open while the button is checked and tapped again.
        // Both paths are scripted because the relation the world holds for the first row decides
        // which is used.
        m_fixture->server->script("relate/follow", DevServer::Reply::delayed(300, FollowReply));
        m_fixture->server->script("relate/unfollow", DevServer::Reply::delayed(300, FollowReply));
        fanCell(screen, 0)->isFollowBtn()->click();
        QVERIFY(!fanCell(screen, 0)->isFollowBtn()->isEnabled());
        // Clicking a disabled button does nothing in Qt, so the second tap must not send a
        // request. The sum over both paths stays 1, whichever the first tap took.
        fanCell(screen, 0)->isFollowBtn()->click();
        WAIT_COMPARE(screen->row(0).is_follow, QString("3"));
        QCOMPARE(m_fixture->requests("relate/follow").size() + m_fixture->requests("relate/unfollow").size(), 1);
        // The button has to come back with the reply, or the person could not be unfollowed
        // without reloading the list.
        QVERIFY(fanCell(screen, 0)->isFollowBtn()->isEnabled());
        QCOMPARE(screen->row(1).is_follow, second);
        renderToPng(m_fixture->window.get(), "follow_list");

        // A failed change leaves the row as it was and the button usable.
        m_fixture->server->script("relate/follow", DevServer::Reply::failure("-3", "用户不存在"));
        m_fixture->server->script("relate/unfollow", DevServer::Reply::failure("-3", "用户不存在"));
        // The second row has not been touched yet, so its remembered code still holds. Whichever
        // path the tap takes fails with the same message, and the toast shows that the failure was
        // handled before the row is compared.
        fanCell(screen, 1)->isFollowBtn()->click();
        WAIT_VERIFY(Toast::history().contains("用户不存在"));
        QCOMPARE(screen->row(1).is_follow, second);
        QVERIFY(fanCell(screen, 1)->isFollowBtn()->isEnabled());
    }

    // 我的关注 after a follow from a user page: the person is listed with the button the relation gives.
    void aFollowShowsInTheFollowList() {
        // The follow is written straight into the world, as another screen would have left it,
        // before the list is opened.
        const QString viewer = User::shareInstance()->userId;
        DevPeople::follow(m_fixture->server->world(), viewer, "30008", true);
        auto *screen = fansList("hisAttention");
        m_fixture->push(screen);
        WAIT_VERIFY(!screen->dataArray().isEmpty());
        // The latest follow stands first. Code 2 means that the viewer follows this person without
        // being followed back, which the picture below has to say.
        QCOMPARE(screen->row(0).user_id, QString("30008"));
        QCOMPARE(screen->row(0).is_follow, QString("2"));
        QVERIFY(showsImage(fanCell(screen, 0)->isFollowBtn(), "已关注"));
        // The rows loaded are compared with the world's own count, which works as long as the
        // follows fit on one page of ten. Both numbers become text because their types differ and
        // QCOMPARE wants equal ones.
        QCOMPARE(QString::number(screen->dataArray().size()),
                 QString::number(DevPeople::counts(m_fixture->server->world(), viewer).value().follows));
        renderToPng(m_fixture->window.get(), "follow_list_after_follow");
    }

    // The list is loaded while signed in and the session is ended afterwards, so it is the tap
    // that meets the missing session. It must offer to sign in and send nothing.
    void signedOutFollowAsksForSignIn() {
        auto *screen = fansList("hisFancers");
        m_fixture->push(screen);
        WAIT_VERIFY(!screen->dataArray().isEmpty());
        CommunityScreenFixture::signOut();
        fanCell(screen, 0)->isFollowBtn()->click();
        QVERIFY(m_fixture->joinPanelShown());
        QVERIFY(m_fixture->requests("relate/follow").isEmpty());
    }

    void ownRowHasNoFollowButtonAndTagShowsTheRate() {
        // Fans with the returns of their portfolios, and one without a portfolio.
        for (const char *fan : {"30001", "30003", "2004"})
            DevPeople::follow(m_fixture->server->world(), fan, "30004", true);
        // The viewer has to be among the fans of 30004 already, since the loop above does not add
        // them; the check on the own row fails otherwise.
        auto *screen = fansList("hisFancers", "30004");
        m_fixture->push(screen);
        WAIT_VERIFY(!screen->dataArray().isEmpty());
        // Finds the row by id, because the order of the fans is not what is tested here. It gives
        // -1 for somebody not in the list.
        const auto rowOf = [screen](const QString &id) {
            for (int row = 0; row < screen->dataArray().size(); ++row) {
                if (screen->row(row).user_id == id)
                    return row;
            }
            return -1;
        };
        const int own = rowOf(User::shareInstance()->userId);
        QVERIFY(own >= 0);
        // Nobody can follow themselves, so the viewer's row hides the button while another fan's
        // row keeps it.
        QVERIFY(fanCell(screen, own)->isFollowBtn()->isHidden());
        QVERIFY(!fanCell(screen, rowOf("30001"))->isFollowBtn()->isHidden());
        QVERIFY(fanCell(screen, rowOf("30001"))->fundCodeLB()->isHidden());
        for (const char *fan : {"30001", "30003"})
            QCOMPARE(fanCell(screen, rowOf(fan))->totalProfitLB()->text(),
                     QString("总收益:%1%").arg(portfolioRate(*m_fixture->server, fan)));
        // Without a portfolio there is no figure, which is no zero.
        QCOMPARE(fanCell(screen, rowOf("2004"))->totalProfitLB()->text(), QString("总收益:--"));
        renderToPng(m_fixture->window.get(), "fans_list");
    }

    // The code says success but the answer holds no list. It has to end like an empty list, with
    // the notice that there is no data.
    void listWithoutResultShowsNoData() {
        m_fixture->server->script("relate/fanslist", DevServer::Reply::json(R"({"code":"100","data":{}})"));
        auto *screen = fansList("hisFancers");
        m_fixture->push(screen);
        WAIT_VERIFY(screen->showNoData());
        // The notice is the footer of the section and takes the full height of the screen, so it
        // fills the table that has no rows.
        QCOMPARE(screen->heightForFooter(screen->tableView(), 0), qreal(screen->height()));
        QCOMPARE(screen->viewForFooter(screen->tableView(), 0), screen->nodataView());
    }

    void rowRetargetsTheUserPageBelow_data() {
        // A user page lies below the fans list in both cases. They differ in whether it has its
        // view, so the new user has to arrive either way.
        QTest::addColumn<bool>("shownBefore");
        QTest::newRow("shown before") << true;
        // A page put on the stack under another has not loaded its view yet.
        QTest::newRow("never shown") << false;
    }
    void rowRetargetsTheUserPageBelow() {
        QFETCH(bool, shownBefore);
        // Created by name through the registry, as a plain ViewController; the cast further down
        // is needed to read what it was handed.
        ViewController *userPage = ScreenRegistry::shared()->create("AttentionUserViewController");
        auto *screen = fansList("hisFancers", "30001");
        if (shownBefore) {
            m_fixture->push(userPage);
            m_fixture->push(screen);
        } else {
            // Setting the whole stack at once puts the user page under the list without ever
            // showing it. Two pushes would load its view, and the check below makes sure that this
            // has not happened.
            m_fixture->nav->setViewControllers(
                m_fixture->nav->viewControllers() + QList<ViewController *>{userPage, screen}, false);
            QVERIFY(!userPage->isViewLoaded());
        }
        WAIT_VERIFY(screen->dataArray().size() > 2);
        // Taken with the list on top. The tap should go back to the user page below, so the stack
        // gets one shorter; pushing a second user page would make it one longer.
        const int depth = int(m_fixture->nav->viewControllers().size());
        const FanceInfo tapped = screen->row(2);
        screen->didSelectRow(screen->tableView(), {0, 2});
        QCOMPARE(m_fixture->top(), userPage);
        QCOMPARE(int(m_fixture->nav->viewControllers().size()), depth - 1);
        // The page below gets the tapped person through its passValue. The rate changes its name
        // on the way: the row's earn_rate arrives as total_profit_rate.
        const QVariant reference = qobject_cast<FullScreenViewController *>(userPage)->passValue();
        QCOMPARE(HandOverModel::field(reference, "user_id"), tapped.user_id);
        QCOMPARE(HandOverModel::field(reference, "total_profit_rate"), tapped.earn_rate);
    }

    // Follow suggestions.

    void suggestionsFollowTheTickedUsersOnce() {
        auto *screen = new RecommendAttentionViewController;
        // The status starts at -1, so the 0 compared below can only have come from the completion.
        // The lambda holds both locals by reference, which is sound as long as the screen reports
        // before this test returns.
        int calls = 0;
        int status = -1;
        screen->setDismissProcess([&](int s) {
            ++calls;
            status = s;
        });
        m_fixture->opener->presentViewController(new NavigationController(screen), false);
        WAIT_COMPARE(screen->attentionUserArray().size(), 4);
        // Four people make five rows, since row 0 is not one of them. The first person is
        // therefore in row 1 and the second in row 2.
        QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 5);
        auto *first = qobject_cast<RecommendAttentionTableViewCell *>(screen->tableView()->cellForRow({0, 1}));
        // Posts in the posts label, fans in the fans label, as the user's page counts them; above 99 reads "99+".
        const DevPeople::Counts counts = DevPeople::counts(m_fixture->server->world(), "30005").value();
        QCOMPARE(first->hotPointNumLB()->text(), QString::number(counts.posts));
        QCOMPARE(first->fanceNumLB()->text(), QString::number(counts.fans));
        QCOMPARE(RecommendAttentionTableViewCell::countText("99"), QString("99"));
        QCOMPARE(RecommendAttentionTableViewCell::countText("100"), QString("99+"));
        // The suggestions come ticked, so a tap takes somebody out. Unticking the second leaves
        // three of the four ids, joined by commas in the order of the list.
        QVERIFY(first->attenBtn()->isSelected());
        renderToPng(m_fixture->window.get(), "follow_suggestions");

        auto *second = qobject_cast<RecommendAttentionTableViewCell *>(screen->tableView()->cellForRow({0, 2}));
        second->attenBtn()->click();
        QVERIFY(!second->attenBtn()->isSelected());
        QCOMPARE(screen->tickedIds(), QString("30005,30007,30008"));

        m_fixture->server->script("Relate/Follows",
                                  DevServer::Reply::delayed(300, R"({"code":"100","data":{"result":{}}})"));
        // The second tap falls into the 300 ms before the reply. It must neither send the follows
        // again nor end the screen twice, so one request and one completion are expected.
        screen->rightBtn()->click();
        screen->rightBtn()->click();
        WAIT_COMPARE(calls, 1);
        QCOMPARE(status, 0);
        QCOMPARE(m_fixture->requests("Relate/Follows").size(), 1);
        const DevServer::Request request = m_fixture->requests("Relate/Follows").first();
        QCOMPARE(request.method, QString("POST"));
        QCOMPARE(request.params.value("fuserIds"), QString("30005,30007,30008"));
        QCOMPARE(request.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
        // Success is what takes is_first from "1" to "2".
        QCOMPARE(User::shareInstance()->is_first, QString("2"));
        QVERIFY(!m_fixture->presented());
        // The archived session says so too.
        MobileSession::shareInstance()->unarchive(Utils::getNSDataForKey(MobileSession::ArchiveKey));
        QCOMPARE(User::shareInstance()->is_first, QString("2"));
    }

    void suggestionsWithNoneTickedStillEnd() {
        auto *screen = new RecommendAttentionViewController;
        m_fixture->opener->presentViewController(new NavigationController(screen), false);
        WAIT_COMPARE(screen->attentionUserArray().size(), 4);
        // The people are in rows 1 to 4. As they start ticked, one tap on each leaves nobody
        // chosen.
        for (int row = 1; row <= 4; ++row)
            qobject_cast<RecommendAttentionTableViewCell *>(screen->tableView()->cellForRow({0, row}))
                ->attenBtn()
                ->click();
        screen->rightBtn()->click();
        WAIT_VERIFY(!m_fixture->presented());
        // The request is sent even with nobody in it, and its success ends the screen and marks
        // the user as no longer new, just as with people ticked.
        QCOMPARE(m_fixture->requests("Relate/Follows").first().params.value("fuserIds"), QString());
        QCOMPARE(User::shareInstance()->is_first, QString("2"));
    }

    void failedFollowsKeepTheUserNew() {
        auto *screen = new RecommendAttentionViewController;
        m_fixture->opener->presentViewController(new NavigationController(screen), false);
        WAIT_COMPARE(screen->attentionUserArray().size(), 4);
        // Scripted once the suggestions are there, so the loading succeeds and the follow alone
        // fails.
        m_fixture->server->script("Relate/Follows", DevServer::Reply::failure("-1", "请先登录"));
        screen->rightBtn()->click();
        WAIT_VERIFY(Toast::history().contains("请先登录"));
        // After a failure nothing has moved on: is_first is still "1" and the screen is still
        // presented, with its choice open.
        QCOMPARE(User::shareInstance()->is_first, QString("1"));
        QCOMPARE(m_fixture->presented(), screen);
        // The user may try again.
        m_fixture->server->clearScripts();
        // With the scripts cleared the world answers for itself, so the second attempt goes
        // through as a first one would.
        screen->rightBtn()->click();
        WAIT_VERIFY(!m_fixture->presented());
        QCOMPARE(User::shareInstance()->is_first, QString("2"));
    }

    // The expert list.

    // The experts in id order: 2001, 2002, the viewer made one of them, then 30001 to 30003.
    void expertsShowTradesAndRelations() {
        // Written before the list loads. It raises the number of experts from the five that the
        // other tests see to six, with the viewer in section 2.
        m_fixture->server->world().exec("UPDATE users SET expert = 1 WHERE id = ?", {User::shareInstance()->userId});
        auto *screen = new FundIntelegentViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->expertCount(), 6);
        QCOMPARE(screen->tableView()->numberOfSections(), 6);
        // Scrolls before it fetches, because a section out of view may have no cell. Each call can
        // move the table, so the cells are looked up one at a time and not kept.
        const auto cell = [screen](int section) {
            screen->tableView()->scrollToRow({section, 0}, false);
            return qobject_cast<FundIntelegentTableViewCell *>(screen->tableView()->cellForRow({section, 0}));
        };
        // The rates the follow lists and the user's page show, and the latest trade the expert posted.
        QCOMPARE(cell(0)->allProfitLB()->text(), QString("总收益%1%").arg(portfolioRate(*m_fixture->server, "2001")));
        QCOMPARE(cell(0)->monthProfitLabel()->text(),
                 QString("月收益%1%").arg(portfolioRate(*m_fixture->server, "2001", "month_profit")));
        // Amounts are written with thousands separators and two decimals, also when the sum is a
        // round one.
        QCOMPARE(cell(0)->amountLB()->text(), QString("20,000.00"));
        QVERIFY(seenText(cell(0)->fundNameLB()->text()).contains("(960004)"));
        // Seeded the day before the funds' last day, which moves with the world's clock.
        QCOMPARE(cell(0)->timeLB()->text(),
                 TradingCalendar::lastPricedDay(m_fixture->server->now()).addDays(-1).toString(Qt::ISODate) + " 13:30");
        // The picture tells a sale from a purchase: the second expert's latest trade was a sale
        // and the first one's was not. Both are compared in the size of 20 by 20 that the cell
        // draws.
        QVERIFY(cell(1)->saleOrBuyImageView()->image().toImage() == Image::named("模拟卖出", QSize(20, 20)).toImage());
        QVERIFY(cell(0)->saleOrBuyImageView()->image().toImage() != Image::named("模拟卖出", QSize(20, 20)).toImage());
        QCOMPARE(cell(3)->amountLB()->text(), QString("12,345.60"));
        // The name of the picture comes straight from the code. A code outside the known ones
        // gives an empty name and so no picture.
        QCOMPARE(FundIntelegentTableViewCell::followImage("3"), QString("别人看他主页-互相关注.png"));
        QCOMPARE(FundIntelegentTableViewCell::followImage("-1"), QString());
        // Each button is the viewer's relation: 30002 and the viewer follow each other.
        for (const int section : {0, 1, 3, 4, 5})
            QCOMPARE(screen->expert(section).is_follow,
                     QString::number(DevPeople::relation(m_fixture->server->world(), User::shareInstance()->userId,
                                                         screen->expert(section).user_id)));
        // Counting from 0 in id order, section 4 is 30002. Section 2 is the viewer and was left
        // out of the loop above, since nobody has a relation to themselves.
        QCOMPARE(screen->expert(4).is_follow, QString("3"));
        // The signed-in user's own entry has no follow button; without a portfolio it has no rates, and without a
        // trade posted no trade.
        QVERIFY(cell(2)->isFollowBtn()->isHidden());
        QCOMPARE(cell(2)->allProfitLB()->text(), QString("总收益--"));
        QCOMPARE(cell(2)->monthProfitLabel()->text(), QString("月收益--"));
        QVERIFY(cell(2)->saleOrBuyImageView()->isHidden() && !cell(0)->saleOrBuyImageView()->isHidden());
        QCOMPARE(cell(2)->fundNameLB()->text(), QString());
        QCOMPARE(cell(2)->amountLB()->text(), QString("--"));
        QCOMPARE(cell(2)->timeLB()->text(), QString("--"));
        renderToPng(m_fixture->window.get(), "experts_without_portfolio");
        // A screen reader hears the words the picture shows.
        QCOMPARE(cell(4)->isFollowBtn()->accessibleName(), QString("互相关注"));
        // Looking at the lower cells has scrolled the table down. Asking for the first cell brings
        // it back to the top, so the second picture shows the start of the list.
        WAIT_VERIFY(cell(0));
        renderToPng(m_fixture->window.get(), "experts");

        // The latest trade is a control of its own: Return opens the investor's account as a tap does.
        QVERIFY(TabChain::of(m_fixture->window.get()).contains(cell(1)->fundView()));
        // Focus is given as the Tab key would give it and the key goes to the control itself, so
        // the test needs no pointer at all.
        cell(1)->fundView()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(cell(1)->fundView(), Qt::Key_Return);
        QCOMPARE(m_fixture->screenName(m_fixture->top()), QString("OtherSimulateViewController"));
        const QVariant handed = qobject_cast<FullScreenViewController *>(m_fixture->top())->passValue();
        // Section 1 is 2002, so the account that opened is that of the row the key was pressed in.
        QCOMPARE(handed.value<FundIntelegent>().user_id, QString("2002"));
    }

    // The viewer is not an expert here, so there are five sections and 30002, who follows the
    // viewer back, is section 3. The toast names the direction of the tap: it reads as an unfollow
    // although the scripted reply says relation 3.
    void expertFollowSendsByRelationAndReloads_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("toast");
        QTest::newRow("0") << 0 << "relate/follow"
                           << "已关注";
        QTest::newRow("3") << 3 << "relate/unfollow"
                           << "取消关注";
        QTest::newRow("2") << 2 << "relate/unfollow"
                           << "取消关注";
    }

    void expertFollowSendsByRelationAndReloads() {
        QFETCH(int, section);
        QFETCH(QString, path);
        QFETCH(QString, toast);
        auto *screen = new FundIntelegentViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->expertCount(), 5);
        // The delay leaves time to see the button disabled. Only the expected path is scripted,
        // and the count of requests on it shows that the tap took it.
        m_fixture->server->script(path, DevServer::Reply::delayed(300, FollowReply));
        screen->tableView()->scrollToRow({section, 0}, false);
        auto *cell = qobject_cast<FundIntelegentTableViewCell *>(screen->tableView()->cellForRow({section, 0}));
        cell->isFollowBtn()->click();
        // Fetched again after the tap, so the disabled state is checked on the cell the table has
        // now and not on one it may have replaced.
        cell = qobject_cast<FundIntelegentTableViewCell *>(screen->tableView()->cellForRow({section, 0}));
        QVERIFY(!cell->isFollowBtn()->isEnabled());
        WAIT_VERIFY(Toast::history().contains(toast));
        QCOMPARE(m_fixture->requests(path).size(), 1);
        const DevServer::Request request = m_fixture->requests(path).first();
        QCOMPARE(request.method, QString("POST"));
        QCOMPARE(request.params.value("fuserId"), screen->expert(section).user_id);
        QCOMPARE(request.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
        // One request for the first load and one after the follow. Unlike the fans list, which
        // changes the single row from the reply, this list is asked for again.
        WAIT_COMPARE(m_fixture->requests("Account/FundDaren").size(), 2);
        QVERIFY(
            m_fixture->eventIds().contains(path == "relate/follow" ? "focusedOnIntelegent" : "unFocusedOnIntelegent"));
    }

    void expertsSignedOutStillOpenPagesButCannotFollow() {
        // Undoes the sign-in made by init() before the screen exists, so the list itself is loaded
        // without a session and still shows its five experts.
        CommunityScreenFixture::signOut();
        auto *screen = new FundIntelegentViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->expertCount(), 5);
        auto *cell = qobject_cast<FundIntelegentTableViewCell *>(screen->tableView()->cellForRow({0, 0}));
        cell->isFollowBtn()->click();
        QVERIFY(m_fixture->joinPanelShown());
        QVERIFY(m_fixture->requests("relate/follow").isEmpty());
        // Looking at a user needs no session, so the page opens even after the follow was turned
        // away.
        cell->userButton()->click();
        QCOMPARE(m_fixture->screenName(m_fixture->top()), QString("AttentionUserViewController"));
    }

    void emptyExpertListShowsNoData() {
        // A proper success with an empty array, in contrast to the fans list above, whose reply
        // had no result at all.
        m_fixture->server->script("Account/FundDaren", DevServer::Reply::success(QJsonArray{}));
        auto *screen = new FundIntelegentViewController;
        m_fixture->push(screen);
        WAIT_VERIFY(screen->showNoData());
        // One section remains although there are no experts and so no rows.
        QCOMPARE(screen->tableView()->numberOfSections(), 1);
        QCOMPARE(screen->tableView()->numberOfRowsInSection(0), 0);
    }

private:
    // Made in initTestCase() and kept for the whole run. Screens are closed by cleanup() after
    // each row, not by destroying the fixture.
    std::unique_ptr<CommunityScreenFixture> m_fixture;
};

QTEST_MAIN(tst_Relations)
#include "tst_relations.moc"
