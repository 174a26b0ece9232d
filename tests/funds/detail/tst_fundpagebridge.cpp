#include "FundPageTesting.h"

#include "core/net/Config.h"
#include "core/web/PageBridge.h"
#include "platform/AlertView.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationItem.h"
#include "platform/ProgressHUD.h"
#include "platform/Toast.h"
#include "platform/WebView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/PageTap.h"
#include "tests/support/Settle.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

// The page-to-app schemes must be known to the engine before the application object exists.
const bool schemesRegistered = (PageBridge::registerSchemes(), true);

void finish(ViewController *screen, int status) {
    auto *full = qobject_cast<FullScreenViewController *>(screen);
    QVERIFY(full);
    const auto process = full->dismissProcess();
    screen->dismissViewController(false);
    process(status);
}

} // namespace

class TestFundPageBridge : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(schemesRegistered);
        m_fixture = std::make_unique<FundScreenFixture>();
    }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void pageLoadsAndBuysThroughTheGates();
    void realNameGatePushesAuthentication();
    void riskGatePushesTheQuestionnaireAndReloads();
    void resultAndSignInCallsDoNothing();
    void commentReloadsThePageShown();
    void loadFailureKeepsTheBottomBar();

private:
    // The guaranteed fund's page, loaded in the engine; null when it never showed. On a loaded machine the engine's
    // first load can outlast the page's time-out, which stops it: such a load is made again.
    StockAndFundsDetail2ViewController *openLoadedPage() {
        StockAndFundsDetail2ViewController *page =
            m_fixture->openLoaded(FundScreenFixture::fund("960002", "澄岚安盈保本混合", "2"));
        WebView *view = page->webView();
        const auto shown = [view] {
            return !view->isLoading() &&
                   PageTap::evaluated(view, QStringLiteral("document.getElementById('buy') !== null")).toBool();
        };
        for (int attempt = 0; attempt < 3 && !waitUntil(shown); ++attempt)
            view->reload();
        return shown() ? page : nullptr;
    }
    void tap(StockAndFundsDetail2ViewController *page, const QString &id) {
        QVERIFY(PageTap::tap(page->webView(), id));
    }

    std::unique_ptr<FundScreenFixture> m_fixture;
};

void TestFundPageBridge::pageLoadsAndBuysThroughTheGates() {
    m_fixture->signIn("110101199001011234", "2");
    StockAndFundsDetail2ViewController *page = openLoadedPage();
    QVERIFY(page);
    QVERIFY(!page->HUD()->isShowing());
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "fundpage-guaranteed");

    tap(page, "buy");
    WAIT_COMPARE(FundScreenFixture::screenName(m_fixture->top()), QString("BuyFundInputViewController"));
    auto *buy = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(buy->passDic().value("code").toString(), QString("960002"));
    QCOMPARE(buy->passDic().value("state").toString(), QString("real"));
    QCOMPARE(buy->passDic().value("fund_money_type").toString(), QString("2"));
    QCOMPARE(buy->passDic().value("step").toString(), QString("1"));
    QVERIFY(FundScreenFixture::eventIds().contains("realFirmBuyInBuyWhat"));
}

void TestFundPageBridge::realNameGatePushesAuthentication() {
    m_fixture->signIn("", "0");
    StockAndFundsDetail2ViewController *page = openLoadedPage();
    QVERIFY(page);
    tap(page, "buy");
    WAIT_COMPARE(AlertView::visibleAlerts().size(), 1);
    AlertView *alert = AlertView::visibleAlerts().first();
    QCOMPARE(alert->tag(), 100);
    QCOMPARE(alert->message(), QString("您还未实名认证,请先实名认证再购买"));
    alert->clickButtonAtIndex(1);
    QCOMPARE(FundScreenFixture::screenName(m_fixture->top()), QString("AuthMeViewController"));
    QCOMPARE(m_fixture->top()->property("authorStyle").toString(), QString("step1"));
}

