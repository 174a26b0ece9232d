/*
 * Drives the web container inside a real window: pages come from a local development server, run
 * in the web engine and call the app through the bridge, and the tests check the screens, toasts,
 * alerts, events and requests that result. One server and one proxy for the app's own requests
 * serve the whole run, while init gives each test and each table row a new window, a signed-in
 * user and an empty event log. Page scripts and loads finish later, so a step that starts one is
 * followed by a wait for its effect. To show that a refused call did nothing, several tests make a
 * harmless call afterwards and check that only that one left a trace.
 */
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/Config.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/JoinInduce.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/web/HandOverModel.h"
#include "core/web/PageBridge.h"
#include "core/web/WebViewController.h"
#include "core/widgets/Drapemenu.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "devserver/world/DevWorld.h"
#include "platform/ActionSheet.h"
#include "platform/AlertView.h"
#include "platform/AnalyticsKit.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/SocialKit.h"
#include "platform/Toast.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "tests/support/DroppingProxy.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ForgedPage.h"
#include "tests/support/ManualClock.h"
#include "tests/support/PageTap.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SentRequests.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldSession.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUrlQuery>

static void registerBridgeSchemes() {
    PageBridge::registerSchemes();
}
// Runs while static objects are set up, before main. Qt WebEngine takes new URL schemes only
// before the application object exists, so initTestCase would be too late.
Q_CONSTRUCTOR_FUNCTION(registerBridgeSchemes)

// Stands for the system's browser: records the addresses handed to it.
class SystemBrowser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices finds this slot by the name given in init and passes it one QUrl, so the
    // name and the parameter must stay in step with that call.
    void open(const QUrl &url) { opened.append(url); }
};

// The web container and its bridge, driven through the development server's pages in the real web engine.
// Screens of later folders are the placeholders; the gates are answered through them.
class tst_WebViewController : public QObject {
    Q_OBJECT

    QString site(const QString &path) const { return m_server->webBasePath() + path; }

    // A post of the development world's community with a picture, and its author.
    static inline const QString FeedPage = QStringLiteral("/dynamic/index?feedId=50001");
    static inline const QString FeedAuthor = QStringLiteral("30002");

    // Pushes a container over a root screen and waits until its page has loaded.
    WebViewController *open(const QString &address, const QVariantMap &passDic = {}, const QString &builder = {}) {
        // Address, values and mode are set before the push, because the push brings the screen up
        // and starts the load from them. The navigation stack takes the page over, so callers
        // don't delete it.
        auto *page = new WebViewController;
        page->setReqUrlStr(address);
        page->setPassDic(passDic);
        page->setBuilder(builder);
        m_nav->pushViewController(page, false);
        waitForPage(page);
        return page;
    }

    static void waitForPage(WebViewController *page) {
        // The loading title ends on success and on failure alike, which lets tests of failing
        // pages use open as well. A QVERIFY here would only leave this helper and let the test go
        // on with an unloaded page, hence the hard stop.
        if (!waitUntil([page] { return page->title() != QStringLiteral("加载中..."); }))
            qFatal("page did not load");
    }

    // Waits until the engine has drawn the page, so a rendering shows it.
    static void waitForPaint(WebViewController *page) {
        // Compares a grid of points 40 pixels apart with the top left corner; one that differs
        // means that something was drawn. A page of a single colour would therefore wait until the
        // time runs out.
        QVERIFY(waitUntil([page] {
            const QImage image = page->webView()->engineView()->grab().toImage();
            for (int y = 0; y < image.height(); y += 40)
                for (int x = 0; x < image.width(); x += 40)
                    if (image.pixel(x, y) != image.pixel(0, 0))
                        return true;
            return false;
        }));
    }

