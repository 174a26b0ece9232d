/*
 * Answers the calls a site page makes to the app by opening screens, showing messages or reporting
 * events. The constructor fills the route table once; after that every navigation enters through
 * shouldStartLoad(), which starts the spinner, sends foreign addresses to the system browser and
 * lets the table handle the rest. Handlers work on the host's screen, and their result decides
 * whether the spinner stops at once. Callbacks that may run later check that this screen still
 * exists before they touch the host.
 */
#include "core/web/WebViewBridge.h"

#include "core/net/Config.h"
#include "core/screens/FundPageOpener.h"
#include "core/screens/MoneyGate.h"
#include "core/screens/TradeScreenOpener.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/web/NavigationGate.h"
#include "core/web/PageBridgeHost.h"
#include "core/web/PageCallSpinner.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"

#include <QDesktopServices>
#include <QPointer>

namespace {

// Built during static initialisation, which works because the scheme is a constant expression and
// needs no other static object to be ready.
const QString Hybrid = BridgeRequest::HybridInteraction + QLatin1Char('/');

ViewController *create(const QString &className) {
    return ScreenRegistry::shared()->create(className);
}

User *user() {
    return MobileSession::shareInstance()->user();
}

// Read for each event, so a report carries the user signed in at that moment.
QVariantMap userAttributes() {
    return {{QStringLiteral("userID"), user()->userId}};
}

// The analytics events pages report, by action.
const QHash<QString, QString> &statisticEvents() {
    static const QHash<QString, QString> events{
        {QStringLiteral("orvexStatisticMessageList"), QStringLiteral("messageList")},
        {QStringLiteral("orvexStatisticMessageOfAlter"), QStringLiteral("messageOfAlter")},
        {QStringLiteral("orvexStatisticAlterHouldShareInWebView"), QStringLiteral("clickAlterHouldShareInWebView")},
        {QStringLiteral("showBuyWhat"), QStringLiteral("showBuyWhat")},
        {QStringLiteral("clickRiskHeighLevelRank"), QStringLiteral("clickRiskHeighLevelRank")},
        {QStringLiteral("clickRiskMiddleLevelRank"), QStringLiteral("clickRiskMiddleLevelRank")},
        {QStringLiteral("clickNewReleaseFund"), QStringLiteral("clickNewReleaseFund")},
        {QStringLiteral("clickInvestmentTheme"), QStringLiteral("clickInvestmentTheme")},
        {QStringLiteral("clickReservedFundTheme"), QStringLiteral("clickReservedFundTheme")},
        {QStringLiteral("clickReservedFundDetail"), QStringLiteral("clickReservedFundDetail")},
        {QStringLiteral("realFirmBuyInBuyWhat"), QStringLiteral("realFirmBuyInBuyWhat")},
    };
    return events;
}

} // namespace