void TestFundPageBridge::riskGatePushesTheQuestionnaireAndReloads() {
    m_fixture->signIn("110101199001011234", "0");
    StockAndFundsDetail2ViewController *page = openLoadedPage();
    QVERIFY(page);
    tap(page, "buy");
    WAIT_COMPARE(AlertView::visibleAlerts().size(), 1);
    AlertView *alert = AlertView::visibleAlerts().first();
    QCOMPARE(alert->tag(), 101);
    QCOMPARE(alert->buttonTitles(), QStringList({"取消", "评测"}));
    alert->clickButtonAtIndex(1);
    auto *test = qobject_cast<FullScreenViewController *>(m_fixture->top());
    QCOMPARE(FundScreenFixture::screenName(test), QString("VentureTestViewController"));
    QCOMPARE(test->passDic().value("step").toString(), QString("2"));
    const auto process = test->dismissProcess();
    m_fixture->nav->popViewController(false);
    // A cached header may have come first; the page's own request reaches the server too.
    WAIT_COMPARE(m_fixture->requests("fund/getFundInfo").size(), 1);
    const int headers = m_fixture->requests("fund/getFundInfo").size();
    process(0);
    WAIT_COMPARE(m_fixture->requests("fund/getFundInfo").size(), headers + 1);
    QCOMPARE(m_fixture->top(), page);
}

void TestFundPageBridge::resultAndSignInCallsDoNothing() {
    StockAndFundsDetail2ViewController *page = openLoadedPage();
    QVERIFY(page);
    // The world's page offers neither; a page that made these calls would add them so.
    QVERIFY(
        PageTap::evaluated(page->webView(),
                           "document.body.insertAdjacentHTML('beforeend', \"<a id='result' href=\\\"javascript:appCall("
                           "'thirdPartCallBack',{state:'1',hintMessage:''})\\\">支付结果</a> <a id='login' "
                           "href=\\\"javascript:hybrid('goLogin')\\\">登录</a>\"); true")
            .toBool());
    QSignalSpy hidden(page->HUD(), &ProgressHUD::hidden);
    tap(page, "result");
    // Calls that do nothing leave no spinner behind.
    WAIT_COMPARE(hidden.size(), 1);
    QVERIFY(!page->HUD()->isShowing());
    tap(page, "login");
    WAIT_COMPARE(hidden.size(), 2);
    QVERIFY(!page->HUD()->isShowing());
    QCOMPARE(m_fixture->top(), page);
    QVERIFY(!m_fixture->presented());
    QCOMPARE(page->webView()->url().path(), QString("/guarantee/GuaraFundDetail.html"));
}

void TestFundPageBridge::commentReloadsThePageShown() {
    m_fixture->signIn("110101199001011234", "2");
    StockAndFundsDetail2ViewController *page = openLoadedPage();
    QVERIFY(page);
    tap(page, "comment");
    WAIT_COMPARE(FundScreenFixture::screenName(m_fixture->presented()), QString("FundCriticleEditViewController"));
    auto *editor = qobject_cast<FullScreenViewController *>(m_fixture->presented());
    QCOMPARE(editor->builder(), QString("dynameic"));
    // The latest post about the fund, which the page offers to comment on.
    QCOMPARE(editor->passDic().value("feedId").toString(), QString("70015"));
    const int loads = m_fixture->server->requestsFor("guarantee/GuaraFundDetail.html").size();
    finish(editor, 0);
    QCOMPARE(Toast::history().last(), QString("评论成功"));
    WAIT_COMPARE(m_fixture->server->requestsFor("guarantee/GuaraFundDetail.html").size(), loads + 1);
}

void TestFundPageBridge::loadFailureKeepsTheBottomBar() {
    Config *config = Config::shareInstance();
    const QString site = config->webBasePath();
    // Nothing listens on port 1 of this machine.
    config->setWebBasePath("http://127.0.0.1:1");
    StockAndFundsDetail2ViewController *page =
        m_fixture->openLoaded(FundScreenFixture::fund("960002", "澄岚安盈保本混合", "2"));
    // The refused load can fail while the header is still awaited, before a spy would listen: the wait is on what
    // the failure shows.
    const bool failed = waitUntil([page] { return page->navigationItem()->title() == QString("加载失败"); });
    config->setWebBasePath(site);
    QVERIFY(failed);
    QVERIFY(!page->HUD()->isShowing());
    QVERIFY(!page->critiqueButton()->isHidden());
    // The page's own title view keeps the bar; the failure text is not drawn over it.
    NavigationBar *bar = m_fixture->nav->navigationBar();
    QCOMPARE(bar->titleView(), page->titleView());
    for (QLabel *label : bar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        QVERIFY(!label->isVisible() || label->text() != QString("加载失败"));
    renderToPng(m_fixture->window.get(), "fundpage-guaranteed-failed");
}

ORBELUNE_TEST_MAIN(TestFundPageBridge)
#include "tst_fundpagebridge.moc"