    static void click(WebViewController *page, const QString &id) {
        // Clicks inside the page's own document, which needs no painted page and no position. The
        // script runs later and its result is dropped, so the caller has to wait for what the
        // click causes.
        page->webView()->evaluateJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(id),
                                            [](const QVariant &) {});
    }

    FullScreenViewController *top() const {
        // Gives null when the top screen is of another class, and nameOf turns that into an empty
        // name. A wait can therefore poll both while the screen is still on its way.
        return qobject_cast<FullScreenViewController *>(m_nav->topViewController());
    }
    static QString nameOf(ViewController *screen) { return screen ? ScreenRegistry::screenName(screen) : QString(); }

    FullScreenViewController *presentedScreen() const {
        // Presented screens such as the sign-in come inside a navigation stack of their own, so
        // the visible controller is that stack and the screen is its top. If nothing is presented,
        // the result is the top of the visible stack.
        auto *stack = qobject_cast<NavigationController *>(m_nav->visibleViewController());
        return stack ? qobject_cast<FullScreenViewController *>(stack->topViewController()) : nullptr;
    }

    static QStringList events() {
        // The log holds one JSON object on each line. An entry comes back as id and user, as in
        // "showBuyWhat:1001"; the empty piece after the last line end parses to an empty map and
        // is skipped. Without a log file the list is empty, which is how a test sees that nothing
        // was reported.
        QFile file(AnalyticsKit::shared()->logFilePath());
        QStringList found;
        if (!file.open(QIODevice::ReadOnly))
            return found;
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QVariantMap entry = QJsonDocument::fromJson(line).toVariant().toMap();
            if (entry.value("kind") == "event")
                found << entry.value("id").toString() + ":" +
                             entry.value("attributes").toMap().value("userID").toString();
        }
        return found;
    }

    static void signIn(const QString &idCard = "110101199001011234", const QString &risk = "2") {
        // The default values pass both gates that stand before a purchase; the gate tests hand in
        // an empty id card or another risk level. The credential holds "+", "/" and "=", so
        // addresses must carry it as "auth%2B1%2F%3D".
        MobileSession::shareInstance()->setIsLogin(true);
        User *user = User::shareInstance();
        user->userId = "1001";
        user->userAuthStr = "auth+1/=";
        user->id_card = idCard;
        user->risk_level = risk;
    }

    // Counted at the server, so a page asked for again can be told from one that merely stayed on
    // show.
    int requestsFor(const QString &path) const { return int(m_server->requestsFor(path).size()); }

    // The session's credential, as the signed-in user holds it or as an address carries it.
    static inline const QRegularExpression Credential{"userAuthStr|auth(\\+|%2B)1",
                                                      QRegularExpression::CaseInsensitiveOption};

    // Every text a screen reader can read under `widget`, the web page's own tree included while one listens.
    static QStringList heard(QWidget *widget) {
        QStringList texts;
        collectTexts(QAccessible::queryAccessibleInterface(widget), texts);
        // Most objects lack some of the four texts, so the empty ones are dropped and a failure
        // prints only what could be heard.
        texts.removeAll(QString());
        return texts;
    }

    // The web page's accessible objects come from the engine's code, built without type information, which the
    // sanitizer's vptr check cannot read.
    __attribute__((no_sanitize("vptr"))) static void collectTexts(QAccessibleInterface *iface, QStringList &texts) {
        // An object may have no interface, and a child may be gone by the time it is asked for, so
        // null ends this branch of the walk.
        if (!iface)
            return;
        for (auto text : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
            texts << iface->text(text);
        // Goes down through all children, which takes the walk from the window's widgets into the
        // page's own tree.
        for (int i = 0; i < iface->childCount(); ++i)
            collectTexts(iface->child(i), texts);
    }

    // A page of the site with bridge calls no page of the world makes: analytics of position changes and a feed
    // call without its post.
    void scriptCallsPage() {
        // The link ids are what the tests click. The closing script reports "showBuyWhat" by
        // itself once the page is up, just as the what-to-buy page does, so a test can wait for a
        // first event on either page before it clicks.
        m_server->script(
            "calls/index",
            {200,
             "<html><head><title>调用</title><script src='/js/bridge.js'></script></head><body>"
             "<a id='alterMessage' href=\"javascript:statistic('orvexStatisticMessageOfAlter')\">alter</a> "
             "<a id='alterHoldShare' href=\"javascript:statistic('orvexStatisticAlterHouldShareInWebView')\">hold</a> "
             "<a id='badFeed' href='thirdPartCallBack://dyname?fuserId=2001'>bad</a> "
             "<a id='reservedDetail' href=\"javascript:statistic('clickReservedFundDetail')\">detail</a> "
             "<a id='realBuy' href=\"javascript:statistic('realFirmBuyInBuyWhat')\">buy</a>"
             "<script>setTimeout(function () { statistic('showBuyWhat'); }, 0);</script></body></html>",
             "text/html; charset=utf-8",
             0,
             {}});
    }

    // The first development account of the world, signed in as the site's message page checks it.
    static WorldSession signInToTheWorld(DevServer &server) {
        // Replaces the invented user that init signed in with an account the server knows. The
        // message page checks the credential, so the invented one would only get its sign-in
        // notice.
        const WorldSession session = WorldSession::signIn(server);
        User::shareInstance()->userId = session.userId;
        User::shareInstance()->userAuthStr = session.auth;
        return session;
    }

    QString messagePage(const WorldSession &session) const {
        // The credential is percent-encoded because it goes into the address as plain text here;
        // the doubled "&" is the form in which the app asks for this page.
        return site("/message/index?userId=" + session.userId +
                    "&&userAuthStr=" + QUrl::toPercentEncoding(session.auth));
    }

    // A page of another host (another port of this machine) and a site page that leads there, as an attacker
    // would build them. The calls name the site's host and ask for a fund page.
    void prepareAttack(DevServer &other) {
        // Recording is switched on before the server starts, so that a later check for no requests
        // covers everything sent to this host.
        other.recordRequests();
        QVERIFY(other.start());
        // Host name and machine are the same as the site's. Only the port differs, and that alone
        // makes it another site.
        const QString otherHost = QStringLiteral("http://127.0.0.1:%1").arg(other.apiPort());
        // The call names the site's host and a real fund, so its route is valid. Whatever refuses
        // it must look at who sent it and not at what it asks.
        const QByteArray fundCall = "hybridInteraction://127.0.0.1#" +
                                    QByteArray(R"({"action":"goFundDetail","fundCode":"960004"})").toPercentEncoding();
        const QByteArray html = "text/html; charset=utf-8";
        // Answers with a redirect to the call, for the case where a page leaves for a
        // harmless-looking address.
        other.script("go", {302, QByteArray(), "text/plain", 0, {{"Location", fundCall}}});
        // The link fills the frame, so a tap anywhere on it hits, and target "_top" makes it
        // navigate the whole page. The gate then sees a main-frame navigation whose initiator is
        // the foreign host.
        other.script("frame", {200,
                               "<html><body style='margin:0'><a id='ad' target='_top' style='display:block;"
                               "width:300px;height:200px;background:#fc0' href='" +
                                   fundCall + "'>ad</a></body></html>",
                               html,
                               0,
                               {}});
        other.script("login",
                     {200, "<html><head><title>请重新登录</title></head><body>login</body></html>", html, 0, {}});
        // The same redirect, but served by the site itself: page, host and initiator are all in
        // order, and only the redirect remains as a reason to refuse.
        m_server->script("attack/hop", {302, QByteArray(), "text/plain", 0, {{"Location", fundCall}}});
        // The page's links "hop", "away" and "leave" and its frame each start one of the cases,
        // while "favourite" is an honest call for the check afterwards. The "leave" address
        // already carries the user's credentials, so the test can see them removed.
        m_server->script(
            "attack/index",
            {200,
             "<html><head><title>活动</title><script src='/js/bridge.js'></script></head><body style='margin:0'>"
             "<iframe id='frame' src='" +
                 otherHost.toUtf8() +
                 "/frame' style='width:300px;height:200px;border:0'></iframe>"
                 "<a id='hop' href='/attack/hop'>hop</a> <a id='away' href='" +
                 otherHost.toUtf8() + "/go'>away</a> <a id='leave' href='" + otherHost.toUtf8() +
                 "/login?from=site&amp;userId=1001&amp;userAuthStr=auth%2B1%2F%3D'>leave</a> "
                 "<a id='favourite' href=\"javascript:hybrid('tipHotPoint',{tipcnt:'收藏成功'})\">tip</a>"
                 "</body></html>",
             html,
             0,
             {}});
    }

    // A real tap is needed for the frame: its document belongs to another origin, and a script of
    // the page cannot reach the link inside it.
    static void tap(WebViewController *page, const QString &id) { QVERIFY(PageTap::tap(page->webView(), id)); }

    // Until the bridge has answered the page's last call: a refused call ends the spinner, an accepted one opens a
    // screen.
    void waitForTheCall(WebViewController *page, QSignalSpy &spinnerHidden) {
        // The spy must be set up before the call is made, or a spinner that ends early goes
        // unnoticed and the wait runs out.
        WAIT_VERIFY(!spinnerHidden.isEmpty() || m_nav->topViewController() != page);
    }

    // A call from the site itself after the attack, so the attack's call had its turn first.
    void expectOnlyTheSiteCall(WebViewController *page) {
        click(page, "favourite");
        // The history must hold this one toast and nothing else, so it also shows that the earlier
        // call left none.
        WAIT_COMPARE(Toast::history(), QStringList{"收藏成功"});
        QCOMPARE(m_nav->topViewController(), page);
        QVERIFY(!m_nav->presentedViewController());
        QCOMPARE(page->webView()->url().path(), QStringLiteral("/attack/index"));
    }

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        UpdateCheck::setDone();
        // The server comes first, since the proxy needs its port. Pages are loaded from the
        // server's web address directly, so holding an answer in m_api delays only the app's own
        // requests.
        m_server = std::make_unique<TestServer>();
        // The app's requests go through the proxy, pointed at before the first one leaves.
        m_api = std::make_unique<DroppingProxy>(m_server->apiPort());
        Config::shareInstance()->setHostName(m_api->host());
    }

    void init() {
        resetPromptsAndToasts();
        m_browser.opened.clear();
        // Handles "http" alone, which is the scheme both test servers use. Without it, leaving the
        // site would start the real browser of the machine.
        QDesktopServices::setUrlHandler("http", &m_browser, "open");
        // What a test wrote to the world or scripted stays with it.
        m_server->startOver();
        // Events are read from this file as a whole, so an entry left by an earlier test would
        // count for this one.
        QFile::remove(AnalyticsKit::shared()->logFilePath());
        signIn();
        // A new window with one root screen gives each test a stack of known depth: one at first
        // and two once open has pushed its page.
        m_window = std::make_unique<Window>();
        m_nav = new NavigationController(ScreenRegistry::shared()->create("Index3ViewController"));
        m_window->setRootViewController(m_nav);
        m_window->makeKeyAndVisible();
    }

    void cleanup() {
        // A test that fails early may leave an answer held or a picture open. Both are ended here,
        // so that the next test does not inherit them.
        m_api->release();
        QDesktopServices::unsetUrlHandler("http");
        if (SJAvatarBrowser::instance()->photoView())
            delete SJAvatarBrowser::instance()->photoView();
        m_window.reset();
    }

    void addressGetsTheMarkerOnce() {
        WebViewController *page = open(site("/fundinfo/company?fCode=960004"));
        QCOMPARE(page->reqUrlStr(), site("/fundinfo/company?fCode=960004&src=ios"));
        QCOMPARE(page->title(), QStringLiteral("基金公司"));
        QVERIFY(!page->HUD()->isShowing());
        // The container keeps the marked address as its own, so this second load starts from one
        // that already ends in "src=ios" and must not mark it again.
        page->loadDataForWebView();
        QCOMPARE(page->reqUrlStr(), site("/fundinfo/company?fCode=960004&src=ios"));
        QCOMPARE(m_server->requestsFor("fundinfo/company").first().params.value("src"), QStringLiteral("ios"));
    }

    void signedInPagesCarryTheCurrentCredentials() {
        // In the mode "shouldLogin" the container builds the article address itself and the given
        // one is not asked for. No article was handed over, so the id stays empty.
        WebViewController *page = open(site("/ignored"), {}, "shouldLogin");
        QCOMPARE(page->reqUrlStr(), site("//article/detail?id=&userId=1001&userAuthStr=auth%2B1%2F%3D&src=ios"));
        const DevServer::Request first = m_server->requestsFor("article/detail").last();
        QCOMPARE(first.params.value("id"), QString());
        // The server sees the credential decoded; "auth+1/=" arriving whole shows that the "+" was
        // not turned into a space on the way.
        QCOMPARE(first.params.value("userAuthStr"), QStringLiteral("auth+1/="));

        // Signed out while covered: the next appearance asks without credentials.
        m_nav->pushViewController(ScreenRegistry::shared()->create("FundSearchViewController"), false);
        ScreenFixture::signOut();
        m_nav->popViewController(false);
        // One request came from the first showing and one from the return. The second has no
        // userId, so the address was built again from the session and not reused.
        WAIT_COMPARE(requestsFor("article/detail"), 2);
        QCOMPARE(m_server->requestsFor("article/detail").last().params.value("userId"), QString());
        // Building the address again must not add to the old text, or each return would append one
        // more marker.
        QVERIFY(!page->reqUrlStr().contains("src=ios&src=ios"));
    }

    void whatToBuyTabIsTheSiteRecommendPage() {
        ZOVTabBarViewController *shell = ZOVTabBarViewController::shareInstance();
        // The tab shell is a shared instance. The window gets its own stack back at the end of the
        // test, before cleanup destroys the window.
        m_window->setRootViewController(shell);
        shell->setSelectedIndex(2);
        auto *stack = qobject_cast<NavigationController *>(shell->selectedViewController());
        auto *page = qobject_cast<WebViewController *>(stack->topViewController());
        QVERIFY(page);
        waitForPage(page);
        QCOMPARE(page->title(), QStringLiteral("买什么"));
        QCOMPARE(page->reqUrlStr(), site("/Recommend/index?src=ios"));
        // As the root of a tab this page has nothing to go back to, so it shows no back button and
        // keeps the tab bar, unlike a page pushed over a tab.
        QVERIFY(!page->leftbtn()->isVisible());
        QVERIFY(shell->isMyBottomBarShown());
        // The end of the page, its risk note included, stays above the tab bar.
        QVERIFY(page->webView()->mapTo(shell, QPoint(0, page->webView()->height())).y() <= shell->tabBar()->y());
        WAIT_VERIFY(events().contains("showBuyWhat:1001"));
        // The page reports itself once loaded; that leaves no spinner over it.
        WAIT_VERIFY(!page->HUD()->isShowing());
        waitForPaint(page);
        renderToPng(m_window.get(), "webview_whattobuy");

        // Pulling the page down loads it again.
        QWidget *input = page->webView()->engineView()->focusProxy();
        // Each event is one wheel notch, 120 units, in the upward direction while the page is
        // already at its top. The four together make 480 units and must lead to one new load: two
        // requests in all, the first showing included.
        for (int i = 0; i < 4; ++i) {
            QWheelEvent wheel(QPointF(100, 100), QPointF(100, 100), QPoint(), QPoint(0, 120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(input, &wheel);
        }
        WAIT_COMPARE(requestsFor("Recommend/index"), 2);
        m_window->setRootViewController(m_nav);
    }

    // A page the site fails to give leaves the error view over the container, not a blank page; its retry loads the
    // page once the site answers again.
    void aFailedPageSaysSoAndRetries() {
        // The site answers with status 500, so there is a response but no page. An address that
        // cannot be reached at all has a test of its own.
        m_server->script("fundinfo/company", DevServer::Reply::httpError(500));
        WebViewController *page = open(site("/fundinfo/company?fCode=960004"));
        QCOMPARE(page->title(), QStringLiteral("加载失败"));
        NetworkErrorView *error = page->networkErrorView();
        QVERIFY(error && error->isVisible());
        // The error view has to cover the whole container; a smaller one would leave part of the
        // blank page visible.
        QCOMPARE(error->geometry(), page->rect());
        QCOMPARE(error->message(), FullScreenViewController::OfflineMessage);
        QVERIFY(!page->HUD()->isShowing());
        renderToPng(m_window.get(), "webview_failed");

        // The site has to answer again before the button is pressed, since the retry sends its
        // request at once.
        m_server->clearScripts();
        QTest::mouseClick(error->refreshNetworkBtn(), Qt::LeftButton);
        WAIT_COMPARE(page->title(), QStringLiteral("基金公司"));
        QVERIFY(!error->isVisible());
        WAIT_VERIFY(!page->HUD()->isShowing());
        // The failed load and the retry make two, so neither the failure nor the button sent more
        // than it should.
        QCOMPARE(requestsFor("fundinfo/company"), 2);
    }

    // The menu of a post acts on the post: a page that failed to show it offers none until it loads.
    void aPostWhosePageFailedOffersNoMenu() {
        m_server->script("dynamic/index", DevServer::Reply::httpError(500));
        // The usage "hotPoint" together with the post's model is what makes the container a post's
        // page with a menu button.
        WebViewController *page = open(
            site(FeedPage),
            {{"WEB_USEAGE", "hotPoint"},
             {"dynameicModel", HandOverModel::make("DynameicModel", {{"fid", "50001"}, {"user_id", FeedAuthor}})}});
        QCOMPARE(page->title(), QStringLiteral("加载失败"));
        QVERIFY(!page->rightBtn()->isVisible());
        renderToPng(m_window.get(), "webview_feed_failed");

        m_server->clearScripts();
        QTest::mouseClick(page->networkErrorView()->refreshNetworkBtn(), Qt::LeftButton);
        // Title and error view are both waited for, as each belongs to the failure and either
        // could outlast the other. The menu button returns with the loaded page.
        WAIT_VERIFY(page->title() != QStringLiteral("加载失败") && !page->networkErrorView()->isVisible());
        QVERIFY(page->rightBtn()->isVisible());
    }

    // The failure's title goes with its view: a page that loads after a failure without naming itself leaves the
    // screen the name it had before, never "加载失败" over a page that shows.
    void aPageLoadedAfterAFailureDropsTheFailuresTitle() {
        WebViewController *page = open(site("/fundinfo/company?fCode=960004"));
        QCOMPARE(page->title(), QStringLiteral("基金公司"));
        m_server->script("untitled/index", DevServer::Reply::httpError(500));
        // Loads straight through the web view, so the container's own address stays that of the
        // fund company. Its earlier title is then the name to fall back on.
        page->webView()->loadRequest(QUrl(site("/untitled/index")));
        WAIT_COMPARE(page->title(), QStringLiteral("加载失败"));

        // The new script replaces the failing one for the same path. It has no title element, so
        // the page itself gives nothing that could push the failure's title out.
        m_server->script("untitled/index",
                         {200, "<html><body><p>无题</p></body></html>", "text/html; charset=utf-8", 0, {}});
        QTest::mouseClick(page->networkErrorView()->refreshNetworkBtn(), Qt::LeftButton);
        WAIT_VERIFY(!page->networkErrorView()->isVisible());
        QCOMPARE(page->title(), QStringLiteral("基金公司"));
        // The web view's accessible name has to follow the screen's title, or a screen reader
        // would still announce the failure.
        QCOMPARE(page->webView()->engineView()->accessibleName(), QStringLiteral("基金公司"));
    }

    void anArticleOverATabGoesBackWithoutTheBar() {
        ZOVTabBarViewController *shell = ZOVTabBarViewController::shareInstance();
        m_window->setRootViewController(shell);
        shell->setSelectedIndex(0);
        auto *stack = qobject_cast<NavigationController *>(shell->selectedViewController());
        auto *page = new WebViewController;
        // The article comes in through passDic in this mode, so no address needs to be set.
        page->setBuilder("shouldLogin");
        page->setPassDic({{"article_id", "1"}});
        stack->pushViewController(page, false);
        waitForPage(page);
        QVERIFY(page->leftbtn()->isVisible());
        // The bar belongs to the root of a tab. It goes when the article covers that root and must
        // be back once the stack is down to one screen.
        QVERIFY(!shell->isMyBottomBarShown());
        page->leftbtn()->click();
        WAIT_VERIFY(stack->viewControllers().size() == 1);
        QVERIFY(shell->isMyBottomBarShown());
        m_window->setRootViewController(m_nav);
    }

    // The site's tiles record their event and open their page; the other calls record their event alone.
    void statisticCallsRecordEvents_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("event");
        // An empty value means that the call records its event and opens nothing; the test then
        // ends after checking the depth of the stack.
        QTest::addColumn<QString>("opens");
        QTest::newRow("risk high") << "/Recommend/index"
                                   << "riskHigh"
                                   << "clickRiskHeighLevelRank"
                                   << "/Recommend/rank?risk=high&src=ios";
        QTest::newRow("risk middle") << "/Recommend/index"
                                     << "riskMiddle"
                                     << "clickRiskMiddleLevelRank"
                                     << "/Recommend/rank?risk=middle&src=ios";
        QTest::newRow("new release") << "/Recommend/index"
                                     << "newRelease"
                                     << "clickNewReleaseFund"
                                     << "/Recommend/newfund?src=ios";
        QTest::newRow("theme") << "/Recommend/index"
                               << "theme"
                               << "clickInvestmentTheme"
                               << "/Recommend/theme?src=ios";
        QTest::newRow("reserved theme") << "/Recommend/index"
                                        << "reservedTheme"
                                        << "clickReservedFundTheme"
                                        << "/Recommend/guaranteed?src=ios";
        QTest::newRow("reserved detail") << "/calls/index"
                                         << "reservedDetail"
                                         << "clickReservedFundDetail" << QString();
        QTest::newRow("real buy") << "/calls/index"
                                  << "realBuy"
                                  << "realFirmBuyInBuyWhat" << QString();
        QTest::newRow("message of alter") << "/calls/index"
                                          << "alterMessage"
                                          << "messageOfAlter" << QString();
        QTest::newRow("hold share") << "/calls/index"
                                    << "alterHoldShare"
                                    << "clickAlterHouldShareInWebView" << QString();
    }
    void statisticCallsRecordEvents() {
        QFETCH(QString, path);
        QFETCH(QString, id);
        QFETCH(QString, event);
        QFETCH(QString, opens);
        scriptCallsPage();
        WebViewController *page = open(site(path));
        // Both pages report an event of their own on loading. Waiting for it shows that the bridge
        // and the log work before the click adds another.
        WAIT_VERIFY(!events().isEmpty());
        const int before = int(m_nav->viewControllers().size());
        click(page, id);
        WAIT_VERIFY(events().contains(event + ":1001"));
        // The page that was tapped keeps its address, because the app opens the target in a new
        // container on top and does not let this one navigate.
        QCOMPARE(page->webView()->url().path(), path);
        if (opens.isEmpty()) {
            QCOMPARE(int(m_nav->viewControllers().size()), before);
            return;
        }
        WAIT_VERIFY(qobject_cast<WebViewController *>(m_nav->topViewController()) != page);
        auto *next = qobject_cast<WebViewController *>(m_nav->topViewController());
        QVERIFY(next);
        QCOMPARE(next->reqUrlStr(), site(opens));
        waitForPage(next);
        // Each list opens the funds of the world it names.
        QString first;
        // The page's first fund code comes back through a callback after the call has returned, so
        // an empty text means either no answer yet or an empty list, and neither lets the test
        // pass.
        next->webView()->evaluateJavaScript("page.funds.length > 0 ? page.funds[0].fundCode : ''",
                                            [&first](const QVariant &code) { first = code.toString(); });
        WAIT_VERIFY(!first.isEmpty());
        // Asks the server's own interface for that code: the list must name funds that exist there
        // and not merely show some text.
        QVERIFY(!WorldSession::resultOf(*m_server, "GET", "fund/getFundInfo", {{"fCode", first}}).isUndefined());
    }

    // The what-to-buy page shows each fund with the type and the figure its own page shows, a money fund's
    // seven-day yield included, also once the world's clock has moved on two days; it offers no sign-in.
    void whatToBuyShowsTheWorldsFunds() {
        for (const QString &shot : {QStringLiteral("what_to_buy"), QStringLiteral("what_to_buy-clock-moved")}) {
            // The second round moves the clock by 172800 seconds, two days, before the page is
            // opened, so figures that depend on the date must still agree between page and
            // interface.
            if (shot.endsWith("moved"))
                m_server->world().advance(2 * 86400);
            WebViewController *page = open(site("/Recommend/index"));
            waitForPaint(page);
            renderToPng(m_window.get(), shot);
            QString text;
            page->webView()->evaluateJavaScript("document.body.textContent",
                                                [&text](const QVariant &v) { text = v.toString(); });
            WAIT_VERIFY(!text.isEmpty());
            QVERIFY(!text.contains("登录"));
            for (const char *code : {"960004", "960003", "960001"}) {
                // A money fund has an interface of its own and shows a seven-day yield instead of
                // a yearly income. The yield is brought to two decimals before comparing, so "2.3"
                // would be looked for as "2.30%".
                const bool money = QLatin1String(code) == QLatin1String("960001");
                const QJsonObject reply =
                    WorldSession::resultOf(*m_server, "GET", money ? "fund/GetMoneyFundInfo" : "fund/getFundInfo",
                                           {{"fCode", code}})
                        .toObject();
                const QJsonObject header = reply.value("fundTypeInfo").toObject();
                const QString figure =
                    money ? QString::number(reply.value("sevenRateInfo")["YIELD7DAY"].toString().toDouble(), 'f', 2)
                          : header.value("year_income").toString();
                QString row;
                // The list counts from 0 and the link ids from 1: the fund at index 0 has the link
                // "fund1", whose parent element is the whole row. A code that is not listed gives
                // an empty text, and the wait fails.
                page->webView()->evaluateJavaScript(
                    QStringLiteral("(function(){for(var i=0;i<page.funds.length;++i)if(page.funds[i].fundCode=='%1')"
                                   "return document.getElementById('fund'+(i+1)).parentNode.textContent;return '';})()")
                        .arg(QLatin1String(code)),
                    [&row](const QVariant &v) { row = v.toString(); });
                WAIT_VERIFY(!row.isEmpty());
                QVERIFY2(row.contains(header.value("type").toArray().first().toString()), qPrintable(row));
                QVERIFY2(row.contains(figure + "%"), qPrintable(row));
            }
        }
    }

    void callsThatDoNothingDropTheSpinner_data() {
        QTest::addColumn<QString>("script");
        // The report is made without the link's own navigation, so an event is recorded but no
        // screen opens. The spinner has to end all the same.
        QTest::newRow("tile tap") << "statistic('clickRiskHeighLevelRank')";
        QTest::newRow("unknown report") << "statistic('noSuchReport')";
        QTest::newRow("unknown action") << "hybrid('noSuchAction')";
        // "%7Bbroken" decodes to "{broken", which is no JSON. The call is refused before any
        // handler could end the spinner for it.
        QTest::newRow("malformed call") << "location.href = 'hybridInteraction://' + location.hostname + '#%7Bbroken'";
        QTest::newRow("page off the site") << "hybrid('goNewWebPage', {reqUrl: 'https://elsewhere.example/x'})";
    }
    void callsThatDoNothingDropTheSpinner() {
        QFETCH(QString, script);
        WebViewController *page = open(site("/Recommend/index"));
        // The spinner of the load has to be gone before the spy is set up, or its end would be
        // taken for the end of the call.
        WAIT_VERIFY(!page->HUD()->isShowing());
        QSignalSpy hidden(page->HUD(), &ProgressHUD::hidden);
        page->webView()->evaluateJavaScript(script, [](const QVariant &) {});
        WAIT_VERIFY(!hidden.isEmpty());
        QVERIFY(!page->HUD()->isShowing());
        QCOMPARE(m_nav->topViewController(), page);
    }

    void pendingCallSpinnerEndsWithTheLoadTimeOut() {
        WebViewController *page = open(site(FeedPage));
        // Set up only after the page has loaded. The time-out below then moves with advance alone,
        // and the test does not have to wait for it.
        ManualClock clock;
        click(page, "publish");
        // This call shows its toast and leaves the spinner on, as the page is expected to go on by
        // itself. The load time-out is what ends it if nothing more comes.
        WAIT_COMPARE(Toast::history(), QStringList{"publishHotPoint"});
        QVERIFY(page->HUD()->isShowing());
        // The toast is laid clear of the spinner's box.
        Toast *toast = m_nav->window()->findChild<Toast *>();
        QVERIFY(toast);
        // Spinner and toast have different parents, so the spinner's box is brought into the
        // toast's coordinates before the two are compared.
        const QPoint hudAt = page->HUD()->parentWidget()->mapTo(toast->parentWidget(), QPoint(0, 0));
        QVERIFY(!toast->geometry().intersects(page->HUD()->boxGeometry().translated(hudAt)));
        // One step short of the limit the spinner still turns and the next step ends it, which
        // fixes the limit exactly.
        clock.advance(WebView::LoadTimeout - 1);
        QVERIFY(page->HUD()->isShowing());
        clock.advance(1);
        QVERIFY(!page->HUD()->isShowing());
    }

    void messagePageReportsItsList() {
        const WorldSession me = signInToTheWorld(*m_server);
        open(messagePage(me), {}, "message");
        // The event carries the account's own id instead of the 1001 from init, so it is read from
        // the user as now signed in.
        WAIT_VERIFY(events().contains("messageList:" + me.userId));
    }

    void toastActions_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("toast");
        QTest::newRow("tip") << "favourite"
                             << "收藏成功";
        QTest::newRow("publish") << "publish"
                                 << "publishHotPoint";
        QTest::newRow("inform") << "inform"
                                << "informHotPoint";
        QTest::newRow("no more") << "more"
                                 << "没有更多数据了";
    }
    void toastActions() {
        QFETCH(QString, id);
        QFETCH(QString, toast);
        WebViewController *page = open(site(FeedPage));
        click(page, id);
        // The toast must be the only one in the history, so one call may not show two.
        WAIT_COMPARE(Toast::history(), QStringList{toast});
    }

    // Only its author is offered to delete a post on its page.
    void ownPostPageOffersDelete() {
        const WorldSession author = WorldSession::signIn(*m_server);
        // The post is made through the server's interface, and its answer gives the new id. A page
        // of this very post with its author's credentials is what makes the site draw the delete
        // link.
        const QString fid =
            author.posted("feed/publish", {{"content", "今天的一点想法"}}).toObject().value("fid").toString();
        User::shareInstance()->userId = author.userId;
        User::shareInstance()->userAuthStr = author.auth;
        WebViewController *page = open(site("/dynamic/index?feedId=" + fid + "&userId=" + author.userId +
                                            "&userAuthStr=" + QUrl::toPercentEncoding(author.auth)));
        click(page, "delete");
        WAIT_COMPARE(Toast::history(), QStringList{"deleteHotPointItem"});
    }

    void shareUsesTheSummaryWhenTheTitleIsEmpty() {
        // The spy is set up before the click, so the request cannot slip by before anyone listens.
        QSignalSpy shared(SocialKit::shared(), &SocialKit::shareRequested);
        WebViewController *page = open(site("/article/detail?id=7"));
        click(page, "share");
        WAIT_COMPARE(shared.size(), 1);
        // Title and text are equal because the page's share call leaves the title empty and the
        // summary stands in for it.
        QCOMPARE(SocialKit::shared()->lastShare().title, QStringLiteral("定投三年，我学到的五件事"));
        QCOMPARE(SocialKit::shared()->lastShare().text, QStringLiteral("定投三年，我学到的五件事"));
        QCOMPARE(SocialKit::shared()->lastShare().url.path(), QStringLiteral("/article/detail"));
        // The shared address keeps the article's id, without which the link would open no
        // particular article.
        QCOMPARE(QUrlQuery(SocialKit::shared()->lastShare().url).queryItemValue("id"), QStringLiteral("7"));
        QVERIFY(!page->HUD()->isShowing());
    }

    void pageCallsOpenScreens_data() {
        QTest::addColumn<QString>("path");
        // The user id that is signed in for the row. The first two rows make the same click on the
        // same post, and only the viewer decides whether the page counts as one's own and gets
        // "from" as "self".
        QTest::addColumn<QString>("viewer");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("passDic");
        QTest::newRow("user page") << FeedPage << "1001"
                                   << "author"
                                   << "AttentionUserViewController" << QVariantMap();
        QTest::newRow("own user page") << FeedPage << FeedAuthor << "author"
                                       << "AttentionUserViewController" << QVariantMap{{"from", "self"}};
        QTest::newRow("position changes") << FeedPage << "1001"
                                          << "holdShare"
                                          << "HoldShareModifyViewController" << QVariantMap{{"tuserId", FeedAuthor}};
        // The page hands over code and name; the remaining entries tell the purchase screen that
        // this is a real purchase of a fund that is no money fund, at its first step.
        QTest::newRow("buy") << "/Recommend/index"
                             << "1001"
                             << "buy1"
                             << "BuyFundInputViewController"
                             << QVariantMap{{"code", "960004"},
                                            {"name", "澄岚新兴动力股票"},
                                            {"state", "real"},
                                            {"fund_money_type", "0"},
                                            {"step", "1"}};
    }
    void pageCallsOpenScreens() {
        QFETCH(QString, path);
        QFETCH(QString, viewer);
        QFETCH(QString, id);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, passDic);
        // Set before the page is opened, since the viewer is compared with the post's author when
        // the call is answered.
        User::shareInstance()->userId = viewer;
        WebViewController *page = open(site(path));
        click(page, id);
        WAIT_COMPARE(nameOf(top()), screen);
        QCOMPARE(top()->passDic(), passDic);
        // The author travels as a model in passValue and not in passDic, so the comparison above
        // would not notice a wrong user.
        if (screen == "AttentionUserViewController")
            QCOMPARE(HandOverModel::field(top()->passValue(), "user_id"), FeedAuthor);
        if (screen == "HoldShareModifyViewController")
            QVERIFY(events().contains("clickAlterHouldShareInWebView:1001"));
    }

    void fundPageGetsTheFund() {
        WebViewController *page = open(site("/Recommend/index"));
        // The third fund is a money fund, so "fund_money_type" must be "1" here, where the
        // purchase of the first fund expects "0".
        click(page, "fund3");
        WAIT_COMPARE(nameOf(top()), QStringLiteral("StockAndFundsDetail2ViewController"));
        const QVariant fund = top()->passDic().value("FundInfo");
        QCOMPARE(HandOverModel::field(fund, "fundCode"), QStringLiteral("960001"));
        QCOMPARE(HandOverModel::field(fund, "fundName"), QStringLiteral("澄岚添益货币A"));
        QCOMPARE(HandOverModel::field(fund, "fund_money_type"), QStringLiteral("1"));
        QCOMPARE(HandOverModel::field(fund, "changeDate"), QStringLiteral("1"));
    }

    void newPageOpensOnTheSiteOnly() {
        WebViewController *page = open(site(FeedPage));
        click(page, "article");
        // The new screen is of the same class as the old one, so its name could not show the
        // change; the pointers are compared instead.
        WAIT_VERIFY(qobject_cast<WebViewController *>(m_nav->topViewController()) != page);
        auto *next = qobject_cast<WebViewController *>(m_nav->topViewController());
        QVERIFY(next);
        QCOMPARE(next->builder(), QStringLiteral("showPage"));
        waitForPage(next);
        // The page asked only for a path. The container put the site's base before it and added
        // the marker.
        QCOMPARE(next->reqUrlStr(), site("/article/detail?id=7&src=ios"));
        QCOMPARE(next->title(), QStringLiteral("投资笔记"));

        // Three ways to point off the site: a host without a scheme, a full address, and steps up
        // out of the root. None may open a screen.
        for (const char *path : {"//evil.example/x", "http://evil.example/", "../../etc/passwd"}) {
            const QString script = QStringLiteral("hybrid('goNewWebPage',{reqUrl:'%1'})").arg(QLatin1String(path));
            next->webView()->evaluateJavaScript(script, [](const QVariant &) {});
        }
        QSignalSpy shared(SocialKit::shared(), &SocialKit::shareRequested);
        // The share call comes after the three others. Once it has been answered, the same page
        // must still be on top.
        click(next, "share");
        QVERIFY(shared.wait(WaitTimeout));
        QCOMPARE(m_nav->topViewController(), next);
    }

    void bigImageShowsTheFullPicture() {
        WebViewController *page = open(site(FeedPage));
        click(page, "bigImage");
        WAIT_VERIFY(SJAvatarBrowser::instance()->photoView());
        // The picture is fetched once, so opening the view does not ask for it a second time.
        WAIT_COMPARE(requestsFor("img/photo.png"), 1);
        QVERIFY(!page->HUD()->isShowing());

        // Only web addresses load; the scheme given is kept.
        delete SJAvatarBrowser::instance()->photoView();
        // An address of the local file system must not be shown. The toast of the next call tells
        // when it is time to check that no picture view appeared.
        page->webView()->evaluateJavaScript("hybrid('showBigImage',{imgUrl:'file:///etc/hostname'})",
                                            [](const QVariant &) {});
        click(page, "favourite");
        WAIT_COMPARE(Toast::history(), QStringList{"收藏成功"});
        QVERIFY(!SJAvatarBrowser::instance()->photoView());
    }

    void commentReloadsThePageWhenSent() {
        WebViewController *page = open(site(FeedPage));
        click(page, "comment");
        WAIT_COMPARE(nameOf(presentedScreen()), QStringLiteral("FundCriticleEditViewController"));
        FullScreenViewController *editor = presentedScreen();
        QCOMPARE(editor->passDic(), (QVariantMap{{"feedId", "50001"}}));
        QCOMPARE(editor->builder(), QStringLiteral("dynameic"));
        // The editor here is a placeholder that sends nothing, so the test calls the function the
        // container gave it. The value 0 reports success and has to lead to the toast and to a
        // second request for the page.
        editor->dismissProcess()(0);
        editor->dismissViewController(false);
        WAIT_COMPARE(requestsFor("dynamic/index"), 2);
        QCOMPARE(Toast::history(), QStringList{"评论成功"});
    }

    void signInFromAPageSwitchesToSignedInMode() {
        ScreenFixture::signOut();
        WebViewController *page =
            open(site(FeedPage), {{"WEB_USEAGE", "hotPoint"}, {"dynameicModel", QVariantMap{{"fid", "50001"}}}});
        // The sign-in is started by the page itself, so it has to come up over the container,
        // which is still there to take the result.
        click(page, "login");
        WAIT_COMPARE(nameOf(presentedScreen()), QStringLiteral("LoginViewController"));
        FullScreenViewController *login = presentedScreen();
        QVERIFY(login->property("wxdelegate").isValid());
        // The user must be complete before the result is reported, because the container builds
        // the new address from the session at that moment.
        signIn();
        login->dismissProcess()(0);
        login->dismissViewController(false);
        // From here on the container is in signed-in mode: it builds the address from the post's
        // model and adds the credentials, instead of using the one it was opened with.
        QCOMPARE(page->builder(), QStringLiteral("shouldLogin"));
        QCOMPARE(page->reqUrlStr(),
                 site("//dynamic/index?feedId=50001&userId=1001&userAuthStr=auth%2B1%2F%3D&src=ios"));
        // The load sent signed out may reach the server after the signed-in one.
        WAIT_VERIFY(wasSent(m_server->requestsFor("dynamic/index"), {{"feedId", "50001"}, {"userId", "1001"}}));
    }

    void buyGates_data() {
        QTest::addColumn<QString>("idCard");
        QTest::addColumn<QString>("risk");
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("screen");
        // Both requirements are unmet here, and only the question for the real name may appear, so
        // that one is asked first. The second row has the name and gets the question for the risk
        // level.
        QTest::newRow("no real name, no risk") << ""
                                               << "0" << 100 << "AuthMeViewController";
        QTest::newRow("no risk level") << "110101199001011234"
                                       << "" << 101 << "VentureTestViewController";
    }
    void buyGates() {
        QFETCH(QString, idCard);
        QFETCH(QString, risk);
        QFETCH(int, tag);
        QFETCH(QString, screen);
        // Replaces the complete user from init before the page opens; the click on "buy2" then
        // runs into the gate.
        signIn(idCard, risk);
        WebViewController *page = open(site("/Recommend/index"));
        click(page, "buy2");
        WAIT_COMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView *alert = AlertView::visibleAlerts().first();
        QCOMPARE(alert->tag(), tag);
        QCOMPARE(alert->title(), QStringLiteral("提示"));
        // The event is recorded although the purchase stops at the gate, so it counts the tap and
        // not a purchase.
        QVERIFY(events().contains("realFirmBuyInBuyWhat:1001"));
        // Button 0 closes the question and leaves the user on the page. The same tap must bring
        // the question up again, so the first refusal is not remembered.
        alert->clickButtonAtIndex(0);
        QCOMPARE(m_nav->topViewController(), page);

        click(page, "buy2");
        WAIT_COMPARE(AlertView::visibleAlerts().size(), 1);
        AlertView::visibleAlerts().first()->clickButtonAtIndex(1);
        WAIT_COMPARE(nameOf(top()), screen);
        // The two screens get their start in different ways: the real-name screen by a property,
        // the risk test by an entry in passDic.
        if (tag == 100)
            QCOMPARE(top()->property("authorStyle").toString(), QStringLiteral("step1"));
        else
            QCOMPARE(top()->passDic(), (QVariantMap{{"step", "2"}}));
    }

    void buyWhileSignedOutSignsInFirst() {
        ScreenFixture::signOut();
        WebViewController *page = open(site("/Recommend/index"));
        click(page, "buy1");
        WAIT_COMPARE(nameOf(presentedScreen()), QStringLiteral("LoginViewController"));
        FullScreenViewController *login = presentedScreen();
        // A cancelled sign-in ends the road.
        login->dismissProcess()(2);
        QCOMPARE(AlertView::visibleAlerts().size(), 0);
        // The gates read the user as the sign-in left it.
        signIn("", "3");
        login->dismissProcess()(0);
        login->dismissViewController(false);
        QCOMPARE(AlertView::visibleAlerts().size(), 1);
        QCOMPARE(AlertView::visibleAlerts().first()->tag(), 100);
        AlertView::visibleAlerts().first()->clickButtonAtIndex(0);
        // With a complete user the same link leads straight to the purchase screen, so the earlier
        // stop left nothing behind.
        signIn();
        click(page, "buy1");
        WAIT_COMPARE(nameOf(top()), QStringLiteral("BuyFundInputViewController"));
    }

    // The message page lists what another user did to the user's own post, and the notice opens that post.
    void feedCallOpensAFeedPage() {
        const WorldSession me = signInToTheWorld(*m_server);
        // A second account is needed because the notice must come from somebody else than the
        // owner of the post.
        const WorldSession other = WorldSession::signIn(*m_server, "13800138001");
        // The answer is given as code and message in one text; "100" is the code of success.
        QCOMPARE(other.post("feed/comment", {{"feedId", "70002"}, {"content", "同感，继续定投。"}}),
                 QString("100 评论成功"));
        WebViewController *page = open(messagePage(me), {{"step", "1"}}, "message");
        waitForPaint(page);
        renderToPng(m_window.get(), "message_centre_after_comment");
        QString first;
        page->webView()->evaluateJavaScript("document.getElementById('notice0').textContent",
                                            [&first](const QVariant &text) { first = text.toString(); });
        // Kind of notice and text of the comment are both looked for, so a notice about something
        // else would not pass.
        WAIT_VERIFY(first.contains("评论了你的动态") && first.contains("同感，继续定投。"));
        click(page, "notice0");
        WAIT_VERIFY(qobject_cast<WebViewController *>(m_nav->topViewController()) != page);
        auto *feed = qobject_cast<WebViewController *>(m_nav->topViewController());
        QVERIFY(feed && feed->isFeedPage());
        // The call carries only ids, so the container makes a model of the post from them for the
        // page it opens.
        QCOMPARE(HandOverModel::field(feed->passDic().value("dynameicModel"), "fid"), QStringLiteral("70002"));
        QCOMPARE(HandOverModel::field(feed->passDic().value("dynameicModel"), "type"), QStringLiteral("1"));
        // Compared up to the credential's name only. The id in fuserId is the reader's own, since
        // the post belongs to the reader.
        QVERIFY(feed->reqUrlStr().startsWith(
            site("//dynamic/index?feedId=70002&fuserId=" + me.userId + "&userId=" + me.userId + "&userAuthStr=")));
        waitForPage(feed);
        QCOMPARE(feed->title(), QStringLiteral("动态详情"));
        m_nav->popViewController(false);

        scriptCallsPage();
        page = open(site("/calls/index"));
        // This link has a user but no feedId. Without a post there is nothing to open, so a
        // message takes the place of a screen.
        click(page, "badFeed");
        WAIT_COMPARE(Toast::history(), QStringList{"参数错误"});
        QCOMPARE(m_nav->topViewController(), page);
    }

    // A user with nothing done to their items is told so; a page asked for without a sign-in asks for one.
    void messagePageOfANewcomerIsEmpty() {
        const WorldSession other = WorldSession::signIn(*m_server, "13800138001");
        WebViewController *page = open(messagePage(other), {}, "message");
        QString text;
        page->webView()->evaluateJavaScript("document.body.textContent",
                                            [&text](const QVariant &v) { text = v.toString(); });
        WAIT_VERIFY(text.contains("暂无消息"));
        QVERIFY(!text.contains("登录"));
        // The user exists and only the credential is wrong, so the id alone must not open the
        // list. The variable still holds the former page's text at first, and the phrase waited
        // for occurs on the new page alone.
        page = open(site("/message/index?userId=" + other.userId + "&&userAuthStr=wrong"), {}, "message");
        page->webView()->evaluateJavaScript("document.body.textContent",
                                            [&text](const QVariant &v) { text = v.toString(); });
        WAIT_VERIFY(text.contains("登录后查看消息"));
    }

    void resultCallOpensTheResultScreen_data() {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QVariantMap>("expected");
        // Everything the page reported goes on unchanged under "jsonDic", beside what the
        // container was opened with.
        const QVariantMap json{{"state", "1"}, {"hintMessage", "支付成功"}};
        QTest::newRow("payment") << "rich" << QVariantMap{{"jsonDic", json}, {"builder", "rich"}, {"step", "1"}};
        // Without a mode the key "builder" is left out altogether; an empty entry would make the
        // two maps differ.
        QTest::newRow("no mode") << "" << QVariantMap{{"jsonDic", json}, {"step", "1"}};
    }
    void resultCallOpensTheResultScreen() {
        QFETCH(QString, builder);
        QFETCH(QVariantMap, expected);
        // A payment page of the partner's, which reports its result through the bridge.
        m_server->script(
            "pay/index",
            {200,
             "<html><head><title>支付</title><script src='/js/bridge.js'></script></head><body>"
             "<a id='paid' "
             "href=\"javascript:appCall('thirdPartCallBack',{state:'1',hintMessage:'支付成功'})\">银行卡支付</a> "
             "<a id='broken' "
             "href=\"javascript:location.href='thirdPartCallBack://'+location.hostname+'#not-json'\">旧版</a>"
             "</body></html>",
             "text/html; charset=utf-8",
             0,
             {}});
        WebViewController *page = open(site("/pay/index"), {{"step", "1"}}, builder);
        // The broken call comes first. If it had opened a result screen, the stack would hold more
        // than the three checked below: root, page and one result.
        click(page, "broken");
        click(page, "paid");
        WAIT_COMPARE(nameOf(top()), QStringLiteral("WebSuccessViewController"));
        QCOMPARE(top()->passDic(), expected);
        QCOMPARE(m_nav->viewControllers().size(), 3);
    }

    void callsFromAnotherHostDoNothing() {
        QSignalSpy shared(SocialKit::shared(), &SocialKit::shareRequested);
        // The same development server, reached under another host name.
        scriptForgedPage(*m_server);
        // The name differs from the configured one though the same server answers, which is enough
        // to make the page foreign.
        WebViewController *page = open(QStringLiteral("http://localhost:%1/forged/index").arg(m_server->webPort()));
        // One call of each kind, so that no handler is left out of the check.
        for (const char *id : {"buy", "result", "feed", "event", "login"})
            click(page, QLatin1String(id));
        // The frame's document can be reached from here because it is of the same origin as the
        // page around it.
        page->webView()->evaluateJavaScript(
            "document.getElementById('frame').contentDocument.getElementById('tip').click()", [](const QVariant &) {});
        // A call from the site afterwards still works, so the forged ones had their turn first.
        page->webView()->evaluateJavaScript("location.href='" + site("/dynamic/index?feedId=50001") + "'",
                                            [](const QVariant &) {});
        WAIT_COMPARE(requestsFor("dynamic/index"), 1);
        WAIT_COMPARE(page->title(), QStringLiteral("动态详情"));
        click(page, "favourite");
        WAIT_COMPARE(Toast::history(), QStringList{"收藏成功"});
        QCOMPARE(m_nav->viewControllers().size(), 2);
        QVERIFY(!m_nav->presentedViewController());
        QCOMPARE(AlertView::visibleAlerts().size(), 0);
        // Not even an event may be recorded, as a foreign page could otherwise fill the log in the
        // user's name.
        QCOMPARE(events(), QStringList());
        QCOMPARE(shared.size(), 0);
    }

    void redirectedCallDoesNothing() {
        DevServer other;
        prepareAttack(other);
        WebViewController *page = open(site("/attack/index"));
        // Set up after the page has loaded, so the end of the loading spinner is not taken for the
        // answer to the call.
        QSignalSpy answered(page->HUD(), &ProgressHUD::hidden);
        click(page, "hop");
        waitForTheCall(page, answered);
        expectOnlyTheSiteCall(page);
    }

    void callFromAThirdPartyFrameDoesNothing() {
        DevServer other;
        prepareAttack(other);
        WebViewController *page = open(site("/attack/index"));
        WAIT_VERIFY(!other.requestsFor("frame").isEmpty());
        // A tap goes to a place on the drawn page, so both the frame's content and its painting
        // are waited for before it.
        waitForPaint(page);
        QSignalSpy answered(page->HUD(), &ProgressHUD::hidden);
        // Taps the frame element of the outer page; the link inside covers it fully and so
        // receives the tap.
        tap(page, "frame");
        waitForTheCall(page, answered);
        expectOnlyTheSiteCall(page);
    }

    void leavingTheSiteOpensTheSystemBrowserWithoutCredentials_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("address");
        // The link carries userId and userAuthStr as well, yet just "from=site" may be left in the
        // address handed over.
        QTest::newRow("a page of another host") << "leave"
                                                << "/login?from=site";
        QTest::newRow("another host that redirects to a call") << "away"
                                                               << "/go";
    }
    void leavingTheSiteOpensTheSystemBrowserWithoutCredentials() {
        QFETCH(QString, link);
        QFETCH(QString, address);
        DevServer other;
        prepareAttack(other);
        WebViewController *page = open(site("/attack/index"));
        click(page, link);
        WAIT_VERIFY(!m_browser.opened.isEmpty());
        // Compares the whole list, so the address must have been handed over exactly once.
        QCOMPARE(m_browser.opened,
                 QList<QUrl>{QUrl(QStringLiteral("http://127.0.0.1:%1").arg(other.apiPort()) + address)});
        expectOnlyTheSiteCall(page);
        // Neither address was asked for by the container itself. The recorder above only notes
        // what it gets, so the other server must have seen no request at all, and the redirect to
        // the call never came into play.
        QVERIFY(other.requestsFor("login").isEmpty());
        QVERIFY(other.requestsFor("go").isEmpty());
        QCOMPARE(page->title(), QStringLiteral("活动"));
    }

    // The engine titles a page by its address until the page names itself, and for good a page that never does; a
    // screen reader hears the screen's title instead, and nothing it can read carries the session's credential,
    // loading or loaded. A page without a title, or whose document a later load replaced before the title was read,
    // leaves the screen the name it had.
    void aPageIsNamedByItsScreenNeverByItsAddress() {
        QAccessible::setActive(true);
        // Undone by a guard because a failing QVERIFY returns early, and the tests after it would
        // otherwise run with accessibility switched on.
        const auto quiet = qScopeGuard([] { QAccessible::setActive(false); });
        const QString credentials = "userId=1001&userAuthStr=auth%2B1%2F%3D";
        m_server->script("untitled/index",
                         {200, "<html><body><p>无题</p></body></html>", "text/html; charset=utf-8", 0, {}});
        // Stands before the web port, unlike m_api, because here a page has to be kept in its
        // loading state.
        DroppingProxy held(m_server->webPort());
        held.hold("article/detail");
        auto *page = new WebViewController;
        page->setReqUrlStr("http://" + held.host() + "/article/detail?id=1&" + credentials);
        m_nav->pushViewController(page, false);
        // The request has reached the server while its answer is still held, so the checks that
        // follow see the page during its load.
        WAIT_VERIFY(requestsFor("article/detail") == 1 && page->webView()->engineView());
        QCOMPARE(page->webView()->engineView()->accessibleName(), QStringLiteral("加载中..."));
        for (const QString &text : heard(m_window.get()))
            QVERIFY2(!text.contains(Credential), qPrintable(text));
        held.release();
        waitForPage(page);
        QCOMPARE(page->title(), QStringLiteral("投资笔记"));

        QSignalSpy titles(page->webView(), &WebView::titleChanged);
        QSignalSpy finished(page->webView(), &WebView::didFinishLoad);
        page->webView()->loadRequest(QUrl(site("/untitled/index?" + credentials)));
        QVERIFY(finished.wait(WaitTimeout));
        // Makes sure that the engine did offer an address with the credential as a title. Without
        // this the checks below could pass although there had been nothing to keep out.
        WAIT_VERIFY(std::any_of(titles.cbegin(), titles.cend(), [](const QList<QVariant> &title) {
            return title.first().toString().contains(Credential);
        }));
        // Answered after the container's own reading of the title.
        QCOMPARE(PageTap::evaluated(page->webView(), "document.body.textContent").toString(), QStringLiteral("无题"));
        QCOMPARE(page->title(), QStringLiteral("投资笔记"));
        QCOMPARE(page->webView()->engineView()->accessibleName(), QStringLiteral("投资笔记"));
        // The page's own text being heard shows that the walk reached into the page, so the loop
        // after it looks at more than the app's widgets.
        WAIT_VERIFY(heard(m_window.get()).contains("无题"));
        for (const QString &text : heard(m_window.get()))
            QVERIFY2(!text.contains(Credential), qPrintable(text));
    }

    // A page the engine has not yet said it started, as while the engine starts, fails once the time-out has run from
    // the screen's ask, and its retry loads it.
    void aPageNeverStartedFailsWithinTheTimeOut() {
        ManualClock clock;
        // Sets the app's real limit for this test; the guard goes back to the limit the other
        // tests run with, even if a check fails.
        WebView::setLoadTimeout(WebView::LoadTimeout);
        const auto bound = qScopeGuard([] { WebView::setLoadTimeout(WaitTimeout); });
        auto *page = new WebViewController;
        page->setReqUrlStr(site("/fundinfo/company?fCode=960004"));
        m_nav->pushViewController(page, false);
        // No event loop runs between the push and this step, so the engine has had no chance to
        // report a start. One step before the limit the page still counts as loading.
        clock.advance(WebView::LoadTimeout - 1);
        QCOMPARE(page->title(), QStringLiteral("加载中..."));
        clock.advance(1);
        QCOMPARE(page->title(), QStringLiteral("加载失败"));
        NetworkErrorView *error = page->networkErrorView();
        QVERIFY(error && error->isVisible() && error->refreshNetworkBtn()->isVisible());
        QVERIFY(!page->HUD()->isShowing());

        // From here the engine gets time to work, and the retry must load normally although the
        // first attempt was given up.
        QTest::mouseClick(error->refreshNetworkBtn(), Qt::LeftButton);
        WAIT_COMPARE(page->title(), QStringLiteral("基金公司"));
        QVERIFY(!error->isVisible());
    }

    void loadFailureShowsInTheTitle() {
        // Nothing is expected to listen on port 1, so the connection itself fails and there is no
        // status to read, unlike the pages that answer 500.
        WebViewController *page = open(QStringLiteral("http://127.0.0.1:1/unreachable"));
        QCOMPARE(page->title(), QStringLiteral("加载失败"));
        QVERIFY(!page->HUD()->isShowing());
    }

    void ownFeedOffersDeleteOthersReport_data() {
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("userId");
        QTest::addColumn<QString>("title");
        QTest::newRow("own") << "1001"
                             << "1001"
                             << "删除";
        QTest::newRow("another user's") << "2001"
                                        << "1001"
                                        << "举报";
        // Both ids are empty and therefore equal. That must not count as one's own post, or
        // somebody without an id would be offered to delete it.
        QTest::newRow("nobody's") << ""
                                  << ""
                                  << "举报";
    }
    void ownFeedOffersDeleteOthersReport() {
        QFETCH(QString, author);
        QFETCH(QString, userId);
        QFETCH(QString, title);
        // The menu is the container's: the server's answers stand for a world that holds these users.
        m_server->script("feed/delfeed", DevServer::Reply::json(R"({"code":"100","message":"删除成功"})"));
        m_server->script("feed/report", DevServer::Reply::json(R"({"code":"100","message":"举报成功"})"));
        User::shareInstance()->userId = userId;
        User::shareInstance()->userAuthStr = "auth1";
        WebViewController *page =
            open(site(FeedPage),
                 {{"WEB_USEAGE", "hotPoint"},
                  {"dynameicModel", HandOverModel::make("DynameicModel", {{"fid", "50001"}, {"user_id", author}})}});
        // The menu exists only after a click on the right button, so the button has to be visible
        // first.
        QVERIFY(page->rightBtn()->isVisible());
        QTest::mouseClick(page->rightBtn(), Qt::LeftButton);
        auto *menu = m_window->findChild<Drapemenu *>();
        QVERIFY(menu);
        // The list has a single entry, so one's own post cannot be reported and another's cannot
        // be deleted.
        QCOMPARE(menu->titleArray(), QStringList{title});
        if (title == "举报") {
            waitForPaint(page);
            renderToPng(m_window.get(), "webview_feedmenu");
        }
        menu->tableView()->selectRow({0, 0});
        if (title == "删除") {
            WAIT_COMPARE(requestsFor("feed/delfeed"), 1);
            const DevServer::Request request = m_server->requestsFor("feed/delfeed").first();
            QCOMPARE(request.method, QStringLiteral("POST"));
            // Compares the complete set of the request's own fields, so one too many fails as well
            // as one left out.
            QCOMPARE(ownFields(request),
                     (QMap<QString, QString>{{"feedId", "50001"}, {"userId", "1001"}, {"userAuthStr", "auth1"}}));
            WAIT_COMPARE(Toast::visibleTexts(), QStringList{"删除成功"});
            // The page is still on top while the message shows and is taken off only afterwards.
            // Checked in the other order, this step would miss a page that closes too soon.
            QCOMPARE(m_nav->topViewController(), page);
            WAIT_VERIFY(m_nav->viewControllers().size() == 1);
            return;
        }
        WAIT_COMPARE(ActionSheet::visibleSheets().size(), 1);
        ActionSheet *sheet = ActionSheet::visibleSheets().first();
        QCOMPARE(sheet->buttonTitles(), QStringList({"广告", "色情", "违法/政治敏感", "取消"}));
        // The index of the button is sent as the type: the third one, index 2, arrives as "2".
        // Putting the titles in another order would change what is reported.
        sheet->clickButtonAtIndex(2);
        WAIT_COMPARE(requestsFor("feed/report"), 1);
        const DevServer::Request request = m_server->requestsFor("feed/report").first();
        QCOMPARE(request.method, QStringLiteral("POST"));
        QCOMPARE(request.params.value("type"), QStringLiteral("2"));
        WAIT_COMPARE(Toast::history(), QStringList{"已举报"});
    }

    void feedMenuWaitsForTheDeleteItSent() {
        User::shareInstance()->userId = "1001";
        m_server->script("feed/delfeed", DevServer::Reply::json(R"({"code":"100","message":"ok"})"));
        // Held before the page opens, so the delete stays unanswered for as long as the test
        // needs. The server has already counted it, and only the answer waits.
        m_api->hold("feed/delfeed");
        WebViewController *page =
            open(site("/dynamic/index?feedId=3001"),
                 {{"WEB_USEAGE", "hotPoint"},
                  {"dynameicModel", HandOverModel::make("DynameicModel", {{"fid", "3001"}, {"user_id", "1001"}})}});
        QTest::mouseClick(page->rightBtn(), Qt::LeftButton);
        auto *menu = m_window->findChild<Drapemenu *>();
        QVERIFY(menu);
        menu->tableView()->selectRow({0, 0});
        // The first menu has to be gone, or the check after the second tap would find it and take
        // it for a new one.
        WAIT_VERIFY(!m_window->findChild<Drapemenu *>());
        // A second tap while the delete is out opens no menu and sends nothing.
        QTest::mouseClick(page->rightBtn(), Qt::LeftButton);
        QVERIFY(!m_window->findChild<Drapemenu *>());
        m_api->release();
        WAIT_COMPARE(Toast::visibleTexts(), QStringList{"删除成功"});
        // Counted after the answer has arrived, so a second delete that had merely been put off
        // would most likely show up here as well.
        QCOMPARE(requestsFor("feed/delfeed"), 1);
    }

    void signedOutMenuInvitesToSignIn() {
        ScreenFixture::signOut();
        WebViewController *page = open(site("/dynamic/index?feedId=3001"),
                                       {{"WEB_USEAGE", "hotPoint"}, {"dynameicModel", QVariantMap{{"fid", "3001"}}}});
        QTest::mouseClick(page->rightBtn(), Qt::LeftButton);
        m_window->findChild<Drapemenu *>()->tableView()->selectRow({0, 0});
        // The invitation takes the place of the action, so no sheet of reasons may open for
        // somebody who could not send the report.
        QVERIFY(m_window->findChild<JoinInduce *>());
        QCOMPARE(ActionSheet::visibleSheets().size(), 0);
    }

private:
    // Members are destroyed in reverse order, so the window and its pages go before the proxy and
    // the server they talk to.
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<DroppingProxy> m_api;
    // Kept for the whole run because QDesktopServices holds a pointer to it between init and
    // cleanup; only its list is emptied.
    SystemBrowser m_browser;
    std::unique_ptr<Window> m_window;
    // Belongs to the window as its root and is set anew by init, so it may be used only between
    // init and cleanup.
    NavigationController *m_nav = nullptr;
};

ORBELUNE_TEST_MAIN(tst_WebViewController)
#include "tst_webviewcontroller.moc"
