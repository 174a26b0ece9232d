/*
 * Tests the home page from its first load through refreshes, praise, banners, keyboard use and
 * failure. A helper scripts the reply of Index/index, refreshAction fetches it, and the test waits
 * for a value found just in the new reply before it looks at rows or taps them. Refreshes can show
 * a cached copy before the fresh one, so the waits are chosen to tell the two apart. Taps are then
 * judged by the screen on top of the navigation or presented over it, by what was handed to it,
 * and by the requests the server recorded.
 */
#include "HomeTesting.h"

#include "core/web/HandOverModel.h"
#include "core/web/WebViewController.h"
#include "core/widgets/MoreFundHeadView.h"
#include "core/widgets/RedLabel.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "home/Index3TableViewCell0_x.h"
#include "home/Index3TableViewCell1_xs.h"
#include "home/Index3TableViewCellL0_x.h"
#include "home/Index3ViewController.h"
#include "home/IndexTableHeaderView.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/HyperlinkLabel.h"
#include "platform/ImageView.h"
#include "platform/NavigationItem.h"
#include "platform/PageControl.h"
#include "platform/ProgressHUD.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Finger.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>

namespace {

// A row of another class gives null, and callers use the result at once, so the section must fit
// the class: 0 holds programmes, 1 funds and 2 feeds.
template <class Cell> Cell *cellAt(TableView *table, int section, int row) {
    table->scrollToRow({section, row}, false);
    return qobject_cast<Cell *>(table->cellForRow({section, row}));
}

// Counts and flags are strings, as the page reads them. The text is made from the fid, so two
// feeds built here differ, and the empty title and pictures keep those parts out of the row.
QJsonObject feed(const QString &fid, const QString &praise, const QString &isPraise) {
    return QJsonObject{{"fid", fid},
                       {"content", QString("text of " + fid)},
                       {"title", ""},
                       {"user_id", "2001"},
                       {"create_time", "0"},
                       {"praise_cnt", praise},
                       {"is_praise", isPraise},
                       {"comment_cnt", "0"},
                       {"nickname", "岚山观澜"},
                       {"headimgurl", ""},
                       {"index_img_min", ""},
                       {"index_img_big", ""}};
}

} // namespace

// The page under test is made anew for every test, while the fixture with its server and proxy
// serves the whole class.
class TestHomeTab : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<HomeScreenFixture>();
        // The praise test holds a reply back in the proxy, so the traffic has to pass through it
        // from the start.
        m_fixture->passThroughProxy();
    }
    void init() {
        // The user is signed out before the page is shown, since the first request carries the
        // user's fields. Tests that need a user sign in themselves.
        m_page = new Index3ViewController;
        HomeScreenFixture::signOut();
        // The sample page is scripted from within reset. Scripting it after reset could come too
        // late for the page's first load.
        m_fixture->reset(m_page, [this] {
            m_fixture->server->script(QStringLiteral("Index/index"),
                                      DevServer::Reply::json(HomeScreenFixture::samplePage(*m_fixture->server)));
        });
    }
    void cleanup() { m_fixture->close(); }

    void showsTheWholePage();
    void countsAndFeeLabel();
    void absentKeysKeepTheirLists();
    void freshReplyFollowsTheCachedOne();
    void pictureAddressesKeepTheirScheme();
    void praiseFindsTheFeedById();
    void praiseNeverBelowZeroAndTapsWaitForTheReply();
    void signedOutButtonsInviteToSignIn();
    void rowsAndButtonsOpenTheirScreens();
    void bannerTaps_data();
    void bannerTaps();
    void bannerTapDuringTheReturnOpensItsFundBeforeTheWaitingPageShows();
    void thousandsOfBannersShowTheFirstFew();
    void headerByKeyboardAndScreenReader();
    void theCarouselTurnsUnlessTheKeyboardIsOnIt();
    void followSuggestionsOnFirstSignIn();
    void aFailedFirstLoadSaysSoWithoutAToast();

private:
    // The sample page has three recommended funds, so three means that the first reply was taken
    // in. After a refresh that keeps three funds this proves nothing, and those tests wait for
    // another value.
    void waitLoaded() { WAIT_COMPARE(m_page->recommendFundArray().size(), 3); }
    // The delay keeps the fresh reply away for a while, so that what happens before it can be
    // tested.
    void scriptIndex(const QJsonObject &result, int delayMs = 0) {
        DevServer::Reply reply = DevServer::Reply::success(result);
        reply.delayMs = delayMs;
        m_fixture->server->script(QStringLiteral("Index/index"), reply);
    }
    // The fund page opened on the period the hand-over named.
    bool trendAsked(const QString &code, const QString &months) const {
        // The code may stand under whatever parameter name, so it is looked for among the values,
        // while the period must stand under changeDate.
        for (const DevServer::Request &request : m_fixture->requests(QStringLiteral("fund/GetHisData"))) {
            if (request.params.value("changeDate") == months && request.params.values().contains(code))
                return true;
        }
        return false;
    }
    // A row beyond the end gives an empty string instead of failing, so this can be polled while
    // the list is still being replaced.
    QString feedField(int row, const char *key) {
        return m_page->dataArray().value(row).toMap().value(QLatin1String(key)).toString();
    }

    std::unique_ptr<HomeScreenFixture> m_fixture;
    Index3ViewController *m_page = nullptr;
};

