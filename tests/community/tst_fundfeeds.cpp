/*
 * Drives a fund's feed screen in a window against the fixture's server and checks what it asks
 * for, what it shows and which screens it opens. One fixture serves the whole class: init() resets
 * it and signs in, cleanup() closes it, and a test about a signed-out reader signs out before it
 * opens the screen. Screens are made by open(), which hands the fund over as a map of fields.
 * Replies arrive later, so checks on the list wait for it first, and expected counts rest on the
 * world's own posts or on a count taken just before the action.
 */
#include "CommunityTesting.h"

#include "community/feeds/FeedTextLabel.h"
#include "community/feeds/FundCriticleTableViewCellViewController.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/models/InsertFundInfo.h"
#include "funds/detail/FundDetailTitleView.h"
#include "platform/Button.h"
#include "tests/support/Finger.h"
#include "tests/support/SeenText.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>
#include <QLabel>

class tst_FundFeeds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs this once, but init() and cleanup() around every test and every data row, so
    // state that must not leak belongs in those.
    void initTestCase() { m_fixture = std::make_unique<CommunityScreenFixture>(); }
    void init() {
        m_fixture->reset();
        m_fixture->signIn();
    }
    void cleanup() { m_fixture->close(); }

    // The limit sits between the rows: 12 characters stay whole, while 13 become the first 12 and
    // three dots, 15 in all.
    void titleCutsLongNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12 stays") << "一二三四五六七八九十一二"
                                  << "一二三四五六七八九十一二";
        QTest::newRow("13 is cut") << "一二三四五六七八九十一二三"
                                   << "一二三四五六七八九十一二...";
    }

    void titleCutsLongNames() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(seenText(FundCriticleTableViewCellViewController::shortName(name)), shown);
    }

    void listsTheFundsFeedsSignedOut() {
        CommunityScreenFixture::signOut();
        auto *screen = open({{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}, {"fund_money_type", "0"}});
        // The world's posts about the fund: its critiques and the posts that link it.
        WAIT_COMPARE(screen->dataArray().size(), 7);
        // first() needs a recorded request; the seven rows waited for above came in the reply to
        // one.
        const DevServer::Request request = m_fixture->requests("comment/getFeedByFundCode").first();
        QCOMPARE(request.params.value("fundCode"), QString("000001"));
        // Holds whether the field goes out empty or not at all, as a missing key reads as an empty
        // string too.
        QCOMPARE(request.params.value("userId"), QString());
        QCOMPARE(screen->titleView()->titleLB()->text(), QString("澄岚成长&价值混合"));
        QCOMPARE(screen->titleView()->subTtitleLB()->text(), QString("000001"));
        QCOMPARE(screen->heightForHeader(screen->myTableView(), 0), 35.0);
        QVERIFY(screen->viewForHeader(screen->myTableView(), 0));
        QVERIFY(m_fixture->eventIds().contains("viewFundCriticism"));
        renderToPng(m_fixture->window.get(), "fund_feeds");

        // Relays quote the text alone, and pictures keep their first size.
        int quoting = 0;
        // An item with hasOld() ends the loop, so the world's posts must include one; quoting is
        // then the first such row.
        while (!screen->item(quoting).hasOld())
            ++quoting;
        // Brings the row into view without animation, so its cell can be asked for at once. The
        // cast gives null for no cell and for a cell of another class, hence the pointer test
        // first.
        screen->myTableView()->scrollToRow({quoting, 0}, false);
        auto *relay = qobject_cast<Index3TableViewCell1_x *>(screen->myTableView()->cellForRow({quoting, 0}));
        QVERIFY(relay && relay->backView()->isVisible());
        QVERIFY(!relay->oldContentLabel()->plainText().contains(screen->item(quoting).quoted().nickname + ":"));
    }

    // A critique written on the fund comes first in its list, which a pull asks for again; the fund page counts it.
    void aWrittenCritiqueShowsAfterAPull() {
        auto *screen = open({{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}, {"fund_money_type", "0"}});
        WAIT_VERIFY(!screen->dataArray().isEmpty());
        const qsizetype before = screen->dataArray().size();
        // Writes as the same user but past the screen, which can learn of the critique only by
        // asking again.
        const WorldSession me{*m_fixture->server, User::shareInstance()->userId, User::shareInstance()->userAuthStr};
        QCOMPARE(
            me.post("comment/add", {{"type", "2"}, {"objId", "000001"}, {"content", "回撤时分批加仓，长期持有。"}}),
            QString("100 评论成功"));
        // Counted after the post and before the drag, so the one further request is the pull's.
        const qsizetype asked = m_fixture->requests("comment/getFeedByFundCode").size();
        Finger::drag(m_fixture->window.get(), {187, 200}, {187, 520}, 16);
        WAIT_COMPARE(m_fixture->requests("comment/getFeedByFundCode").size(), asked + 1);
        WAIT_COMPARE(screen->dataArray().size(), before + 1);
        QCOMPARE(screen->item(0).content, QString("回撤时分批加仓，长期持有。"));
        QCOMPARE(screen->item(0).user_id, me.userId);
        const QJsonObject header =
            me.result("fund/getFundInfo", {{"fCode", "000001"}}).toObject().value("fundTypeInfo").toObject();
        // The server's count is a string and must match the rows, which holds while the screen has
        // loaded the fund's whole list.
        QCOMPARE(header.value("messageNum").toString(), QString::number(before + 1));
        renderToPng(m_fixture->window.get(), "fund_critiques_after_writing");
    }

    void replyWithoutListShowsNoData() {
        // A successful reply with no list in it, as opposed to a failed one. The table keeps its
        // one section, with no rows and no header.
        m_fixture->server->script("comment/getFeedByFundCode", DevServer::Reply::success(QJsonObject{}));
        auto *screen = open({{"fundCode", "000009"}, {"fundName", "青屿"}});
        WAIT_VERIFY(screen->showNoData());
        QCOMPARE(screen->myTableView()->numberOfSections(), 1);
        QCOMPARE(screen->myTableView()->numberOfRowsInSection(0), 0);
        QVERIFY(!screen->viewForHeader(screen->myTableView(), 0));
    }

    void publishSignedOutAsksForSignInFirst() {
        CommunityScreenFixture::signOut();
        auto *screen = open({{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}});
        // Clicked without waiting for the feeds: publishing must not depend on them. The event is
        // counted even though the reader only gets as far as signing in.
        screen->publishButton()->click();
        QCOMPARE(m_fixture->screenName(m_fixture->presented()), QString("LoginViewController"));
        QVERIFY(m_fixture->eventIds().contains("toFundCriticize"));
    }

    void publishSignedInHandsTheFundToTheEditor() {
        auto *screen = open({{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}});
        screen->publishButton()->click();
        auto *editor = qobject_cast<FullScreenViewController *>(m_fixture->presented());
        QCOMPARE(m_fixture->screenName(editor), QString("PublishHotPointViewController"));
        // value() gives a default InsertFundInfo when the key is missing or holds another type, so
        // the code compared next also proves the hand-over took place.
        const auto fund = editor->passDic().value("insertFundInfo").value<InsertFundInfo>();
        QCOMPARE(fund.code, QString("000001"));
        QCOMPARE(fund.fund_name, QString("澄岚成长&价值混合"));
        // This test hands over no fund_money_type, so the editor gets the fallback.
        QCOMPARE(fund.fund_money_type, QString("unKnown"));
    }

    void backTellsTheOpener() {
        auto *screen = open({{"fundCode", "000001"}});
        screen->setPassDelegate(m_fixture->opener);
        Q_EMIT screen->leftbtn()->clicked();
        QCOMPARE(m_fixture->opener->passValueCalls, 1);
    }

private:
    // The fields are set before the push, so the screen has them by the time it is shown. Tests
    // use the returned screen but never delete it.
    FundCriticleTableViewCellViewController *open(const QVariantMap &handOver) {
        auto *screen = new FundCriticleTableViewCellViewController;
        screen->setPassDic(handOver);
        m_fixture->push(screen);
        return screen;
    }

    std::unique_ptr<CommunityScreenFixture> m_fixture;
};

QTEST_MAIN(tst_FundFeeds)
#include "tst_fundfeeds.moc"
