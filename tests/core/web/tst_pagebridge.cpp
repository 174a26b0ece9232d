/*
 * Checks how site addresses are built and judged, how a page's call is decoded into a
 * BridgeRequest and routed, and which navigations may reach the app or leave the site. A call is
 * an address with a scheme of the app's own and, for most calls, percent-encoded JSON in its
 * fragment; fromUrl takes it apart, route turns it into a key, and handle runs the handler added
 * for that key. The expected results depend on the shared Config and User, which init sets anew
 * before each test and each table row. Only addresses and plain values go in, so no page is
 * loaded.
 */
#include "core/net/Config.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/web/NavigationGate.h"
#include "core/web/PageBridge.h"
#include "core/web/WebAddress.h"
#include "tests/support/TestSetup.h"

using Kind = WebView::Navigation::Kind;

// Addresses and routing of page calls, without a web engine. The site is configured as in production.
class tst_PageBridge : public QObject {
    Q_OBJECT

    static QUrl call(const QString &scheme, const QString &host, const QByteArray &json) {
        // The JSON is percent-encoded as a whole, so a quote, a "#" or a Chinese character in it
        // cannot break the fragment. What is left is plain ASCII, which fromLatin1 carries over
        // exactly.
        return QUrl(scheme + QStringLiteral("://") + host + QStringLiteral("#") +
                    QString::fromLatin1(json.toPercentEncoding()));
    }

private Q_SLOTS:
    // Config and the session are shared instances, and some tests switch the work model or the
    // base path. Setting them here for every row keeps one row's choice from deciding the next
    // one's result.
    void init() {
        Config *config = Config::shareInstance();
        config->setWorkModel(Config::Production);
        config->setWebBasePath(QStringLiteral("https://m.orbelune.cn"));
        User *user = MobileSession::shareInstance()->user();
        user->userId = QStringLiteral("42");
        // The credential holds "&", "=" and a space on purpose: unless it is encoded, it would
        // split into further parameters or give a malformed address.
        user->userAuthStr = QStringLiteral("a&b=c d");
    }