void TestHomeTab::showsTheWholePage() {
    waitLoaded();
    // Signed out, both user fields are sent empty and are not left out.
    QCOMPARE(m_fixture->requests("Index/index").first().params,
             (QMap<QString, QString>{{"userAuthStr", ""}, {"userId", ""}}));
    QCOMPARE(m_page->navigationItem()->title(), QString("首页"));
    QVERIFY(m_page->notice().startsWith("澄岚添益货币A"));
    QVERIFY(m_page->mar());
    // The text starts 35 from the left, beside the hint picture, and takes the remaining 340 of
    // 375.
    QCOMPARE(m_page->mar()->geometry(), QRect(35, 0, 340, 35));
    QCOMPARE(m_page->mar()->backgroundColor(), QColor(0xfff9b8));
    QCOMPARE(m_page->mar()->textColor(), QColor(0xe44b57));
    WAIT_VERIFY(m_page->mar()->isRunning());
    QVERIFY(m_page->tableHeaderView()->notiHintImageView->isVisibleTo(m_page->tableHeaderView()));
    // Four banners become a looping list of six pages with four dots, under the notice.
    QCOMPARE(m_page->pageView()->items().size(), 6);
    QCOMPARE(m_page->pageView()->pageControl()->numberOfPages(), 4);
    // The carousel begins at 35, right below the notice.
    QCOMPARE(m_page->pageView()->geometry(), QRect(0, 35, 375, 120));
    QCOMPARE(m_page->tableView()->numberOfRowsInSection(0), 3);
    QCOMPARE(m_page->tableView()->numberOfRowsInSection(1), 3);
    QCOMPARE(m_page->tableView()->numberOfRowsInSection(2), 4);
    // The header is 195 high with a notice: the 35 of the notice on top of the 160 that remain
    // when there is none.
    QCOMPARE(m_page->heightForHeader(m_page->tableView(), 0), 195.0);
    QCOMPARE(m_page->tableHeaderView()->titleLB->text(), QString("推荐组合"));
    // Settling lets pending work finish, so the saved picture shows the page at rest.
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "home-top");
    auto *fundHeader = qobject_cast<MoreFundHeadView *>(m_page->viewForHeader(m_page->tableView(), 1));
    QCOMPARE(fundHeader->titleLB()->text(), QString("推荐基金"));

    auto *programme = cellAt<Index3TableViewCell0_x>(m_page->tableView(), 0, 1);
    QCOMPARE(programme->titleLB->text(), QString("舟行慢"));
    QCOMPARE(programme->tagLB->text(), QString("进取型"));
    QCOMPARE(programme->totalProfitLB->text(), QString("+25.40%"));
    QCOMPARE(programme->monthProfitLB->text(), QString("-1.08%"));
    QCOMPARE(programme->fellowBuyNumLB->text(), QString("154"));
    QCOMPARE(programme->timeLB->text(), QString("2025-04-01"));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "home-programmes");

    auto *feedCell = cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 3);
    // 24-hour clock, with the year of a post of a year before the app's clock's.
    QCOMPARE(feedCell->timeLB->text(), QString("2025-12-08 15:30"));
    QCOMPARE(feedCell->titleLabel->text(), QString("现金管理"));
    auto *linked = cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 0);
    // Blank lines are taken out of a feed's text before it is shown.
    QVERIFY(!linked->contentLabel->plainText().contains("\n\n"));
    QCOMPARE(linked->contentLabel->links().size(), 1);
    // Stopping 40 above the first fund row keeps what stands over the funds in the picture.
    m_page->tableView()->setContentOffsetY(m_page->tableView()->rectForRow({1, 0}).top() - 40);
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "home-funds");
    m_page->tableView()->setContentOffsetY(m_page->tableView()->maxOffsetY());
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "home-feeds");
}

void TestHomeTab::countsAndFeeLabel() {
    waitLoaded();
    // A zero count gives way to the word for the action, 99 is still written out, and from 100 on
    // the label stays at 99+ so that it does not grow.
    QCOMPARE(Index3TableViewCellL0_x::countText("0", "评论"), QString("评论"));
    QCOMPARE(Index3TableViewCellL0_x::countText("99", "评论"), QString("99"));
    QCOMPARE(Index3TableViewCellL0_x::countText("100", "赞"), QString("99+"));
    auto *relayed = cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 2);
    QCOMPARE(relayed->praiseNum->text(), QString("99+"));
    QCOMPARE(relayed->messageNumLB->text(), QString("99"));
    // A feed without a picture hides the picture view instead of leaving a gap.
    QVERIFY(!relayed->contentImageView->isVisibleTo(relayed));
    auto *quiet = cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 1);
    QCOMPARE(quiet->praiseNum->text(), QString("赞"));
    QCOMPARE(quiet->messageNumLB->text(), QString("评论"));
    // A thumbnail under a title without text sits closer.
    QCOMPARE(quiet->contentBottomConstant(), -5);
    QVERIFY(quiet->contentImageView->isVisibleTo(quiet));
    // A screen reader hears each button's action with the count shown, a zero as 0.
    const auto heard = [](QWidget *button) {
        return QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    };
    QCOMPARE(heard(relayed->praiseBtn), QString("点赞 99+"));
    QCOMPARE(heard(relayed->commentBtn), QString("评论 99"));
    QCOMPARE(heard(quiet->praiseBtn), QString("点赞 0"));
    QCOMPARE(heard(quiet->commentBtn), QString("评论 0"));
    QCOMPARE(heard(quiet->contentImageView), QString("图片"));

    auto *discounted = cellAt<Index3TableViewCell1_xs>(m_page->tableView(), 1, 0);
    QCOMPARE(discounted->feeRateLB->text(), QString("费率1折"));
    QVERIFY(discounted->feeRateLB->isVisibleTo(discounted));
    QCOMPARE(seenText(discounted->recommUserLB->text()), QString("岚山观澜推荐"));
    QCOMPARE(discounted->rangeLB->text(), QString("+32.18%"));
    // A reason longer than the default space makes its own part of the row taller.
    QVERIFY(discounted->recommHeight() > Index3TableViewCell1_xs::DefaultReasonHeight);
    // The fee label depends on the fund: this one hides it, while the funds before and after it
    // show it.
    auto *guaranteed = cellAt<Index3TableViewCell1_xs>(m_page->tableView(), 1, 1);
    QVERIFY(!guaranteed->feeRateLB->isVisibleTo(guaranteed));
    auto *bond = cellAt<Index3TableViewCell1_xs>(m_page->tableView(), 1, 2);
    QVERIFY(bond->feeRateLB->isVisibleTo(bond));
}

