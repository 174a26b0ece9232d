/*
 * Tests the community's detail pages for a post and for a fund critique, the plain compose screen,
 * and a forum page and article row that do nothing. Screens receive their input before they are
 * pushed or presented, then talk to a development server whose own data answers until a test
 * scripts a path. Tests wait for the state that a reply changes before reading rows, labels or
 * recorded requests. The fixture is reset and signed in before each test, so signed-out cases sign
 * out first. Delayed replies hold a request open while a second click checks that it is not sent
 * twice.
 */
#include "CommunityTesting.h"

#include "community/details/ArticleDetailTableViewCell1_x.h"
#include "community/details/CriticleInfo.h"
#include "community/details/DynaicOrderView.h"
#include "community/details/FundBBSViewController.h"
#include "community/details/FundCriticleDeatilCellStyleOne.h"
#include "community/details/FundCriticleDetailCellStyleTwo.h"
#include "community/details/FundCriticleDetailViewController.h"
#include "community/details/HotPointDetailLayout.h"
#include "community/details/HotPointDetailTableViewCell0.h"
#include "community/details/HotPointDetailTableViewCell_L.h"
#include "community/details/HotPointDetailViewController.h"
#include "community/details/NoCommentsView.h"
#include "community/editors/FundCriticleEditTableViewCellViewController.h"
#include "community/feeds/FeedTextLabel.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/Drapemenu.h"
#include "devserver/world/DevWorld.h"
#include "funds/detail/FundDetailTitleView.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/ActionSheet.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/TabChain.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "tests/support/ShownTexts.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Only the id is filled in, so whatever else a test reads from the post has come from the
// feed/detail reply. The caller must push the screen, which is what starts that request.
HotPointDetailViewController *detailOf(const QString &fid) {
    auto *screen = new HotPointDetailViewController;
    DynameicModel post;
    post.fid = fid;
    screen->setPassValue(QVariant::fromValue(post));
    return screen;
}

// Unlike a post, a critique arrives already filled in by the page before it. Later tests count
// from these values: 4 praises become 5, and 13 comments become 14. The objId in the dictionary is
// what the reply editor is later handed.
FundCriticleDetailViewController *critique(const QString &id, const QString &fundName = "澄岚成长&价值混合") {
    auto *screen = new FundCriticleDetailViewController;
    CriticleInfo info;
    info.comment_id = id;
    info.fund_name = fundName;
    info.code = "000001";
    info.nickname = "青屿慢投";
    info.content = "长期看好，坚持定投。";
    info.comment_cnt = "13";
    info.praise_cnt = "4";
    info.haveZan = "0";
    screen->setPassValue(QVariant::fromValue(info));
    screen->setPassDic({{"objId", "000001"}});
    return screen;
}

// Compares pixels, as an image does not carry its name. The named image is loaded at the logical
// size of the one shown, so that a difference in scale does not count as a different icon.
bool showsIcon(ImageView *view, const QString &name) {
    return view->image().toImage() == Image::named(name, view->image().deviceIndependentSize().toSize()).toImage();
}

} // namespace