// The host must already be able to return its screen here, since the spinner is created as a child
// of that screen and is destroyed with it.
WebViewBridge::WebViewBridge(PageBridgeHost *host)
    : m_host(host)
    , m_spinner(new PageCallSpinner(host->bridgeScreen())) {
    // Must come before the shared calls are added: the table stops at the first match, so a host's
    // own pattern can take the place of a shared one.
    m_host->addOwnCalls(m_bridge);
    const QString third = BridgeRequest::ThirdPartCallBack + QLatin1Char('/');
    // Wraps an action without a result as a handler that returns true. The spinner then stays up
    // after the call, so an action that leaves the page in view has to hide it itself.
    const auto acting = [](auto action) {
        return [action](const BridgeRequest &r) {
            action(r);
            return true;
        };
    };
    m_bridge.add(third + QStringLiteral("dyname"), acting([this](const BridgeRequest &r) { openFeed(r); }));
    // Added without the wrapper because the call can fail: false ends the spinner.
    m_bridge.add(third + QStringLiteral("site"), [this](const BridgeRequest &r) { return showResult(r); });

    m_bridge.add(Hybrid + QStringLiteral("tipHotPoint"), acting([this](const BridgeRequest &r) {
                     QPointer<FullScreenViewController> shown(screen());
                     // The alert may close after the screen has gone. Testing the screen first
                     // also protects the use of this bridge in the callback.
                     shown->showAlert(r.param(QStringLiteral("tipcnt")), [this, shown] {
                         if (shown)
                             hideProgress();
                     });
                 }));
    m_bridge.add(Hybrid + QStringLiteral("shareHotPoint"), acting([this](const BridgeRequest &r) { share(r); }));
    m_bridge.add(Hybrid + QStringLiteral("othersUserInfoIndex"),
                 acting([this](const BridgeRequest &r) { openUserPage(r); }));
    // One entry serves three actions, and the action of the request tells them apart.
    m_bridge.add(Hybrid + QStringLiteral("(deleteHotPointItem|informHotPoint|publishHotPoint)"),
                 acting([this](const BridgeRequest &r) { showToast(r.action); }));
    m_bridge.add(Hybrid + QStringLiteral("showNoMoreData"),
                 acting([this](const BridgeRequest &) { showToast(QStringLiteral("没有更多数据了")); }));
    m_bridge.add(Hybrid + QStringLiteral("commentHotPoint"), acting([this](const BridgeRequest &r) { comment(r); }));
    m_bridge.add(Hybrid + QStringLiteral("goNewWebPage"), [this](const BridgeRequest &r) { return openPage(r); });
    m_bridge.add(Hybrid + QStringLiteral("goFundDetail"), acting([this](const BridgeRequest &r) { openFund(r); }));
    m_bridge.add(Hybrid + QStringLiteral("goLogin"), acting([this](const BridgeRequest &) { signIn(); }));
    m_bridge.add(Hybrid + QStringLiteral("holdShareModify"),
                 acting([this](const BridgeRequest &r) { openPositionChanges(r); }));
    m_bridge.add(Hybrid + QStringLiteral("showBigImage"), acting([this](const BridgeRequest &r) { showBigImage(r); }));
    m_bridge.add(Hybrid + QStringLiteral("buyFundInput"), acting([this](const BridgeRequest &r) { buyFund(r); }));

    // A report leaves nothing to wait for.
    m_bridge.add(BridgeRequest::OrvexStatistic + QStringLiteral("/.+"), [](const BridgeRequest &r) {
        // An action missing from the table sends no event, but it is settled in the same way.
        const auto event = statisticEvents().constFind(r.action);
        if (event != statisticEvents().cend())
            OrvexStatistician::event(*event, userAttributes());
        return false;
    });
}

// Returns true only for an address the web view should load itself. The spinner starts before the
// decision, so each path that neither loads nor acts has to end it. A bridge address passes the
// first test, as that one concerns only http and https, and is then dealt with by the table.
bool WebViewBridge::shouldStartLoad(const WebView::Navigation &navigation) {
    m_spinner->begin();
    if (NavigationGate::leavesSite(navigation)) {
        // Never shown inside the app with the app's title, and never with the user's credentials.
        QDesktopServices::openUrl(NavigationGate::withoutCredentials(navigation.url));
        m_spinner->end();
        return false;
    }
    switch (m_bridge.handle(navigation)) {
    case PageBridge::Outcome::Load:
        return true;
    case PageBridge::Outcome::Settled:
        m_spinner->end();
        return false;
    // The spinner is left as the handler left it: some hide it themselves, others leave it to the
    // page or the time-out.
    case PageBridge::Outcome::Acting:
        break;
    }
    return false;
}

FullScreenViewController *WebViewBridge::screen() const {
    return m_host->bridgeScreen();
}

// Without a navigation controller nothing would take over the new screen, so it is deleted once
// control is back in the event loop. The caller must not use it after this call.
void WebViewBridge::pushScreen(ViewController *opened) {
    if (NavigationController *nav = screen()->navigationController())
        nav->pushViewController(opened, true);
    else
        opened->deleteLater();
}

void WebViewBridge::presentScreen(ViewController *opened) {
    screen()->presentViewController(new NavigationController(opened), true);
}

void WebViewBridge::hideProgress() {
    m_spinner->end();
}

void WebViewBridge::showToast(const QString &text) {
    screen()->showAlert(text);
}

// Zero-based position of the top screen: with three screens on the stack it is 2. Without a
// navigation controller it is 0.
int WebViewBridge::indexInNavigationStack() const {
    NavigationController *nav = screen()->navigationController();
    return nav ? int(nav->viewControllers().size()) - 1 : 0;
}