void TestHomeTab::absentKeysKeepTheirLists() {
    waitLoaded();
    // No notice and one banner: no marquee, no dots, the header 160 points high; the lists stay.
    QJsonObject result{{"notice", ""},
                       {"banner", QJsonArray{HomeScreenFixture::samplePageResult(*m_fixture->server)["banner"][0]}}};
    // The lists of funds, programmes and feeds are left out of this reply, not sent empty. A
    // missing key keeps the old list, while an empty array, as in the next test, clears it.
    scriptIndex(result);
    m_page->refreshAction();
    // The notice is the awaited sign because the lists have the same sizes before and after.
    WAIT_VERIFY(m_page->notice().isEmpty());
    QVERIFY(!m_page->mar());
    QVERIFY(!m_page->tableHeaderView()->notiHintImageView->isVisibleTo(m_page->tableHeaderView()));
    // 195 less the 35 of the notice.
    QCOMPARE(m_page->heightForHeader(m_page->tableView(), 0), 160.0);
    // A single banner has nothing to loop to, so it gets no copies at its ends, while four banners
    // make six pages.
    QCOMPARE(m_page->pageView()->items().size(), 1);
    QVERIFY(!m_page->pageView()->pageControl()->isVisibleTo(m_page->pageView()));
    QCOMPARE(m_page->recommendFundArray().size(), 3);
    QCOMPARE(m_page->recommendProgrammeArray().size(), 3);
    QCOMPARE(m_page->dataArray().size(), 4);

    // An empty result changes nothing.
    scriptIndex(QJsonObject{});
    m_page->refreshAction();
    // Three requests are the first load, the one with a single banner and the empty one. The empty
    // reply changes nothing that could be waited for, so the request is awaited and then the page
    // is left to settle.
    WAIT_COMPARE(m_fixture->requests("Index/index").size(), 3);
    QVERIFY(settle());
    QCOMPARE(m_page->bannerArray().size(), 1);
    QCOMPARE(m_page->pageView()->items().size(), 1);
    QCOMPARE(m_page->recommendFundArray().size(), 3);
}

void TestHomeTab::freshReplyFollowsTheCachedOne() {
    waitLoaded();
    // The fresh reply comes late; the cached copy of the first one may show meanwhile, the fresh one wins.
    QJsonObject result = HomeScreenFixture::samplePageResult(*m_fixture->server);
    // Keeps just the third fund, so one fund with code 960003 can come from the fresh reply alone.
    result["recommendFund"] = QJsonArray{result["recommendFund"][2]};
    // The key is present with an empty array, so the feeds are cleared.
    result["feed"] = QJsonArray{};
    scriptIndex(result, 300);
    m_page->refreshAction();
    WAIT_COMPARE(m_page->recommendFundArray().size(), 1);
    QCOMPARE(m_page->recommendFundArray().first().fundCode, QString("960003"));
    QCOMPARE(m_page->dataArray().size(), 0);
    // Checked again after settling, since a cached copy applied late would bring the three funds
    // back.
    QVERIFY(settle());
    QCOMPARE(m_page->recommendFundArray().size(), 1);
}

void TestHomeTab::pictureAddressesKeepTheirScheme() {
    waitLoaded();
    QJsonObject result = HomeScreenFixture::samplePageResult(*m_fixture->server);
    QJsonObject picture = feed("90020", "1", "0");
    picture["index_img_min"] = "https://img.example.test/a_min.png";
    picture["index_img_big"] = "https://img.example.test/a.png";
    // Two Windows line ends with nothing between them must come out as one line break, so the
    // paragraphs follow each other without a gap.
    picture["content"] = "第一段\r\n\r\n第二段";
    result["feed"] = QJsonArray{picture};
    scriptIndex(result);
    m_page->refreshAction();
    // The sample page does not start with this fid, so its arrival marks the new reply and not a
    // cached copy.
    WAIT_COMPARE(feedField(0, "fid"), QString("90020"));
    QCOMPARE(feedField(0, "index_img_min"), QString("https://img.example.test/a_min.png"));
    QCOMPARE(feedField(0, "index_img_big"), QString("https://img.example.test/a.png"));
    QCOMPARE(feedField(0, "content"), QString("第一段\n第二段"));
}