    void sourceMarker_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no query") << "https://m/x"
                                  << "https://m/x?src=ios";
        QTest::newRow("query") << "https://m/x?id=1"
                               << "https://m/x?id=1&src=ios";
        // The marker counts wherever it stands in the query, here before another parameter, and
        // not just at the end.
        QTest::newRow("already marked") << "https://m/x?src=ios&id=1"
                                        << "https://m/x?src=ios&id=1";
    }
    void sourceMarker() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(WebAddress::withSourceMarker(address), expected);
        // Marking a marked address must change nothing, because an address may pass through the
        // function again when a page is reloaded.
        QCOMPARE(WebAddress::withSourceMarker(WebAddress::withSourceMarker(address)), expected);
    }

    void sitePageEncodesEveryValue() {
        // Unencoded, this feed id would add a second userId and cut the address at "#". Encoded it
        // stays one value, "7%26userId%3D1%23x", and the credentials follow in the order in which
        // the two queries were joined.
        const QString address =
            WebAddress::sitePage(QStringLiteral("/dynamic/index"),
                                 WebAddress::Query{{"feedId", "7&userId=1#x"}} + WebAddress::credentials());
        QCOMPARE(address, QStringLiteral("https://m.orbelune.cn//dynamic/index?feedId=7%26userId%3D1%23x&userId=42&"
                                         "userAuthStr=a%26b%3Dc%20d"));
        // The host is read back through QUrl to show that the double slash after the base still
        // belongs to the path and does not start a new host.
        QCOMPARE(QUrl(address).host(), QStringLiteral("m.orbelune.cn"));
    }

    // As the site has always been asked for them: one slash or two after the base, the messages' doubled "&".
    void namedPagesOfTheSite() {
        QCOMPARE(WebAddress::whatToBuyPage(), QStringLiteral("https://m.orbelune.cn/Recommend/index"));
        QCOMPARE(WebAddress::agreementPage(), QStringLiteral("https://m.orbelune.cn/Wx/Agreement"));
        QCOMPARE(WebAddress::authenticationAgreementPage(), QStringLiteral("https://m.orbelune.cn/wx/ymagreement"));
        QCOMPARE(
            WebAddress::feedPage("7#x"),
            QStringLiteral("https://m.orbelune.cn//dynamic/index?feedId=7%23x&userId=42&userAuthStr=a%26b%3Dc%20d"));
        // Extra parameters go between the feed id and the credentials; the comparison is of the
        // whole text, so their order counts.
        QCOMPARE(WebAddress::feedPage("7", {{"fuserId", "9"}}),
                 QStringLiteral(
                     "https://m.orbelune.cn//dynamic/index?feedId=7&fuserId=9&userId=42&userAuthStr=a%26b%3Dc%20d"));
        QCOMPARE(WebAddress::messagePage(),
                 QStringLiteral("https://m.orbelune.cn/message/index?userId=42&&userAuthStr=a%26b%3Dc%20d"));
    }

    void sitePage_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("workModel");
        QTest::addColumn<bool>("onSite");
        QTest::newRow("site") << "https://m.orbelune.cn/Recommend/index" << 1 << true;
        // Host names ignore case, and QUrl lowers them when it parses, so this spelling is the
        // same site.
        QTest::newRow("host case") << "https://M.Orbelune.CN/x" << 1 << true;
        QTest::newRow("plain http in production") << "http://m.orbelune.cn/x" << 1 << false;
        QTest::newRow("plain http in pre-release") << "http://m.orbelune.cn/x" << 2 << false;
        QTest::newRow("other host") << "https://evil.example/x" << 1 << false;
        // The configured host is only the beginning of this one. The whole host has to be equal,
        // so a comparison by prefix would fail this row.
        QTest::newRow("host as suffix") << "https://m.orbelune.cn.evil.example/x" << 1 << false;
        // A port that differs from the configured one makes another site, even with scheme and
        // host equal.
        QTest::newRow("other port") << "https://m.orbelune.cn:8443/x" << 1 << false;
        // What stands before "@" is user information, so the host of this address is the part
        // after it, although the site's name comes first in the text.
        QTest::newRow("user info trick") << "https://m.orbelune.cn@evil.example/x" << 1 << false;
        QTest::newRow("no page") << "" << 1 << false;
    }
    void sitePage() {
        QFETCH(QString, page);
        QFETCH(int, workModel);
        QFETCH(bool, onSite);
        // Replaces the production model that init set, so it has to come before the address is
        // judged.
        Config::shareInstance()->setWorkModel(workModel);
        QCOMPARE(WebAddress::isSitePage(QUrl(page)), onSite);
    }

    void developmentSiteIsHttpWithPort() {
        // Here plain http is right, because the configured base itself uses it. Scheme, host and
        // port are each compared with that base: port 9999 fails, and "localhost" fails although
        // it commonly means the same machine, since names are compared and not looked up.
        Config::shareInstance()->setWorkModel(Config::Development);
        Config::shareInstance()->setWebBasePath(QStringLiteral("http://127.0.0.1:8081"));
        QVERIFY(WebAddress::isSitePage(QUrl(QStringLiteral("http://127.0.0.1:8081/dynamic/index"))));
        QVERIFY(!WebAddress::isSitePage(QUrl(QStringLiteral("http://127.0.0.1:9999/dynamic/index"))));
        QVERIFY(!WebAddress::isSitePage(QUrl(QStringLiteral("http://localhost:8081/dynamic/index"))));
    }

    void sitePath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("relative") << "article/detail?id=7" << true;
        QTest::newRow("rooted") << "/fundinfo/company" << true;
        // A full address inside the query is only a value, so the check cannot refuse every text
        // that contains "://".
        QTest::newRow("url in query") << "go?next=http://x" << true;
        QTest::newRow("scheme") << "http://evil.example/x" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // Two leading slashes start a host when a browser resolves the path, so this would lead
        // away from the site without naming a scheme.
        QTest::newRow("authority") << "//evil.example/x" << false;
        QTest::newRow("parent") << "a/../../x" << false;
        // "%2e%2e" decodes to "..", so the parent step has to be recognised in its encoded form as
        // well.
        QTest::newRow("encoded parent") << "a/%2e%2e/x" << false;
        // The literal stands for two backslashes, which browsers read as slashes in web addresses;
        // the path then names a host just as the "authority" row does.
        QTest::newRow("backslash") << "\\\\evil.example" << false;
        QTest::newRow("empty") << "" << false;
    }
    void sitePath() {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(WebAddress::isSitePath(path), accepted);
    }

    void fragmentDecoding() {
        // The scheme and host are given with capitals and come back in lower case, while the
        // action keeps its spelling. Handlers are therefore keyed by lower-case schemes and
        // case-sensitive actions.
        const BridgeRequest request = BridgeRequest::fromUrl(
            call(QStringLiteral("HybridInteraction"), QStringLiteral("M.orbelune.cn"),
                 R"({"action":"goFundDetail","fundCode":"960004","fundName":"澄岚新兴动力","n":2,"b":true,"z":null})"));
        QCOMPARE(request.scheme, QStringLiteral("hybridinteraction"));
        QCOMPARE(request.host, QStringLiteral("m.orbelune.cn"));
        QCOMPARE(request.action, QStringLiteral("goFundDetail"));
        QCOMPARE(request.param(QStringLiteral("fundName")), QStringLiteral("澄岚新兴动力"));
        // Values come back as text whatever their JSON type: the number 2 as "2" and true as "1".
        // A null reads as empty, the same as a key that is not there, so a handler cannot tell
        // these two apart.
        QCOMPARE(request.param(QStringLiteral("n")), QStringLiteral("2"));
        QCOMPARE(request.param(QStringLiteral("b")), QStringLiteral("1"));
        QCOMPARE(request.param(QStringLiteral("z")), QString());
        QCOMPARE(request.param(QStringLiteral("missing")), QString());
    }

    void fragmentThatIsNotAnObject_data() {
        QTest::addColumn<QByteArray>("fragment");
        // Tells broken JSON from valid JSON of the wrong shape. A bare string and an array parse,
        // yet hold no action, so all five rows must end without a route.
        QTest::addColumn<bool>("json");
        QTest::newRow("not json") << QByteArray("{action:") << false;
        QTest::newRow("two values") << QByteArray("1,2") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("bare string") << QByteArray("\"ok\"") << true;
        QTest::newRow("array") << QByteArray("[1]") << true;
    }
    void fragmentThatIsNotAnObject() {
        QFETCH(QByteArray, fragment);
        QFETCH(bool, json);
        const BridgeRequest request = BridgeRequest::fromUrl(call("hybridinteraction", "m.orbelune.cn", fragment));
        QCOMPARE(request.hasJsonFragment(), json);
        QVERIFY(request.action.isEmpty());
        QCOMPARE(PageBridge::route(request), QString());
    }

    void routes_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("route");
        const QByteArray login = R"({"action":"goLogin"})";
        // An ordinary route is the scheme, a slash and the action, and it exists only when the
        // call's host is the site's.
        QTest::newRow("action") << call("hybridinteraction", "m.orbelune.cn", login) << "hybridinteraction/goLogin";
        QTest::newRow("statistic") << call("orvexstatistic", "m.orbelune.cn", R"({"action":"showBuyWhat"})")
                                   << "orvexstatistic/showBuyWhat";
        QTest::newRow("other host") << call("hybridinteraction", "evil.example", login) << "";
        // Without "//" the address has no host at all, and this counts as a foreign host does: no
        // route.
        QTest::newRow("no host") << QUrl("hybridinteraction:#" + QString::fromLatin1(login.toPercentEncoding())) << "";
        // This call carries no JSON. Its host "dyname" takes the action's place in the route, and
        // its parameters travel in the query.
        QTest::newRow("feed road") << QUrl("thirdpartcallback://dyname?feedId=1") << "thirdpartcallback/dyname";
        // The result call has the site's host and no action, so the fixed word "site" completes
        // its route. With another host the same scheme leads nowhere.
        QTest::newRow("result road") << call("thirdpartcallback", "m.orbelune.cn", R"({"state":"1"})")
                                     << "thirdpartcallback/site";
        QTest::newRow("result road, other host") << call("thirdpartcallback", "evil.example", "{}") << "";
    }
    void routes() {
        QFETCH(QUrl, url);
        QFETCH(QString, route);
        QCOMPARE(PageBridge::route(BridgeRequest::fromUrl(url)), route);
    }

    void handleActsOnlyForMainFrameOfSitePage() {
        using Outcome = PageBridge::Outcome;
        PageBridge bridge;
        // Handlers note their calls here, which separates a call that was refused before its
        // handler from one whose handler ran and declined; both end as Settled.
        QStringList seen;
        bridge.add(QStringLiteral("hybridinteraction/goLogin"), [&](const BridgeRequest &r) {
            seen << r.action;
            return true;
        });
        // Returns false when reqUrl is empty, the way a handler says that it opened nothing. The
        // call below leaves reqUrl out to take this path.
        bridge.add(QStringLiteral("hybridinteraction/goNewWebPage"), [&](const BridgeRequest &r) {
            seen << r.action;
            return !r.param(QStringLiteral("reqUrl")).isEmpty();
        });
        // The key is a pattern, so one handler can serve each action of a scheme and read the
        // actual one from the request.
        bridge.add(QStringLiteral("orvexstatistic/.*"), [&](const BridgeRequest &r) {
            seen << "event:" + r.action;
            return false;
        });
        const QUrl site(QStringLiteral("https://m.orbelune.cn/dynamic/index"));
        const QUrl login = call("hybridinteraction", "m.orbelune.cn", R"({"action":"goLogin"})");
        const auto handle = [&](const QUrl &url, const QUrl &page, bool mainFrame) {
            return bridge.handle({url, page, QUrl(QStringLiteral("https://m.orbelune.cn/")), mainFrame, Kind::Link});
        };

        // An ordinary web address is no call and is left to the engine to load.
        QCOMPARE(handle(QUrl(QStringLiteral("https://m.orbelune.cn/article/detail")), site, true), Outcome::Load);
        // From here to the empty check each call is refused for one reason: the page is off the
        // site, the navigation belongs to a frame inside the page, or a foreign origin started it.
        // None may reach a handler.
        QCOMPARE(handle(login, QUrl(QStringLiteral("https://evil.example/")), true), Outcome::Settled);
        QCOMPARE(handle(login, site, false), Outcome::Settled);
        QCOMPARE(bridge.handle({login, site, QUrl(QStringLiteral("https://evil.example/")), true, Kind::Link}),
                 Outcome::Settled);
        QVERIFY(seen.isEmpty());

        QCOMPARE(handle(login, site, true), Outcome::Acting);
        // "goLoginNow" begins with a registered action. It has to settle without running goLogin,
        // so a pattern must match the whole route.
        QCOMPARE(handle(call("hybridinteraction", "m.orbelune.cn", R"({"action":"goLoginNow"})"), site, true),
                 Outcome::Settled);
        QCOMPARE(handle(call("hybridinteraction", "m.orbelune.cn", "{broken"), site, true), Outcome::Settled);
        QCOMPARE(handle(call("orvexstatistic", "m.orbelune.cn", R"({"action":"showBuyWhat"})"), site, true),
                 Outcome::Settled);
        QCOMPARE(handle(call("hybridinteraction", "m.orbelune.cn", R"({"action":"goNewWebPage"})"), site, true),
                 Outcome::Settled);
        // Five calls were made from the site and three entries remain: the longer name and the
        // broken JSON never reached a handler, while the two that returned false did.
        QCOMPARE(seen, QStringList({"goLogin", "event:showBuyWhat", "goNewWebPage"}));
    }

    // Who may call the app, and which navigations leave it.
    void navigationGate_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QUrl>("page");
        QTest::addColumn<QUrl>("initiator");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("mayCall");
        QTest::addColumn<bool>("leavesSite");
        // The fragment is the encoded form of "{}". The gate judges only who is calling, so a call
        // without an action serves as well as a real one.
        const QUrl call("hybridinteraction://m.orbelune.cn#%7B%7D");
        const QUrl site("https://m.orbelune.cn/Recommend/index");
        const QUrl siteOrigin("https://m.orbelune.cn/");
        const QUrl other("https://ads.example/");
        const int link = int(Kind::Link);
        QTest::newRow("site document") << call << site << siteOrigin << true << link << true << false;
        // Differs from the row above in its kind alone. A redirect is chosen by a server's answer
        // and not by the page's document, so it may not call.
        QTest::newRow("redirect") << call << site << siteOrigin << true << int(Kind::Redirect) << false << false;
        // A frame that targets the top page yields a main-frame navigation, so only the initiator
        // shows that another site sent it.
        QTest::newRow("third-party frame sends the top page")
            << call << site << other << true << link << false << false;
        QTest::newRow("same-site frame sends the top page")
            << call << site << siteOrigin << true << link << true << false;
        QTest::newRow("frame navigates itself") << call << site << siteOrigin << false << link << false << false;
        // An unknown initiator is refused rather than taken for the page itself.
        QTest::newRow("initiator unknown") << call << site << QUrl() << true << link << false << false;
        QTest::newRow("page off the site")
            << call << QUrl("https://ads.example/x") << siteOrigin << true << link << false << false;
        // Leaving needs no known initiator, unlike calling: a main-frame navigation from a site
        // page to a foreign web address is enough.
        QTest::newRow("link off the site")
            << QUrl("https://ads.example/x") << site << QUrl() << true << link << false << true;
        QTest::newRow("redirect off the site") << QUrl("http://m.orbelune.cn.evil.example/") << site << QUrl() << true
                                               << int(Kind::Redirect) << false << true;
        QTest::newRow("frame off the site")
            << QUrl("https://ads.example/x") << site << QUrl() << false << link << false << false;
        // With no page shown yet, the load is the app's own request and must not be sent away,
        // even to a foreign address.
        QTest::newRow("app's own load off the site")
            << QUrl("https://ads.example/x") << QUrl() << QUrl() << true << int(Kind::Typed) << false << false;
        QTest::newRow("link on the site")
            << QUrl("https://m.orbelune.cn/article/detail") << site << QUrl() << true << link << false << false;
        // A mail link has no web address to compare with the site, so it does not count as
        // leaving.
        QTest::newRow("mail link") << QUrl("mailto:help@orbelune.cn") << site << QUrl() << true << link << false
                                   << false;
    }
    void navigationGate() {
        QFETCH(QUrl, url);
        QFETCH(QUrl, page);
        QFETCH(QUrl, initiator);
        QFETCH(bool, mainFrame);
        QFETCH(int, kind);
        QFETCH(bool, mayCall);
        QFETCH(bool, leavesSite);
        const WebView::Navigation navigation{url, page, initiator, mainFrame, Kind(kind)};
        QCOMPARE(NavigationGate::mayCall(navigation), mayCall);
        QCOMPARE(NavigationGate::leavesSite(navigation), leavesSite);
    }

    void leavingTheSiteDropsTheCredentials() {
        // The user information goes, and so do userId and userAuthStr whatever their case.
        // Parameter "t" goes as well, because its decoded value "a&b=c d" is the credential init
        // set, though its name is harmless. The parameters "a" and "b" and the fragment stay.
        const QUrl address("https://u:p@ads.example/x?a=1&userId=42&USERAUTHSTR=z&t=a%26b%3Dc%20d&b=2#top");
        QCOMPARE(NavigationGate::withoutCredentials(address), QUrl("https://ads.example/x?a=1&b=2#top"));
        // When the last parameter is removed the "?" goes with it; an empty query left behind
        // would make the two addresses differ.
        QCOMPARE(NavigationGate::withoutCredentials(QUrl("https://ads.example/x?userId=42")),
                 QUrl("https://ads.example/x"));
    }
};

ORBELUNE_TEST_MAIN(tst_PageBridge)
#include "tst_pagebridge.moc"