// Builds the page of a post from the query of the address, not from its JSON fragment, and returns
// null when no "feedId=" occurs. "?feedId=12&fuserId=7" opens post 12 with 7 passed on as
// "fuserId". The caller takes over the page.
WebViewController *WebViewBridge::feedPage(const BridgeRequest &request) {
    if (!request.address.contains(QLatin1String("feedId=")))
        return nullptr;
    QString query = request.address.mid(request.address.lastIndexOf(QLatin1Char('?')) + 1);
    // Cuts off the fragment; without a "#" the index is -1 and left(-1) keeps all of the query.
    query = query.left(query.indexOf(QLatin1Char('#')));
    QHash<QString, QString> values;
    for (const QString &pair : query.split(QLatin1Char('&'))) {
        const QStringList parts = pair.split(QLatin1Char('='));
        // Decoded here and encoded again below, so a value stays one value in the new address.
        values.insert(parts.first(), Utils::URLDecodedString(parts.size() > 1 ? parts.last() : QString()));
    }
    const QString feedId = values.value(QStringLiteral("feedId"));
    // The address supplies only the id, so the text fields of the model are handed over empty.
    const QVariant feed =
        HandOverModel::make(QStringLiteral("DynameicModel"), {{QStringLiteral("fid"), feedId},
                                                              {QStringLiteral("type"), QStringLiteral("1")},
                                                              {QStringLiteral("content"), QString()},
                                                              {QStringLiteral("nickname"), QString()},
                                                              {QStringLiteral("user_id"), QString()}});
    auto *page = new WebViewController;
    page->setPassDic(
        {{QStringLiteral("dynameicModel"), feed}, {QStringLiteral("WEB_USEAGE"), QStringLiteral("hotPoint")}});
    page->setReqUrlStr(
        WebAddress::feedPage(feedId, {{QStringLiteral("fuserId"), values.value(QStringLiteral("fuserId"))}}));
    return page;
}

void WebViewBridge::openFeed(const BridgeRequest &request) {
    if (WebViewController *page = feedPage(request))
        pushScreen(page);
    else
        showToast(QStringLiteral("参数错误"));
}