void TestHomeTab::praiseFindsTheFeedById() {
    m_fixture->signIn();
    waitLoaded();
    // The praise raises the count by one and sets is_praise; both are read from the page's data
    // and not from the label.
    QTest::mouseClick(cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 0)->praiseBtn, Qt::LeftButton);
    WAIT_COMPARE(feedField(0, "praise_cnt"), QString("13"));
    QCOMPARE(feedField(0, "is_praise"), QString("1"));
    const DevServer::Request sent = m_fixture->requests("feed/praisefeed").first();
    QCOMPARE(sent.method, QString("POST"));
    QCOMPARE(ownFields(sent), (QMap<QString, QString>{{"feedId", "90011"},
                                                      {"userId", User::shareInstance()->userId},
                                                      {"userAuthStr", User::shareInstance()->userAuthStr}}));
    QVERIFY(Toast::history().contains("赞+1"));

    // The praise reply waits in the proxy until a reload has moved the feed to another row.
    m_fixture->proxy->hold(QStringLiteral("feed/praisefeed"));
    // The hold is set before the tap, otherwise the reply could get through before the reload.
    QTest::mouseClick(cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 1)->praiseBtn, Qt::LeftButton);
    QJsonObject result = HomeScreenFixture::samplePageResult(*m_fixture->server);
    // The new list has 90099 in row 0 and 90012 in row 1. If the late reply were applied to a
    // wrong row, 90099 would change from 7 to 8.
    result["feed"] = QJsonArray{feed("90099", "7", "0"), feed("90012", "0", "0")};
    scriptIndex(result);
    m_page->refreshAction();
    // The reload must be in place before the reply is released, or the test would not cover a
    // reply that meets a changed list.
    WAIT_COMPARE(feedField(0, "fid"), QString("90099"));
    // The server has recorded the second praise by now, so what is still held back is its reply.
    WAIT_COMPARE(m_fixture->requests("feed/praisefeed").size(), 2);
    m_fixture->proxy->release();
    // The reply finds its feed by fid: 90012 goes from 0 to 1, while 90099 keeps its count and
    // stays unpraised.
    WAIT_COMPARE(feedField(1, "praise_cnt"), QString("1"));
    QCOMPARE(feedField(0, "praise_cnt"), QString("7"));
    QCOMPARE(feedField(0, "is_praise"), QString("0"));
}

void TestHomeTab::praiseNeverBelowZeroAndTapsWaitForTheReply() {
    m_fixture->signIn();
    waitLoaded();
    QJsonObject result = HomeScreenFixture::samplePageResult(*m_fixture->server);
    // The feed is marked as praised although its count is 0. Taking the praise back would give -1,
    // and the count has to stay at 0.
    result["feed"] = QJsonArray{feed("90030", "0", "1")};
    scriptIndex(result);
    m_page->refreshAction();
    WAIT_COMPARE(feedField(0, "fid"), QString("90030"));
    // The 300 milliseconds keep the first request open while the second tap is made.
    DevServer::Reply late = DevServer::Reply::success(QJsonObject{});
    late.delayMs = 300;
    m_fixture->server->script(QStringLiteral("feed/delpraise"), late);
    // The button is looked up once, so both clicks reach the same one.
    Button *praise = cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 0)->praiseBtn;
    QTest::mouseClick(praise, Qt::LeftButton);
    QTest::mouseClick(praise, Qt::LeftButton);
    WAIT_COMPARE(feedField(0, "is_praise"), QString("0"));
    QCOMPARE(feedField(0, "praise_cnt"), QString("0"));
    // One request for two taps: the second was ignored while the first was under way. It did not
    // turn into a new praise either, as the next check shows.
    QCOMPARE(m_fixture->requests("feed/delpraise").size(), 1);
    QCOMPARE(m_fixture->requests("feed/praisefeed").size(), 0);
    QVERIFY(Toast::history().contains("取消赞"));
}

void TestHomeTab::signedOutButtonsInviteToSignIn() {
    waitLoaded();
    // Pairs of a section and a button tag. The fund row is tested with one button, so the 0 beside
    // section 1 is not used.
    const QList<std::pair<int, int>> buttons{
        {2, Index3TableViewCellL0_x::PraiseTag}, {2, Index3TableViewCellL0_x::CommentTag}, {1, 0}};
    for (const auto &[section, tag] : buttons) {
        if (section == 1)
            QTest::mouseClick(cellAt<Index3TableViewCell1_xs>(m_page->tableView(), 1, 0)->critiqueBtn, Qt::LeftButton);
        else if (tag == Index3TableViewCellL0_x::PraiseTag)
            QTest::mouseClick(cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 0)->praiseBtn, Qt::LeftButton);
        else
            QTest::mouseClick(cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 0)->commentBtn, Qt::LeftButton);
        QVERIFY(m_fixture->joinPanelShown());
        // The panel is removed before the next round, otherwise the old one would satisfy that
        // round's check. For an overlay of another class the cast gives null, and deleting null
        // does nothing.
        for (QWidget *overlay : m_fixture->window->overlays())
            delete qobject_cast<JoinInduce *>(overlay);
        // The invitation lies over the home page; no screen was pushed for it.
        QCOMPARE(m_fixture->top(), m_page);
    }
    QVERIFY(m_fixture->requests("feed/praisefeed").isEmpty());
    // The author needs no sign-in.
    QTest::mouseClick(cellAt<Index3TableViewCellL0_x>(m_page->tableView(), 2, 0)->authorBtn, Qt::LeftButton);
    QCOMPARE(HomeScreenFixture::screenName(m_fixture->top()), QString("AttentionUserViewController"));
    auto *user = qobject_cast<FullScreenViewController *>(m_fixture->top());
    // The author is handed over as a model in passValue and passDic stays empty, unlike when a
    // programme row opens the same screen.
    QCOMPARE(HandOverModel::field(user->passValue(), "user_id"), QString("2001"));
    QVERIFY(user->passDic().isEmpty());
}