class tst_Details : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<CommunityScreenFixture>(); }
    // Signing in follows the reset, so each test starts as the same user, whatever the one before
    // it did.
    void init() {
        m_fixture->reset();
        m_fixture->signIn();
    }
    void cleanup() { m_fixture->close(); }

    void detailBuildsTheCommentTree() {
        // The viewer's own comment, praised by the viewer and one other.
        for (const QString &fan : {User::shareInstance()->userId, QString("30001")})
            m_fixture->server->world().exec("INSERT INTO praises(user_id, item, created) VALUES (?, '80002', 0)",
                                            {fan});
        auto *screen = detailOf("70001");
        m_fixture->push(screen);
        // Rows exist once the detail reply has been handled, so the wait comes before any look at
        // the table.
        WAIT_COMPARE(screen->comment_list().size(), 3);
        TableView *table = screen->tableView();
        // Section 0 holds the post and each comment has a section of its own: 1 + 3 = 4. Comment i
        // is therefore in section i + 1.
        QCOMPARE(table->numberOfSections(), 4);
        QCOMPARE(m_fixture->requests("feed/detail").first().params.value("feedId"), QString("70001"));
        // Runs of line breaks fold to one.
        QVERIFY(screen->dynameicModel().content.contains("三年了，\n每周"));
        // Three replies sent of five: the trailer loads the rest.
        QCOMPARE(table->numberOfRowsInSection(1), 5);
        // Row 0 is the comment and rows 1 to 3 are its replies, which leaves row 4 for the
        // trailer.
        QCOMPARE(screen->heightForRow(table, {1, 4}), HotPointDetailLayout::LoadRestHeight);
        // No replies: the comment and a spacer.
        QCOMPARE(table->numberOfRowsInSection(2), 2);
        QCOMPARE(screen->heightForRow(table, {2, 1}), HotPointDetailLayout::SpacerHeight);
        QCOMPARE(screen->comment_list().at(1).content, QString("我也在定投这只，\n一起加油！"));
        // The header above the first comment is taller than the one between comments, 35 against
        // 10.
        QCOMPARE(screen->heightForHeader(table, 1), 35.0);
        QCOMPARE(screen->heightForHeader(table, 2), 10.0);
        renderToPng(m_fixture->window.get(), "feed_detail");

        auto *own = qobject_cast<HotPointDetailTableViewCell0 *>(table->cellForRow({2, 0}));
        QVERIFY(own);
        // The two praises inserted above give 2, and the viewer's own one among them selects the
        // highlighted icon checked below.
        QCOMPARE(own->praiseNum()->text(), QString("2"));
        // With no replies to count, the label shows the word for "comment" instead of a number.
        QCOMPARE(own->messageNumLB()->text(), QString("评论"));
        QVERIFY(showsIcon(own->praiseImageView(), "动态详情下方点赞-2"));
        auto *post = qobject_cast<HotPointDetailTableViewCell0 *>(table->cellForRow({0, 0}));
        // The post shares its cell class with the comments, but its row hides their praise and
        // message controls.
        QVERIFY(post->praseContainer()->isHidden() && post->messageContainer()->isHidden());
        QCOMPARE(post->textLabel()->links().size(), 1);
        QVERIFY(post->textLabel()->y() >= post->titleLabel()->geometry().bottom() + 10);
    }

    void rowHeightsCountTheTitleAndReplyPrefix() {
        DynameicModel comment;
        comment.content = "债券部分可以看看";
        const qreal plain = HotPointDetailLayout::commentHeight(comment, 375);
        comment.title = "补充一点";
        // The title is measured at 345, the row width of 375 less 30, and adds its own height plus
        // a gap of 5. If the row height left this out, a titled comment would be cut off.
        QCOMPARE(HotPointDetailLayout::commentHeight(comment, 375),
                 plain + HotPointDetailLayout::titleHeight("补充一点", 345) + 5);
        DynameicModel reply;
        reply.nickname = "A";
        reply.content = "hi";
        QCOMPARE(seenText(HotPointDetailLayout::replyText(reply, nullptr, nullptr).text()), QString("A:hi"));
        // Twelve repeats make a nickname of 60 characters. The content is just "hi", so a height
        // above 40 can come only from measuring the nickname along with it.
        reply.nickname = QString("很长的昵称").repeated(12);
        QVERIFY(HotPointDetailLayout::replyHeight(reply, 375) > 40);
    }

    void loadTheRestAppendsOnceAndTurnsTheTrailerIntoASpacer() {
        auto *screen = detailOf("70001");
        m_fixture->push(screen);
        WAIT_COMPARE(screen->comment_list().size(), 3);
        // An empty answer leaves nothing to append, so the trailer must stay and the section keeps
        // its 5 rows.
        m_fixture->server->script("feed/getRestOfSecondCommentList", DevServer::Reply::success(QJsonArray{}));
        auto *trailer = qobject_cast<HotPointDetailTableViewCell_L *>(screen->tableView()->cellForRow({1, 4}));
        QVERIFY(trailer);
        trailer->loadButton()->click();
        WAIT_VERIFY(answered(*m_fixture->server, "feed/getRestOfSecondCommentList"));
        // The row count is the same before and after, so it cannot show that the reply was
        // handled. The test waits for the answer and for the busy indicator to go.
        WAIT_VERIFY(!screen->HUD()->isVisible());
        QCOMPARE(screen->tableView()->numberOfRowsInSection(1), 5);

        m_fixture->server->clearScripts();
        // The delay of 300 ms keeps the first request open while the second click arrives. If that
        // click were let through, the two replies would be asked for again and could be appended
        // twice.
        m_fixture->server->script(
            "feed/getRestOfSecondCommentList",
            DevServer::Reply::delayed(
                300, R"({"code":"100","data":{"result":[{"fid":"81005","nickname":"禾丰定投派","content":"学习了。"},
                                                          {"fid":"81006","nickname":"明湾老周","content":"加油"}]}})"));
        trailer = qobject_cast<HotPointDetailTableViewCell_L *>(screen->tableView()->cellForRow({1, 4}));
        trailer->loadButton()->click();
        trailer->loadButton()->click();
        // Three replies were there and two are added, giving 5.
        WAIT_COMPARE(screen->comment_list().at(0).second_list.size(), 5);
        // One request belongs to the empty answer and one to the double click.
        QCOMPARE(m_fixture->requests("feed/getRestOfSecondCommentList").size(), 2);
        const DevServer::Request request = m_fixture->requests("feed/getRestOfSecondCommentList").last();
        QCOMPARE(request.method, QString("GET"));
        QCOMPARE(request.params.value("feedId"), QString("80001"));
        // The comment, 5 replies and a closing row make 7. The closing row at index 6 is now a
        // spacer, since nothing is left to load.
        QCOMPARE(screen->tableView()->numberOfRowsInSection(1), 7);
        QCOMPARE(screen->heightForRow(screen->tableView(), {1, 6}), HotPointDetailLayout::SpacerHeight);
    }

    void praiseOfThePostWaitsForTheServer() {
        auto *screen = detailOf("70001");
        m_fixture->push(screen);
        WAIT_COMPARE(screen->comment_list().size(), 3);
        // The count is read from the loaded post, so the test does not depend on how many praises
        // the server's data holds.
        const int before = screen->dynameicModel().praise_cnt.toInt();
        screen->btnAction(1);
        // The second call comes while the first is unanswered and must be dropped. Otherwise it
        // would send a second request for the same praise, and the count of 1 below would fail.
        screen->btnAction(1);
        WAIT_COMPARE(screen->dynameicModel().praise_cnt, QString::number(before + 1));
        QCOMPARE(screen->dynameicModel().is_praise, QString("1"));
        QVERIFY(showsIcon(screen->praiseView(), "动态详情下方点赞-2"));
        QVERIFY(Toast::history().contains("赞+1"));
        QCOMPARE(m_fixture->requests("feed/praisefeed").size(), 1);
        QCOMPARE(m_fixture->requests("feed/praisefeed").first().method, QString("POST"));
        // The post is now praised, so the same action withdraws the praise and the count returns
        // to where it began.
        screen->btnAction(1);
        WAIT_COMPARE(screen->dynameicModel().praise_cnt, QString::number(before));
        QVERIFY(showsIcon(screen->praiseView(), "点赞-灰色"));
        QVERIFY(Toast::history().contains("取消赞"));

        // A comment: "赞" at 0 becomes 1.
        auto *cell = qobject_cast<HotPointDetailTableViewCell0 *>(screen->tableView()->cellForRow({1, 0}));
        QCOMPARE(cell->praiseNum()->text(), QString("赞"));
        cell->praiseButton()->click();
        WAIT_COMPARE(screen->comment_list().at(0).praise_cnt, QString("1"));
        // Comments are praised through the same path as posts, with the comment's own id as
        // feedId.
        QCOMPARE(m_fixture->requests("feed/praisefeed").last().params.value("feedId"), QString("80001"));
    }

    void ownPostIsDeletedOnlyAfterConfirming() {
        auto *screen = detailOf("70002");
        // The opener is made the delegate so that it can count how often the page reports back
        // after a deletion.
        screen->setPassDelegate(m_fixture->opener);
        m_fixture->push(screen);
        // The menu offers deletion or reporting depending on whose post it is, so the author must
        // be known before the menu is opened.
        WAIT_COMPARE(screen->dynameicModel().user_id, User::shareInstance()->userId);
        screen->rightBtn()->click();
        auto *menu = m_fixture->window->findChild<Drapemenu *>();
        QVERIFY(menu);
        QCOMPARE(menu->titleArray(), QStringList{"删除"});
        menu->tableView()->selectRow({0, 0});
        WAIT_COMPARE(ActionSheet::visibleSheets().size(), 1);
        QCOMPARE(ActionSheet::visibleSheets().first()->buttonTitles(), QStringList({"确认删除", "取消"}));
        renderToPng(m_fixture->window.get(), "feed_detail_delete");
        // Index 1 is the cancel button. Choosing it must leave the post alone, and the menu is
        // then opened afresh for the confirmed case.
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(1);
        QVERIFY(m_fixture->requests("feed/delfeed").isEmpty());

        screen->rightBtn()->click();
        m_fixture->window->findChild<Drapemenu *>()->tableView()->selectRow({0, 0});
        WAIT_COMPARE(ActionSheet::visibleSheets().size(), 1);
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(0);
        // A successful deletion leaves the page and returns to the opener, which is told once.
        WAIT_COMPARE(m_fixture->top(), m_fixture->opener);
        const DevServer::Request request = m_fixture->requests("feed/delfeed").first();
        QCOMPARE(request.method, QString("POST"));
        QCOMPARE(request.params.value("feedId"), QString("70002"));
        QCOMPARE(request.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
        QVERIFY(Toast::history().contains("删除成功"));
        QCOMPARE(m_fixture->opener->passValueCalls, 1);
    }

    void othersPostIsReportedWithTheReason() {
        auto *screen = detailOf("70001");
        m_fixture->push(screen);
        WAIT_COMPARE(screen->comment_list().size(), 3);
        screen->rightBtn()->click();
        auto *menu = m_fixture->window->findChild<Drapemenu *>();
        QCOMPARE(menu->titleArray(), QStringList{"举报"});
        menu->tableView()->selectRow({0, 0});
        WAIT_COMPARE(ActionSheet::visibleSheets().size(), 1);
        ActionSheet *sheet = ActionSheet::visibleSheets().first();
        QCOMPARE(sheet->buttonTitles(), QStringList({"广告", "色情", "违法/政治敏感", "取消"}));
        sheet->clickButtonAtIndex(1);
        WAIT_COMPARE(m_fixture->requests("feed/report").size(), 1);
        const DevServer::Request request = m_fixture->requests("feed/report").first();
        QCOMPARE(request.method, QString("POST"));
        // The type sent is the index of the chosen button: index 1, the second reason, is sent as
        // "1".
        QCOMPARE(request.params.value("type"), QString("1"));
        QCOMPARE(request.params.value("feedId"), QString("70001"));
        WAIT_VERIFY(Toast::history().contains("已举报"));
    }

    // The menu acts on the post: a page that failed to show it offers none until the post comes.
    void aPostWhoseDetailFailedOffersNoMenu() {
        m_fixture->server->script("feed/detail", DevServer::Reply::httpError(500));
        auto *screen = detailOf("70001");
        m_fixture->push(screen);
        // The pointer is tested first because the error view may not exist until the request has
        // failed.
        WAIT_VERIFY(screen->networkErrorView() && screen->networkErrorView()->isVisible());
        QVERIFY(!screen->rightBtn()->isVisible());
        renderToPng(m_fixture->window.get(), "feed_detail_failed");

        // The scripted failure must go before the retry, or the refresh button would meet the same
        // 500 reply again.
        m_fixture->server->clearScripts();
        screen->networkErrorView()->refreshNetworkBtn()->click();
        WAIT_COMPARE(screen->comment_list().size(), 3);
        QVERIFY(!screen->networkErrorView()->isVisible());
        QVERIFY(screen->rightBtn()->isVisible());
    }

    void signedOutActionsAskForSignIn() {
        CommunityScreenFixture::signOut();
        auto *screen = detailOf("70001");
        m_fixture->push(screen);
        WAIT_COMPARE(screen->comment_list().size(), 3);
        screen->btnAction(1);
        // The first refused action already shows the join panel. The actions after it are checked
        // by their absence from the recorded requests.
        QVERIFY(m_fixture->joinPanelShown());
        qobject_cast<HotPointDetailTableViewCell_L *>(screen->tableView()->cellForRow({1, 4}))->loadButton()->click();
        qobject_cast<HotPointDetailTableViewCell0 *>(screen->tableView()->cellForRow({1, 0}))->praiseButton()->click();
        screen->rightBtn()->click();
        auto *menu = m_fixture->window->findChild<Drapemenu *>();
        // The report entry is still listed when signed out; choosing it opens no sheet of reasons.
        QCOMPARE(menu->titleArray(), QStringList{"举报"});
        menu->tableView()->selectRow({0, 0});
        QVERIFY(ActionSheet::visibleSheets().isEmpty());
        for (const char *path : {"feed/praisefeed", "feed/getRestOfSecondCommentList", "feed/report"})
            QVERIFY(m_fixture->requests(path).isEmpty());
    }

    void ownCommentDeleteKeepsTheIdItOpenedWith() {
        auto *screen = detailOf("70001");
        m_fixture->push(screen);
        WAIT_COMPARE(screen->comment_list().size(), 3);
        // Another user's comment offers nothing.
        screen->didSelectRow(screen->tableView(), {1, 2});
        // Row 2 of section 1 is a reply under someone else's comment, so a tap there must not
        // offer a deletion.
        QVERIFY(ActionSheet::visibleSheets().isEmpty());
        // The spacer under one's own comment offers to delete the comment.
        screen->didSelectRow(screen->tableView(), {2, 1});
        WAIT_COMPARE(ActionSheet::visibleSheets().size(), 1);
        // The comments change order while the sheet is open.
        m_fixture->server->script(
            "feed/detail",
            DevServer::Reply::success(QJsonObject{
                {"detail", QJsonObject{{"fid", "70001"}, {"user_id", "30001"}}},
                {"comment_list", QJsonArray{QJsonObject{{"fid", "89999"}, {"user_id", "30002"}, {"content", "新评论"}},
                                            QJsonObject{{"fid", "80002"}, {"user_id", "20001"}, {"content", "x"}}}}}));
        // Reloads the comments beneath the open sheet. The sheet must still delete 80002, the
        // comment it was opened on, even though the list now begins with 89999. This is the second
        // request for the detail, after the one on opening; the third follows the deletion.
        screen->sendReqestData();
        WAIT_COMPARE(screen->comment_list().size(), 2);
        QCOMPARE(screen->comment_list().first().fid, QString("89999"));
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(0);
        WAIT_COMPARE(m_fixture->requests("feed/delfeed").size(), 1);
        QCOMPARE(m_fixture->requests("feed/delfeed").first().params.value("feedId"), QString("80002"));
        // The whole detail is asked for again.
        WAIT_COMPARE(m_fixture->requests("feed/detail").size(), 3);
    }

    void tradeNoticeShowsItsOrderCard() {
        auto *screen = detailOf("70003");
        m_fixture->push(screen);
        // The type comes with the detail reply, so this wait also ensures that the order card has
        // its data.
        WAIT_COMPARE(screen->dynameicModel().type, QString("3"));
        auto *post = qobject_cast<HotPointDetailTableViewCell0 *>(screen->tableView()->cellForRow({0, 0}));
        QCOMPARE(seenText(post->textLabel()->plainText()), QString("刚刚买入了 澄岚成长&价值混合"));
        QVERIFY(post->orderView());
        QCOMPARE(post->orderView()->amountLabel()->text(), QString("12,345.60"));
        QVERIFY(seenText(post->orderView()->nameLabel()->text()).contains("(000001)"));
        QVERIFY(post->orderView()->timeLabel()->isHidden());
        QCOMPARE(screen->heightForRow(screen->tableView(), {0, 0}), 160.0);
        // No comments: one empty section with the footer.
        QCOMPARE(screen->tableView()->numberOfSections(), 2);
        // A post without comments still gets a second section. It has no rows, but its footer of
        // 260 leaves room for the empty mark.
        QCOMPARE(screen->tableView()->numberOfRowsInSection(1), 0);
        QCOMPARE(screen->heightForFooter(screen->tableView(), 1), 260.0);
        renderToPng(m_fixture->window.get(), "feed_detail_trade");
        // The card is a control of its own, read as what it shows: Return opens the fund as a tap does.
        QCOMPARE(QAccessible::queryAccessibleInterface(post->orderView())->text(QAccessible::Name),
                 QString("买入 澄岚成长&价值混合(000001) 12,345.60"));
        // Setting the focus directly would work even for a view that Tab cannot reach, so
        // membership of the tab chain is checked separately.
        QVERIFY(TabChain::of(m_fixture->window.get()).contains(post->orderView()));
        post->orderView()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(post->orderView(), Qt::Key_Return);
        QCOMPARE(m_fixture->screenName(m_fixture->top()), QString("StockAndFundsDetail2ViewController"));
        // The fund travels in the pass dictionary as a typed value. Reading it back there shows
        // that the card opened its own fund and not merely the right kind of screen.
        const auto fund = qobject_cast<FullScreenViewController *>(m_fixture->top())
                              ->passDic()
                              .value("FundInfo")
                              .value<DepositionPlan_FundInfo>();
        QCOMPARE(fund.fundCode, QString("000001"));
    }

    // The critique detail.

    void critiqueTitleCutsLongFundNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // Twelve characters are the longest name shown whole. With thirteen, the first twelve are
        // kept and three dots follow.
        QTest::newRow("12") << "一二三四五六七八九十甲乙"
                            << "一二三四五六七八九十甲乙";
        QTest::newRow("13") << "一二三四五六七八九十甲乙丙"
                            << "一二三四五六七八九十甲乙...";
    }

    void critiqueTitleCutsLongFundNames() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        auto *screen = critique("90002", name);
        m_fixture->push(screen);
        // No wait is needed here: the title is made from the values passed in, not from a reply.
        QCOMPARE(seenText(screen->titleView()->titleLB()->text()), shown);
        QCOMPARE(screen->titleView()->subTtitleLB()->text(), QString("000001"));
        // Its request must reach the server before the next test counts requests.
        WAIT_COMPARE(m_fixture->requests("comment/GetListByCommentId").size(), 1);
    }

    void critiqueRepliesPageThroughLoadMore() {
        auto *screen = critique("90001");
        m_fixture->push(screen);
        // The server holds 13 replies for this critique. The first page brings 10, the next brings
        // the last 3, and a further call meets the end of the list.
        WAIT_COMPARE(screen->replyCount(), 10);
        const DevServer::Request first = m_fixture->requests("comment/GetListByCommentId").first();
        QCOMPARE(first.params.value("commentId"), QString("90001"));
        QCOMPARE(first.params.value("page"), QString("1"));
        QCOMPARE(first.params.value("pageSize"), QString("10"));
        renderToPng(m_fixture->window.get(), "critique_detail");
        screen->loadTaskListRefresh();
        WAIT_COMPARE(screen->replyCount(), 13);
        screen->loadTaskListRefresh();
        WAIT_VERIFY(Toast::history().contains(PagedTableViewController::NoMoreData));
        QCOMPARE(screen->replyCount(), 13);

        // A reply to a reply shows "@nickname " first, and its row is measured with it.
        const CriticleInfo answer = screen->reply(2);
        QCOMPARE(answer.shownText(), "@" + answer.replyNickname + " " + answer.content);
        // Builds a reply that looks the same but is not a reply to a reply: its id is "0" and the
        // prefix is already part of its text. Equal heights then prove that the prefix is counted
        // when the row is measured.
        CriticleInfo plain = answer;
        plain.reply_comment_id = "0";
        plain.content = answer.shownText();
        QCOMPARE(screen->heightForRow(screen->tableView(), {1, 2}),
                 FundCriticleDeatilCellStyleOne::rowHeight(plain, true, 375));
    }

    void critiqueWithoutRepliesShowsTheEmptyMark() {
        auto *screen = critique("90002");
        m_fixture->push(screen);
        // Zero rows are also what the page has before any answer. Both waits are needed to tell an
        // empty result from one still on its way.
        WAIT_VERIFY(answered(*m_fixture->server, "comment/GetListByCommentId"));
        WAIT_VERIFY(!screen->HUD()->isVisible());
        QCOMPARE(screen->tableView()->numberOfRowsInSection(1), 0);
        QCOMPARE(screen->heightForFooter(screen->tableView(), 1), 260.0);
        // The critique shows, and the mark below it, which a screen reader hears there too.
        auto *mark = screen->findChild<NoCommentsView *>();
        WAIT_VERIFY(mark->isVisible());
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(mark);
        // One accessible child, named by the text and not flagged invisible, means that a screen
        // reader finds the mark once.
        QCOMPARE(heard->childCount(), 1);
        QCOMPARE(heard->child(0)->text(QAccessible::Name), QString("暂无评论"));
        QVERIFY(!heard->child(0)->state().invisible);
        QVERIFY(ShownTexts::isShown(screen->bar(), m_fixture->window.get()));
        renderToPng(m_fixture->window.get(), "critique_empty");
    }

    void critiquePraiseChangesCountsOnlyAfterTheServer() {
        auto *screen = critique("90001");
        m_fixture->push(screen);
        WAIT_COMPARE(screen->replyCount(), 10);
        // The delay leaves time to see that the count is still 4 after the clicks. It also keeps
        // the request open, so that the second click has to be ignored.
        m_fixture->server->script("comment/addpraise",
                                  DevServer::Reply::delayed(300, R"({"code":"100","data":{"result":{}}})"));
        screen->bar()->zanButton()->click();
        screen->bar()->zanButton()->click();
        QCOMPARE(screen->criticleInfo().praise_cnt, QString("4"));
        WAIT_COMPARE(screen->criticleInfo().praise_cnt, QString("5"));
        QCOMPARE(m_fixture->requests("comment/addpraise").size(), 1);
        const DevServer::Request request = m_fixture->requests("comment/addpraise").first();
        QCOMPARE(request.method, QString("POST"));
        QCOMPARE(request.params.value("cid"), QString("90001"));
        QVERIFY(showsIcon(screen->bar()->zanImage(), "动态详情下方点赞-2"));
        QVERIFY(Toast::history().contains("点赞+1"));

        // A reply with one praise, withdrawn, shows 0.
        m_fixture->server->clearScripts();
        // Looks for the first reply with exactly one praise. The row stays -1 if there is none,
        // and the check after the loop then stops the test before -1 is used as an index.
        int row = -1;
        for (int i = 0; i < screen->replyCount() && row < 0; ++i) {
            if (screen->reply(i).praise_cnt == "1")
                row = i;
        }
        QVERIFY(row >= 0);
        m_fixture->server->script("comment/delpraise", DevServer::Reply::success(QJsonObject{}));
        CriticleInfo praised = screen->reply(row);
        // The viewer must not have praised this reply yet, or the first click would withdraw a
        // praise and not add one.
        QVERIFY(praised.haveZan != "1");
        // The bar's button tells the handler which action is meant, and the index path tells it
        // which reply. The count goes from 1 to 2 here and back to 1 on the second call.
        screen->didClickInView(screen->bar()->zanButton(), nullptr, {1, row});
        WAIT_COMPARE(screen->reply(row).praise_cnt, QString("2"));
        screen->didClickInView(screen->bar()->zanButton(), nullptr, {1, row});
        WAIT_COMPARE(screen->reply(row).praise_cnt, QString("1"));
        QVERIFY(Toast::history().contains("已取消赞"));
        // The id sent is that of the reply, not 90001, the id of the critique around it.
        QCOMPARE(m_fixture->requests("comment/delpraise").last().params.value("cid"), screen->reply(row).comment_id);
    }

    void critiqueActionsNeedSignIn() {
        CommunityScreenFixture::signOut();
        auto *screen = critique("90001");
        m_fixture->push(screen);
        WAIT_COMPARE(screen->replyCount(), 10);
        screen->bar()->zanButton()->click();
        // When signed in, this button presents the reply editor. Signed out, nothing may be
        // presented and no praise may be sent.
        screen->bar()->bbsButton()->click();
        QVERIFY(m_fixture->joinPanelShown());
        QVERIFY(m_fixture->requests("comment/addpraise").isEmpty());
        QVERIFY(!m_fixture->presented());
    }

    void critiqueReplyHandsOverAndCountsUp() {
        auto *screen = critique("90001");
        m_fixture->push(screen);
        WAIT_COMPARE(screen->replyCount(), 10);
        // The index path names the third reply as the one being answered, so its id must reach the
        // editor as replyCommentId, while pid stays the critique's own id.
        screen->didClickInView(screen->bar()->bbsButton(), nullptr, {1, 2});
        auto *editor = qobject_cast<FullScreenViewController *>(m_fixture->presented());
        QVERIFY(editor);
        QCOMPARE(m_fixture->screenName(editor), QString("FundCriticleEditViewController"));
        QCOMPARE(editor->builder(), QString("fund"));
        QCOMPARE(editor->passDic().value("objId"), QVariant("000001"));
        QCOMPARE(editor->passDic().value("pid"), QVariant("90001"));
        QCOMPARE(editor->passDic().value("replyCommentId"), QVariant(screen->reply(2).comment_id));
        // Counted before the callback runs, so that the reload it triggers can be told from
        // earlier requests.
        const int asked = int(m_fixture->requests("comment/GetListByCommentId").size());
        // Calls the editor's callback by hand with status 0, the value it reports after a
        // successful send. The critique's count goes from 13 to 14 at once, and the replies are
        // loaded again from page 1.
        editor->dismissProcess()(0);
        QCOMPARE(screen->criticleInfo().comment_cnt, QString("14"));
        QVERIFY(Toast::history().contains("评论成功"));
        WAIT_COMPARE(int(m_fixture->requests("comment/GetListByCommentId").size()), asked + 1);
        QCOMPARE(m_fixture->requests("comment/GetListByCommentId").last().params.value("page"), QString("1"));
    }

    // The plain compose screen.

    void plainComposeSendsByMode_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("sent");
        // A post comment carries no type. A missing parameter reads as a null string, which is
        // what the type column holds here. The dollar sign and the emoji check that the text is
        // not altered on its way.
        QTest::newRow("post") << "dynameic"
                              << "说得好$😀"
                              << "feed/comment" << QString() << true;
        QTest::newRow("post, empty") << "dynameic" << QString() << "feed/comment" << QString() << false;
        QTest::newRow("fund") << "fund"
                              << "看好"
                              << "comment/add"
                              << "2" << true;
        QTest::newRow("fund, empty") << "fund" << QString() << "comment/add"
                                     << "2" << false;
        // This mode accepts empty text, where the other two stop with a hint. It shares the path
        // of the fund mode but sends type 1 instead of 2.
        QTest::newRow("other, empty") << "other" << QString() << "comment/add"
                                      << "1" << true;
    }

    void plainComposeSendsByMode() {
        QFETCH(QString, mode);
        QFETCH(QString, text);
        QFETCH(QString, path);
        QFETCH(QString, type);
        QFETCH(bool, sent);
        auto *editor = new FundCriticleEditTableViewCellViewController;
        editor->setBuilder(mode);
        editor->setPassDic({{"feedId", "70001"}, {"objId", "000001"}, {"pid", "90001"}});
        int calls = 0;
        // A status of 0 adds 1 and any other adds 100. A total of 1 therefore means one call that
        // reported success; two successes would give 2 and one failure 100.
        editor->setDismissProcess([&calls](int status) { calls += status == 0 ? 1 : 100; });
        m_fixture->opener->presentViewController(new NavigationController(editor), false);
        // The delay of 200 ms keeps the first send unanswered while the button is clicked again,
        // so a second send would show up in the request count.
        m_fixture->server->script(path, DevServer::Reply::delayed(200, R"({"code":"100","data":{"result":{}}})"));
        editor->textView()->setPlainText(text);
        editor->rightBtn()->click();
        editor->rightBtn()->click();
        // The refused cases end here. The toast explains the refusal, and the path from the data
        // row is checked to have had no request.
        if (!sent) {
            QVERIFY(Toast::history().contains("请输入评论内容"));
            QVERIFY(m_fixture->requests(path).isEmpty());
            return;
        }
        WAIT_COMPARE(calls, 1);
        QVERIFY(!m_fixture->presented());
        QCOMPARE(m_fixture->requests(path).size(), 1);
        const DevServer::Request request = m_fixture->requests(path).first();
        QCOMPARE(request.method, QString("POST"));
        // The text goes as typed.
        QCOMPARE(request.params.value("content"), text);
        QCOMPARE(request.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
        QCOMPARE(request.params.value("type"), type);
        if (path == "comment/add") {
            QCOMPARE(request.params.value("objId"), QString("000001"));
            QCOMPARE(request.params.value("pid"), QString("90001"));
            // No reply target was passed to the editor, so the parameter must be left out and not
            // sent empty.
            QVERIFY(!request.params.contains("replyCommentId"));
        } else {
            QCOMPARE(request.params.value("feedId"), QString("70001"));
        }
    }

    void plainComposeKeepsTwoThousandUnits() {
        auto *editor = new FundCriticleEditTableViewCellViewController;
        editor->setBuilder("dynameic");
        int calls = 0;
        editor->setDismissProcess([&calls](int) { ++calls; });
        m_fixture->opener->presentViewController(new NavigationController(editor), false);
        QVERIFY(editor->hintLabel()->isVisible());
        // This character takes one UTF-16 unit, so 1999 of them leave 1 of the 2000 allowed.
        // Having any text also hides the hint.
        editor->textView()->setPlainText(QString(1999, QChar(u'好')));
        QCOMPARE(editor->limitNumLB()->text(), QString("1"));
        QVERIFY(!editor->hintLabel()->isVisible());
        // One unit too many: the text is cut back to 2000, a toast says so, and the counter stops
        // at 0 instead of going below it.
        editor->textView()->setPlainText(QString(2001, QChar(u'好')));
        QCOMPARE(editor->textView()->toPlainText().size(), 2000);
        QVERIFY(Toast::history().contains("超过字数限制"));
        QCOMPARE(editor->limitNumLB()->text(), QString("0"));
        renderToPng(m_fixture->window.get(), "plain_compose");
        // Cancel discards without reporting.
        editor->leftbtn()->click();
        WAIT_VERIFY(!m_fixture->presented());
        // The callback would make the page behind it count a new comment, so a cancelled text must
        // not trigger it.
        QCOMPARE(calls, 0);
    }

    void plainComposeSignedOutSendsNothing() {
        CommunityScreenFixture::signOut();
        auto *editor = new FundCriticleEditTableViewCellViewController;
        // This mode lets empty text through when signed in, so the missing sign-in is the one
        // thing left to stop the request.
        editor->setBuilder("other");
        m_fixture->opener->presentViewController(new NavigationController(editor), false);
        editor->rightBtn()->click();
        QVERIFY(m_fixture->joinPanelShown());
        QVERIFY(m_fixture->requests("comment/add").isEmpty());
    }

    // The forum stub and the article rows.

    void forumStubAndArticleRowsDoNothing() {
        auto *forum = new FundBBSViewController;
        m_fixture->push(forum);
        // The table has to fill the whole page, which is waited for because layout may finish
        // after the push.
        WAIT_COMPARE(forum->tableView()->geometry(), forum->rect());
        QCOMPARE(forum->tableView()->numberOfSections(), 3);
        for (int section = 0; section < 3; ++section)
            QCOMPARE(forum->tableView()->numberOfRowsInSection(section), 1);
        // Selecting a row must leave the forum on top, with no other screen pushed over it.
        forum->tableView()->selectRow({1, 0});
        QCOMPARE(m_fixture->top(), forum);

        ArticleDetailTableViewCell1_x row;
        // A bare QObject has none of the methods a real delegate would offer. Clicking the button
        // must cope with that and open nothing.
        QObject notADelegate;
        row.setDelegate(&notADelegate);
        row.attentionBtn()->click();
        QCOMPARE(m_fixture->top(), forum);
    }

private:
    std::unique_ptr<CommunityScreenFixture> m_fixture;
};

QTEST_MAIN(tst_Details)
#include "tst_details.moc"