// Hands the fragment, of whatever JSON type, to the result screen. Without valid JSON nothing
// opens, and the false result ends the spinner.
bool WebViewBridge::showResult(const BridgeRequest &request) {
    if (!request.hasJsonFragment())
        return false;
    QVariantMap handOver{{QStringLiteral("jsonDic"), request.fragment}};
    if (!screen()->builder().isEmpty())
        handOver.insert(QStringLiteral("builder"), screen()->builder());
    // Inserted last on purpose of precedence: where the keys are the same, the values the current
    // screen was given replace "jsonDic" and "builder".
    handOver.insert(screen()->passDic());
    ViewController *result = create(QStringLiteral("WebSuccessViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(result))
        full->setPassDic(handOver);
    pushScreen(result);
    return true;
}

void WebViewBridge::share(const BridgeRequest &request) {
    // Sharing loads no page that would end the spinner, so it is hidden first.
    hideProgress();
    const QString title = request.param(QStringLiteral("title"));
    const QString summary = request.param(QStringLiteral("summary"));
    // An empty title is replaced by the summary, so the shared item has a heading whenever either
    // is given.
    Utils::sharePlatform(title.isEmpty() ? summary : title, summary, request.param(QStringLiteral("shareUrl")));
}

void WebViewBridge::openUserPage(const BridgeRequest &request) {
    const QString destId = request.param(QStringLiteral("destId"));
    ViewController *page = create(QStringLiteral("AttentionUserViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(page)) {
        full->setPassValue(
            HandOverModel::make(QStringLiteral("FundIntelegent"), {{QStringLiteral("user_id"), destId}}));
        // The empty check keeps a call without "destId" from being taken for the user's own page
        // when the current user id is empty as well.
        if (!destId.isEmpty() && destId == user()->userId)
            full->setPassDic({{QStringLiteral("from"), QStringLiteral("self")}});
    }
    pushScreen(page);
}

void WebViewBridge::comment(const BridgeRequest &request) {
    ViewController *editor = create(QStringLiteral("FundCriticleEditViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(editor)) {
        full->setPassDic({{QStringLiteral("feedId"), request.param(QStringLiteral("feedId"))}});
        full->setBuilder(QStringLiteral("dynameic"));
        // The editor can outlive this screen. The host pointer is a plain one, so it is used only
        // after the guarded screen pointer has proved to be set.
        QPointer<FullScreenViewController> shown(screen());
        PageBridgeHost *host = m_host;
        full->setDismissProcess([shown, host](int) {
            if (!shown)
                return;
            shown->showAlert(QStringLiteral("评论成功"));
            host->reloadPage();
        });
        // Set up before the editor is presented, so the link exists before a comment can be sent.
        if (host->reloadPageShowsChanges())
            screen()->reloadsAfter(full);
    }
    presentScreen(editor);
}

// The path comes from the page and is joined to the site's base address, so isSitePath() has to
// accept it first. "fund/list?id=3" opens that path below the base path. A refused path opens
// nothing and ends the spinner.
bool WebViewBridge::openPage(const BridgeRequest &request) {
    const QString path = request.param(QStringLiteral("reqUrl"));
    if (!WebAddress::isSitePath(path))
        return false;
    auto *page = new WebViewController;
    page->setBuilder(QStringLiteral("showPage"));
    page->setReqUrlStr(Config::shareInstance()->webBasePath() + QLatin1Char('/') + path);
    pushScreen(page);
    return true;
}

void WebViewBridge::openFund(const BridgeRequest &request) {
    FundPageOpener::open(screen()->navigationController(), request.param(QStringLiteral("fundCode")),
                         request.param(QStringLiteral("fundName")), request.param(QStringLiteral("fund_money_type")),
                         request.param(QStringLiteral("changeDate")));
}

// The page comes back with the signed-in user's credentials.
void WebViewBridge::signIn() {
    // Signing in can finish much later, so the block holds a guarded pointer and does nothing once
    // the screen is gone.
    QPointer<FullScreenViewController> shown(screen());
    PageBridgeHost *host = m_host;
    MoneyGate::signIn(screen(), MoneyGate::SignIn::SignInScreen, [shown, host] {
        if (!shown)
            return;
        // Set before the reload, so the builder is already in place when the page is loaded again.
        shown->setBuilder(QStringLiteral("shouldLogin"));
        host->reloadPage();
    });
}

void WebViewBridge::openPositionChanges(const BridgeRequest &request) {
    ViewController *page = create(QStringLiteral("HoldShareModifyViewController"));
    if (auto *full = qobject_cast<FullScreenViewController *>(page))
        full->setPassDic({{QStringLiteral("tuserId"), request.param(QStringLiteral("tuserId"))}});
    // The screen is pushed even if the cast failed; it then just lacks the "tuserId".
    pushScreen(page);
    record(QStringLiteral("clickAlterHouldShareInWebView"));
}

void WebViewBridge::showBigImage(const BridgeRequest &request) {
    const QString address = request.param(QStringLiteral("imgUrl"));
    const QString scheme = QUrl(address).scheme().toLower();
    // Only web addresses reach the image viewer. Any other scheme, or a missing address, shows
    // nothing.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        SJAvatarBrowser::instance()->showWebImage(address);
    // Needed in both cases: the call counts as acting, so shouldStartLoad() does not end the
    // spinner.
    hideProgress();
}

void WebViewBridge::buyFund(const BridgeRequest &request) {
    hideProgress();
    record(QStringLiteral("realFirmBuyInBuyWhat"));
    // Copied out of the request and captured by value, because the gate may run its block after
    // this request has gone.
    const TradeScreenOpener::Order order{.code = request.param(QStringLiteral("fundCode")),
                                         .name = request.param(QStringLiteral("fundName")),
                                         .fundMoneyType = request.param(QStringLiteral("fund_money_type"))};
    PageBridgeHost *host = m_host;
    MoneyGate::Style style{MoneyGate::SignIn::SignInScreen, MoneyGate::Open::Push, [host] { host->riskTestClosed(); }};
    // The gate runs the blocks only while the host's screen exists, and the bridge lives as long as its host.
    MoneyGate::pass(
        screen(),
        [this, order] {
            TradeScreenOpener::Order buy = order;
            // Worked out only when the gate opens, since the navigation stack may have changed
            // since the call was made.
            buy.step = indexInNavigationStack();
            TradeScreenOpener::open(screen()->navigationController(), TradeScreenOpener::Buy, buy);
        },
        style);
}

// Takes the event name as given, without the table that translates the pages' own reports.
void WebViewBridge::record(const QString &event) {
    OrvexStatistician::event(event, userAttributes());
}