void TestHomeTab::rowsAndButtonsOpenTheirScreens() {
    m_fixture->signIn();
    // The signed-in user is given the id of the programme's owner, so the row opens the user's own
    // page and hands over self as the origin. The same id appears in the feed's web address below.
    User::shareInstance()->userId = QStringLiteral("2001");
    waitLoaded();
    TableView *table = m_page->tableView();
    table->selectRow({0, 0});
    auto *owner = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(HomeScreenFixture::screenName(owner), QString("AttentionUserViewController"));
    QCOMPARE(owner->passDic(), (QVariantMap{{"segSelectIndex", "holdShare"}, {"ori", "home"}, {"from", "self"}}));
    QCOMPARE(HandOverModel::field(owner->passValue(), "nickname"), QString("岚山观澜"));
    // The tap is also logged, and it has to be the latest event at this point.
    QCOMPARE(HomeScreenFixture::events().last().value("id").toString(), QString("clickGroupInIndex"));
    // Back to the root after each step, so the next screen on top can come from the home page
    // alone.
    m_fixture->nav->popToRootViewController(false);

    // The third fund may lie below the visible part, so it is scrolled to before it is selected.
    table->scrollToRow({1, 2}, false);
    table->selectRow({1, 2});
    auto *fund = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(HomeScreenFixture::screenName(fund), QString("StockAndFundsDetail2ViewController"));
    const auto info = fund->passDic().value("FundInfo").value<DepositionPlan_FundInfo>();
    QCOMPARE(info.fundCode, QString("960003"));
    QCOMPARE(info.changeDate, QString("1"));
    m_fixture->nav->popToRootViewController(false);

    QTest::mouseClick(cellAt<Index3TableViewCell1_xs>(table, 1, 0)->critiqueBtn, Qt::LeftButton);
    auto *critiques = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(HomeScreenFixture::screenName(critiques), QString("FundCriticleTableViewCellViewController"));
    // The fund's id goes along twice, as fundId and as objId, next to its name and code.
    QCOMPARE(
        critiques->passDic(),
        (QVariantMap{{"fundId", "7104"}, {"fundName", "澄岚新兴动力股票"}, {"fundCode", "960004"}, {"objId", "7104"}}));
    m_fixture->nav->popToRootViewController(false);

    table->scrollToRow({2, 0}, false);
    table->selectRow({2, 0});
    auto *web = qobject_cast<WebViewController *>(m_fixture->top());
    QVERIFY(web);
    // The user's authorisation text may hold characters that have a meaning in an address, so the
    // expected address has it percent-encoded. Comparing the start leaves room for further
    // parameters.
    QVERIFY(web->reqUrlStr().startsWith(m_fixture->server->webBasePath() +
                                        "//dynamic/index?feedId=90011&userId=2001&userAuthStr=" +
                                        QUrl::toPercentEncoding(User::shareInstance()->userAuthStr)));
    QCOMPARE(web->passDic().value("WEB_USEAGE").toString(), QString("hotPoint"));
    m_fixture->nav->popToRootViewController(false);

    // A fund link inside a feed's text opens that fund.
    Q_EMIT cellAt<Index3TableViewCellL0_x>(table, 2, 0)
        ->contentLabel->linkTapped(
            "http://fund?code=960005&fund_name=%E6%BE%84%E5%B2%9A&fund_money_type=0&changeDate=6");
    const auto linked = qobject_cast<FullScreenViewController *>(m_fixture->top())
                            ->passDic()
                            .value("FundInfo")
                            .value<DepositionPlan_FundInfo>();
    // The link's parameters become the fund handed over, and the encoded name arrives decoded as
    // two characters.
    QCOMPARE(linked.fundCode, QString("960005"));
    QCOMPARE(linked.fundName, QString("澄岚"));
    // The request for the chart goes out after the screen has opened, so it is waited for. It must
    // name the 6 from the link's changeDate.
    WAIT_VERIFY(trendAsked("960005", "6"));
    m_fixture->nav->popToRootViewController(false);

    QTest::mouseClick(m_page->leftbtn(), Qt::LeftButton);
    QCOMPARE(HomeScreenFixture::screenName(m_fixture->top()), QString("FeedbackViewController"));
    m_fixture->nav->popToRootViewController(false);
    QTest::mouseClick(m_page->rightBtn(), Qt::LeftButton);
    QCOMPARE(qobject_cast<WebViewController *>(m_fixture->top())->reqUrlStr(),
             m_fixture->server->webBasePath() + "/Recommend/index?src=ios");
    m_fixture->nav->popToRootViewController(false);

    // The search bar opens the search screen instead of editing.
    QTest::mouseClick(m_page->searchBar(), Qt::LeftButton);
    // The search is presented over the navigation and not pushed on it, which is why it is not
    // looked for on top.
    QCOMPARE(HomeScreenFixture::screenName(m_fixture->presented()), QString("SearchViewController"));
}

