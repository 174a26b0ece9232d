#include "CommunityTesting.h"

#include "community/feeds/FeedTextLabel.h"
#include "community/feeds/FundCriticleTableViewCellViewController.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/models/InsertFundInfo.h"
#include "funds/detail/FundDetailTitleView.h"
#include "platform/Button.h"

#include <QJsonArray>
#include <QLabel>

class tst_FundFeeds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<CommunityScreenFixture>(); }
    void init() {
        m_fixture->reset();
        CommunityScreenFixture::signInDevAccount();
    }
    void cleanup() { m_fixture->close(); }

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
        QCOMPARE(FundCriticleTableViewCellViewController::shortName(name), shown);
    }

    void listsTheFundsFeedsSignedOut() {
        CommunityScreenFixture::signOut();
        auto *screen = open({{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}, {"fund_money_type", "0"}});
        WAIT_COMPARE(screen->dataArray().size(), 6);
        const DevServer::Request request = m_fixture->requests("comment/getFeedByFundCode").first();
        QCOMPARE(request.params.value("fundCode"), QString("000001"));
        QCOMPARE(request.params.value("userId"), QString());
        QCOMPARE(screen->titleView()->titleLB()->text(), QString("澄岚成长&价值混合"));
        QCOMPARE(screen->titleView()->subTtitleLB()->text(), QString("000001"));
        QCOMPARE(screen->heightForHeader(screen->myTableView(), 0), 35.0);
        QVERIFY(screen->viewForHeader(screen->myTableView(), 0));
        QVERIFY(m_fixture->eventIds().contains("viewFundCriticism"));
        renderToPng(m_fixture->window.get(), "fund_feeds");

        // Relays quote the text alone, and pictures keep their first size.
        int quoting = 0;
        while (!screen->item(quoting).hasOld())
            ++quoting;
        screen->myTableView()->scrollToRow({quoting, 0}, false);
        auto *relay = qobject_cast<Index3TableViewCell1_x *>(screen->myTableView()->cellForRow({quoting, 0}));
        QVERIFY(relay && relay->backView()->isVisible());
        QVERIFY(!relay->oldContentLabel()->plainText().contains(screen->item(quoting).quoted().nickname + ":"));
    }

    void replyWithoutListShowsNoData() {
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
        screen->publishButton()->click();
        QCOMPARE(m_fixture->screenName(m_fixture->presented()), QString("LoginViewController"));
        QVERIFY(m_fixture->eventIds().contains("toFundCriticize"));
    }

    void publishSignedInHandsTheFundToTheEditor() {
        auto *screen = open({{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}});
        screen->publishButton()->click();
        auto *editor = qobject_cast<FullScreenViewController *>(m_fixture->presented());
        QCOMPARE(m_fixture->screenName(editor), QString("PublishHotPointViewController"));
        const auto fund = editor->passDic().value("insertFundInfo").value<InsertFundInfo>();
        QCOMPARE(fund.code, QString("000001"));
        QCOMPARE(fund.fund_name, QString("澄岚成长&价值混合"));
        QCOMPARE(fund.fund_money_type, QString("unKnown"));
    }

    void backTellsTheOpener() {
        auto *screen = open({{"fundCode", "000001"}});
        screen->setPassDelegate(m_fixture->opener);
        Q_EMIT screen->leftbtn()->clicked();
        QCOMPARE(m_fixture->opener->passValueCalls, 1);
    }

private:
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