// A reply of thousands of banners costs the page what one of a few does: the carousel shows the first of them, a
// page and a picture each, and the rest is neither built, kept nor loaded.
void TestHomeTab::thousandsOfBannersShowTheFirstFew() {
    waitLoaded();
    // The limit is read from the page's class, so the test follows when the limit changes.
    constexpr int shown = Index3ViewController::MaxBanners;
    QJsonObject result = HomeScreenFixture::samplePageResult(*m_fixture->server);
    const QJsonObject sample = result["banner"][0].toObject();
    QJsonArray banners;
    for (int i = 0; i < 5000; ++i) {
        QJsonObject banner = sample;
        banner["title"] = QString("横幅%1").arg(i);
        // The added number makes each picture address different, so the server's record tells
        // which banners had their pictures loaded.
        banner["image_url"] = QString(sample["image_url"].toString() + "?n=" + QString::number(i));
        banners.append(banner);
    }
    result["banner"] = banners;
    scriptIndex(result);
    m_page->refreshAction();
    WAIT_COMPARE(m_page->bannerArray().size(), qsizetype(shown));
    // Counting starts at 0, so the last one kept carries the number shown - 1. The page takes the
    // first banners in order.
    QCOMPARE(m_page->bannerArray().last().title, QString("横幅%1").arg(shown - 1));
    GlimmerdeckFrame *carousel = m_page->pageView();
    // A copy of the last page in front and one of the first behind allow the loop, so there are
    // two pages more than banners, while the dots count the banners alone.
    QCOMPARE(carousel->items().size(), shown + 2);
    QCOMPARE(carousel->findChildren<ImageView *>().size(), shown + 2);
    QCOMPARE(carousel->pageControl()->numberOfPages(), shown);
    QVERIFY(settle());
    // After settling the carousel of the first reply is gone, and one built for this reply is
    // left.
    QCOMPARE(m_page->findChildren<GlimmerdeckFrame *>().size(), 1);
    // Only the shown banners' pictures are asked for.
    const auto asked = [this] {
        QSet<QString> numbers;
        for (const DevServer::Request &request : m_fixture->requests("img/banner1.png"))
            numbers.insert(request.params.value("n"));
        // The sample page loaded the same picture without a number. Its entry is an empty string
        // and says nothing about the new banners.
        numbers.remove(QString());
        return numbers;
    };
    QSet<QString> first;
    for (int i = 0; i < shown; ++i)
        first.insert(QString::number(i));
    // The sets must be equal, so a picture missing from the first banners and one beyond them both
    // keep this from passing.
    WAIT_VERIFY(asked() == first);
    renderToPng(m_fixture->window.get(), "home-many-banners");

    // The last banner shown is the one its page stands for.
    m_page->foucusImageFrame(carousel, &carousel->items().at(shown));
    QCOMPARE(HomeScreenFixture::screenName(m_fixture->top()), QString("StockAndFundsDetail2ViewController"));
}

// The page's head as a keyboard and a screen reader meet it: the notice reads whole as a label, the banner is a
// button named by its title that Return opens, and Return on the search bar opens the search as a tap does.
void TestHomeTab::headerByKeyboardAndScreenReader() {
    // The notice and the carousel are built from the reply, so they can be looked up once it has
    // been taken in.
    waitLoaded();
    QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(m_page->mar());
    QCOMPARE(notice->role(), QAccessible::StaticText);
    // The name is the whole message, whatever part of the moving text is in view.
    QCOMPARE(notice->text(QAccessible::Name), m_page->mar()->message());
    auto *carousel = m_page->findChild<GlimmerdeckFrame *>();
    QAccessibleInterface *banner = QAccessible::queryAccessibleInterface(carousel->shownPageButton());
    QCOMPARE(banner->role(), QAccessible::Button);
    QCOMPARE(banner->text(QAccessible::Name), QString("澄岚新兴动力限时费率"));
    m_fixture->window->activateWindow();
    // A window that is not active gives its widgets no keyboard focus, so this has to hold before
    // setFocus.
    QVERIFY(windowActive(m_fixture->window.get()));
    carousel->shownPageButton()->setFocus(Qt::TabFocusReason);
    // Shift marks the keyboard as in use without setting off the banner, so the saved picture
    // shows the banner as a keyboard user sees it.
    QTest::keyClick(carousel->shownPageButton(), Qt::Key_Shift);
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "home-banner-by-keyboard");
    QTest::keyClick(carousel->shownPageButton(), Qt::Key_Return);
    QCOMPARE(HomeScreenFixture::screenName(m_fixture->top()), QString("StockAndFundsDetail2ViewController"));
    m_fixture->nav->popToRootViewController(false);

    // The search bar must be reachable by Tab, or Return on it would be of no use to a keyboard
    // user.
    QVERIFY(m_page->searchBar()->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(m_page->searchBar(), Qt::Key_Return);
    QCOMPARE(HomeScreenFixture::screenName(m_fixture->presented()), QString("SearchViewController"));
}

// After the first frame the carousel turns by itself for a user who only taps, though the focus landed on its
// banner; it holds still while the keyboard is on the banner, and turns again after a tap.
void TestHomeTab::theCarouselTurnsUnlessTheKeyboardIsOnIt() {
    // The carousel's interval is passed by moving this clock on, so the test does not wait in real
    // time.
    ManualClock clock;
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    waitLoaded();
    auto *carousel = m_page->findChild<GlimmerdeckFrame *>();
    PageControl *dots = carousel->pageControl();
    // The banner has the focus already, but no key has been pressed yet. The turn to page 1 below
    // shows that focus alone does not stop the carousel.
    WAIT_COMPARE(QApplication::focusWidget(), carousel->shownPageButton());
    QCOMPARE(dots->currentPage(), 0);
    clock.advance(GlimmerdeckFrame::AdvanceInterval);
    WAIT_COMPARE(dots->currentPage(), 1);

    // The first key press makes the same focus count as keyboard use.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Shift);
    QVERIFY(settle());
    clock.advance(GlimmerdeckFrame::AdvanceInterval);
    // A turn would need some time to show after the clock has moved, so the page settles before
    // page 1 is confirmed as still current.
    QVERIFY(settle());
    QCOMPARE(dots->currentPage(), 1);

    // The tap lands on the notice and not on the carousel: using the pointer anywhere on the page
    // is enough here to start the turning again.
    QTest::mouseClick(m_page->mar(), Qt::LeftButton);
    clock.advance(GlimmerdeckFrame::AdvanceInterval);
    WAIT_COMPARE(dots->currentPage(), 2);
}

// The index points into the looping pages and not into the banners. An empty last column means
// that the home page stays on top.
void TestHomeTab::bannerTaps_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("opened");
    QTest::newRow("fund") << "1"
                          << "" << 1 << "StockAndFundsDetail2ViewController";
    // Page 0 is the copy in front of the first banner; tapping it opens a fund and is not turned
    // away as out of range.
    QTest::newRow("leading copy names the first") << "1"
                                                  << "" << 0 << "StockAndFundsDetail2ViewController";
    QTest::newRow("programme") << "2"
                               << "" << 1 << "DepositionPlanViewController";
    QTest::newRow("article") << "3"
                             << "" << 1 << "WebViewController";
    QTest::newRow("https page") << "4"
                                << "https://events.example.test/a" << 1 << "WebViewController";
    // The mark in braces is replaced by the server's own web address when the test runs, since
    // that is known just then.
    QTest::newRow("site page") << "4"
                               << "{site}/Recommend/index" << 1 << "WebViewController";
    // An address with plain http on another host and one with the file scheme open nothing, while
    // https on another host does open the web screen.
    QTest::newRow("plain http elsewhere") << "4"
                                          << "http://events.example.test/a" << 1 << "";
    QTest::newRow("other scheme") << "4"
                                  << "file:///etc/passwd" << 1 << "";
    QTest::newRow("unknown type") << "5"
                                  << "" << 1 << "";
    // Two banners make four pages, so 3 is the page behind the second banner, and a tap reported
    // for it opens nothing.
    QTest::newRow("no such banner") << "1"
                                    << "" << 3 << "";
}

void TestHomeTab::bannerTaps() {
    QFETCH(QString, type);
    QFETCH(QString, address);
    QFETCH(int, index);
    QFETCH(QString, opened);
    waitLoaded();
    QJsonObject result = HomeScreenFixture::samplePageResult(*m_fixture->server);
    QJsonObject banner{{"type", type},
                       {"code", "960004"},
                       {"fund_name", "澄岚新兴动力股票"},
                       {"image_url", ""},
                       {"fund_money_type", "0"},
                       {"changeDate", "3"},
                       {"h5_url", QString(address).replace("{site}", m_fixture->server->webBasePath())}};
    // Both banners are the same, so the index decides whether something opens but not what it
    // hands over. Two are needed for the carousel to loop.
    result["banner"] = QJsonArray{banner, banner};
    scriptIndex(result);
    m_page->refreshAction();
    // The sample page has four banners, so two can come from this reply alone.
    WAIT_COMPARE(m_page->bannerArray().size(), 2);
    m_page->foucusImageFrame(m_page->pageView(), &m_page->pageView()->items().at(index));
    // When the home page is still on top nothing was opened; null stands for that and gives the
    // empty name the data rows expect.
    QCOMPARE(HomeScreenFixture::screenName(m_fixture->top() == m_page ? nullptr : m_fixture->top()), opened);
    auto *screen = qobject_cast<FullScreenViewController *>(m_fixture->top());
    // Rows of type 1 that open nothing leave the home page on top, which has no fund to read.
    if (type == "1" && !opened.isEmpty()) {
        QCOMPARE(screen->passDic().value("FundInfo").value<DepositionPlan_FundInfo>().fundCode, QString("960004"));
        // The banner's changeDate travels on to the fund page, which then asks for that period.
        WAIT_VERIFY(trendAsked("960004", "3"));
    }
    // For a programme the same code and name are handed over under programme keys, without a fund
    // model.
    if (type == "2")
        QCOMPARE(screen->passDic(), (QVariantMap{{"programmeId", "960004"}, {"programmeName", "澄岚新兴动力股票"}}));
    if (type == "3")
        QCOMPARE(screen->builder(), QString("shouldLogin"));
}

void TestHomeTab::bannerTapDuringTheReturnOpensItsFundBeforeTheWaitingPageShows() {
    waitLoaded();
    // A new page comes while another screen covers the home, and waits for it.
    QJsonObject result = HomeScreenFixture::samplePageResult(*m_fixture->server);
    // The sample's second banner opens a programme. With two of these the waiting page differs
    // from the shown one in the number of banners and in what its first banner opens.
    const QJsonValue programme = result["banner"].toArray().at(1);
    result["banner"] = QJsonArray{programme, programme};
    scriptIndex(result);
    // No cached copy comes first: the fresh reply is the one that waits.
    HttpClient::shared()->clearCache();
    // The cover is pushed before the refresh, so the reply finds the home page hidden.
    m_fixture->push(new FullScreenViewController);
    m_page->refreshAction();
    // Off screen the spinner goes as the reply comes.
    WAIT_VERIFY(!m_page->HUD()->isShowing());
    // The reply has arrived, but the old four banners are still in place.
    QCOMPARE(m_page->bannerArray().size(), 4);

    // Back on the home, a tap on its banner before the slide has moved: the push of the banner's fund ends the slide.
    // The waiting page is not handled inside that appearance, so the carousel under the finger stays.
    Animation::setInstant(false);
    // The guard turns instant animation back on even when a failed check leaves the function
    // early, so later tests are not slowed or changed.
    const auto instantAgain = qScopeGuard([] { Animation::setInstant(true); });
    // The pop has to be a real slide; with instant animation the page would have appeared already
    // and the state checked next could not be met.
    m_fixture->nav->popViewController(true);
    QCOMPARE(m_page->appearance(), ViewController::Appearance::Appearing);
    // The guarded pointer turns null if the carousel is deleted, which the checks below use twice:
    // it must survive the tap and be gone at the end.
    const QPointer<GlimmerdeckFrame> tapped = m_page->pageView();
    Finger::tap(tapped, tapped->rect().center());

    auto *fund = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(HomeScreenFixture::screenName(fund), QString("StockAndFundsDetail2ViewController"));
    // A fund and not a programme opened, so the tap was answered by the banner on screen and not
    // by the one in the waiting page.
    QCOMPARE(fund->passDic().value("FundInfo").value<DepositionPlan_FundInfo>().fundCode, QString("960004"));
    QCOMPARE(m_page->bannerArray().size(), 4);
    // Deleting or hiding the carousel during its own tap would pull the widget away while it still
    // handles the event.
    QVERIFY(tapped && !tapped->isHidden());

    // The fund covered the home before the page's turn came: the page waits for the home to show again.
    QVERIFY(settle());
    QCOMPARE(m_page->bannerArray().size(), 4);
    m_fixture->nav->popViewController(false);
    // Once the home page has fully returned the waiting page is applied: two banners, and with the
    // two end copies four pages. The old carousel is then deleted, which may come a little later
    // and is waited for.
    WAIT_COMPARE(m_page->bannerArray().size(), 2);
    QCOMPARE(m_page->pageView()->items().size(), 4);
    WAIT_VERIFY(!tapped);
}

void TestHomeTab::followSuggestionsOnFirstSignIn() {
    waitLoaded();
    // With nobody signed in, the loaded home page suggests no one to follow.
    QVERIFY(!m_fixture->presented());
    m_fixture->signIn();
    User::shareInstance()->is_first = QStringLiteral("1");
    // The suggestions come up when the home page appears again, not at the moment of signing in,
    // so another screen is pushed over it and popped.
    auto *other = new FullScreenViewController;
    m_fixture->nav->pushViewController(other, false);
    m_fixture->nav->popViewController(false);
    QCOMPARE(HomeScreenFixture::screenName(m_fixture->presented()), QString("RecommendAttentionViewController"));
    // The user object is shared by the tests and is put back, so that the suggestions do not come
    // up in a later one.
    User::shareInstance()->is_first = QString();
}

void TestHomeTab::aFailedFirstLoadSaysSoWithoutAToast() {
    waitLoaded();
    // A home page whose first load fails, as on a launch without a network: the first-run guide may be over it,
    // so it says so on the page rather than in a toast.
    m_fixture->server->script(QStringLiteral("Index/index"), DevServer::Reply::httpError(500));
    // The first page's reply is in the cache. Left there, it could fill the new page and hide the
    // failure.
    HttpClient::shared()->clearCache();
    // A second home page is needed because m_page already has its content and would not be making
    // its first load.
    auto *page = new Index3ViewController;
    m_fixture->push(page);
    // The view may not exist until the failure arrives, so the pointer is tested before its
    // visibility.
    WAIT_VERIFY(page->networkErrorView() && page->networkErrorView()->isVisible());
    QCOMPARE(page->networkErrorView()->message(), QString("网络不给力,请稍后再试"));
    QVERIFY(Toast::history().isEmpty());
    renderToPng(m_fixture->window.get(), "home-failed-first-load");

    // Without the scripted error the server answers normally again. A tap on the message itself
    // starts the new load, which fills the page and hides the message.
    m_fixture->server->clearScripts();
    QTest::mouseClick(page->networkErrorView(), Qt::LeftButton);
    WAIT_COMPARE(page->recommendFundArray().size(), 3);
    QVERIFY(!page->networkErrorView()->isVisible());
}

ORBELUNE_TEST_MAIN(TestHomeTab)
#include "tst_hometab.moc"
