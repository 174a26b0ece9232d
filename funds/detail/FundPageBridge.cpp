/*
 * Decides what happens when a page in the fund screen's web view asks to load an address. The
 * constructor registers address patterns with their handlers in m_bridge; shouldStartLoad passes
 * each address through it and tells the web view whether to load. The handlers act on m_page: they
 * open screens, show messages, share or start a purchase. The end of a load, good or bad, is
 * passed on to the page as a NetTask. The entry points test m_page for null, and the handlers rely
 * on that test.
 */
#include "funds/detail/FundPageBridge.h"

#include "core/app/OrvexStatistician.h"
#include "core/net/Communication.h"
#include "core/net/Config.h"
#include "core/net/NetTask.h"
#include "core/screens/MoneyGate.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"
#include "core/web/PageCallSpinner.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewBridge.h"
#include "core/web/WebViewController.h"
#include "core/widgets/PhotoView.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "funds/detail/FundScreens.h"
#include "funds/detail/StockAndFundsDetail2ViewController.h"
#include "platform/AlertView.h"
#include "platform/NavigationController.h"
#include "platform/SocialKit.h"
#include "platform/WebView.h"

namespace {

// A literal: another file's constants may not be initialised yet when this one's are.
const QString Hybrid = QStringLiteral("hybridinteraction/");

QVariantMap userAttributes() {
    return {{QStringLiteral("userID"), User::shareInstance()->userId}};
}

// The analytics events pages report, by action.
const QHash<QString, QString> &statisticEvents() {
    // Built on the first call and then shared. Returning a reference matters: the caller compares
    // an iterator from one call with the end from another, which is valid only because both belong
    // to the same hash.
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

// Registers the handlers once. Each tells m_bridge by its result whether it took up the request:
// those wrapped in acting return true whatever happens, the others choose for themselves, for
// instance false when a screen cannot be created. The lambdas capture this, so m_bridge must not
// call them after the bridge is gone.
FundPageBridge::FundPageBridge(StockAndFundsDetail2ViewController *page)
    : m_page(page)
    , m_spinner(new PageCallSpinner(page)) {
    // Lets a handler without a result be registered like the rest, by running it and then
    // answering true.
    const auto acting = [](auto action) {
        return [action](const BridgeRequest &r) {
            action(r);
            return true;
        };
    };
    // A payment result and a sign-in request do nothing on this page.
    const QString third = BridgeRequest::ThirdPartCallBack + QLatin1Char('/');
    m_bridge.add(third + QStringLiteral("dyname"), acting([this](const BridgeRequest &r) { openFeed(r); }));
    m_bridge.add(third + QStringLiteral("site"), [](const BridgeRequest &) { return false; });
    m_bridge.add(Hybrid + QStringLiteral("tipHotPoint"), acting([this](const BridgeRequest &r) {
                     // The callback may run after the page has closed, so it holds a QPointer and
                     // tests it instead of using this.
                     QPointer<StockAndFundsDetail2ViewController> page = m_page;
                     m_page->showAlert(r.param(QStringLiteral("tipcnt")), [page] {
                         if (page)
                             page->hideHUD();
                     });
                 }));
    m_bridge.add(Hybrid + QStringLiteral("shareHotPoint"), acting([this](const BridgeRequest &r) { share(r); }));
    m_bridge.add(Hybrid + QStringLiteral("othersUserInfoIndex"),
                 [this](const BridgeRequest &r) { return openUserPage(r); });
    // One pattern serves three actions; the toast shows the action's own name.
    m_bridge.add(Hybrid + QStringLiteral("(deleteHotPointItem|informHotPoint|publishHotPoint)"),
                 acting([this](const BridgeRequest &r) { showToast(r.action); }));
    m_bridge.add(Hybrid + QStringLiteral("showNoMoreData"),
                 acting([this](const BridgeRequest &) { showToast(QStringLiteral("没有更多数据了")); }));
    m_bridge.add(Hybrid + QStringLiteral("commentHotPoint"), [this](const BridgeRequest &r) { return comment(r); });
    m_bridge.add(Hybrid + QStringLiteral("goNewWebPage"), [this](const BridgeRequest &r) { return openPage(r); });
    m_bridge.add(Hybrid + QStringLiteral("goFundDetail"), acting([this](const BridgeRequest &r) { openFund(r); }));
    m_bridge.add(Hybrid + QStringLiteral("holdShareModify"),
                 [this](const BridgeRequest &r) { return openPositionChanges(r); });
    m_bridge.add(Hybrid + QStringLiteral("showBigImage"), acting([this](const BridgeRequest &r) { showBigImage(r); }));
    m_bridge.add(Hybrid + QStringLiteral("buyFundInput"), acting([this](const BridgeRequest &r) { buyFund(r); }));
    // A report leaves nothing to wait for.
    m_bridge.add(BridgeRequest::OrvexStatistic + QStringLiteral("/.+"), [](const BridgeRequest &r) {
        // An action that is not in the table is ignored without a report, yet still gives the same
        // answer.
        const auto event = statisticEvents().constFind(r.action);
        if (event != statisticEvents().cend())
            OrvexStatistician::event(*event, userAttributes());
        return false;
    });
}

// Returns true only when the web view itself should load the address. The spinner starts before
// the handler runs, so that end() on Settled always follows a begin(). Load and Acting leave it as
// it is: after Load the web view is still working, and after Acting the handler has begun
// something.
bool FundPageBridge::shouldStartLoad(const QUrl &url, const QUrl &pageUrl, bool isMainFrame) {
    if (!m_page)
        return false;
    m_spinner->begin();
    switch (m_bridge.handle(url, pageUrl, isMainFrame)) {
    case PageBridge::Outcome::Load:
        return true;
    case PageBridge::Outcome::Settled:
        m_spinner->end();
        return false;
    case PageBridge::Outcome::Acting:
        break;
    }
    return false;
}

// Takes over the screen it is given. Without a navigation controller nothing else would own the
// screen, so it is deleted here; callers must not use the pointer after this call.
void FundPageBridge::push(ViewController *screen) {
    if (NavigationController *nav = m_page->navigationController())
        nav->pushViewController(screen, true);
    else
        delete screen;
}

void FundPageBridge::showToast(const QString &text) {
    m_page->showAlert(text);
}

void FundPageBridge::openFeed(const BridgeRequest &request) {
    // A null page means that the request could not be turned into a feed page, and the user gets a
    // message instead.
    if (WebViewController *page = WebViewBridge::feedPage(request))
        push(page);
    else
        showToast(QStringLiteral("参数错误"));
}

void FundPageBridge::share(const BridgeRequest &request) {
    m_page->hideHUD();
    const QString title = request.param(QStringLiteral("title"));
    const QString summary = request.param(QStringLiteral("summary"));
    SocialKit::Share content;
    // A share without a title uses its summary as the title too, so a summary "X" on its own
    // appears as both title and text.
    content.title = title.isEmpty() ? summary : title;
    content.text = summary;
    content.url = QUrl(request.param(QStringLiteral("shareUrl")));
    SocialKit::shared()->presentShare(content, [](SocialKit::ShareResult, const QString &) {});
}

bool FundPageBridge::openUserPage(const BridgeRequest &request) {
    const QString destId = request.param(QStringLiteral("destId"));
    FullScreenViewController *page = createScreen(QStringLiteral("AttentionUserViewController"));
    // Nothing has been changed at this point, so a screen that cannot be created simply turns the
    // request down.
    if (!page)
        return false;
    page->setPassValue(HandOverModel::make(QStringLiteral("FundIntelegent"), {{QStringLiteral("user_id"), destId}}));
    // The user's own page is marked as such. The test for an empty id keeps a request without
    // destId from matching a userId that is empty as well.
    if (!destId.isEmpty() && destId == User::shareInstance()->userId)
        page->setPassDic({{QStringLiteral("from"), QStringLiteral("self")}});
    push(page);
    return true;
}

// A sent comment reloads whatever page the web view shows at that moment.
bool FundPageBridge::comment(const BridgeRequest &request) {
    FullScreenViewController *editor = createScreen(QStringLiteral("FundCriticleEditViewController"));
    if (!editor)
        return false;
    editor->setPassDic({{QStringLiteral("feedId"), request.param(QStringLiteral("feedId"))}});
    editor->setBuilder(QStringLiteral("dynameic"));
    // The editor can outlive this page, so the callback checks the page before using it, and
    // checks the web view separately before reloading.
    QPointer<StockAndFundsDetail2ViewController> page = m_page;
    editor->setDismissProcess([page](int) {
        if (!page)
            return;
        page->showAlert(QStringLiteral("评论成功"));
        if (page->webView())
            page->webView()->reload();
    });
    // The editor gets a navigation controller of its own because it is presented over the page,
    // not pushed onto the page's stack.
    m_page->presentViewController(new NavigationController(editor), true);
    return true;
}

bool FundPageBridge::openPage(const BridgeRequest &request) {
    const QString path = request.param(QStringLiteral("reqUrl"));
    // Tested before the path is joined to the base address, so only paths that WebAddress accepts
    // as site paths are opened in the new web screen.
    if (!WebAddress::isSitePath(path))
        return false;
    auto *page = new WebViewController;
    page->setBuilder(QStringLiteral("showPage"));
    page->setReqUrlStr(m_page->config()->webBasePath() + QLatin1Char('/') + path);
    push(page);
    return true;
}

// Opens another instance of this same kind of fund page. The fund is built from the request's
// parameters alone and handed over under "FundInfo" before the push, so that it is in place when
// the screen appears.
void FundPageBridge::openFund(const BridgeRequest &request) {
    DepositionPlan_FundInfo fund;
    fund.fundCode = request.param(QStringLiteral("fundCode"));
    fund.fundName = request.param(QStringLiteral("fundName"));
    fund.fund_money_type = request.param(QStringLiteral("fund_money_type"));
    fund.changeDate = request.param(QStringLiteral("changeDate"));
    auto *page = new StockAndFundsDetail2ViewController;
    page->setPassDic({{QStringLiteral("FundInfo"), QVariant::fromValue(fund)}});
    push(page);
}

bool FundPageBridge::openPositionChanges(const BridgeRequest &request) {
    FullScreenViewController *page = createScreen(QStringLiteral("HoldShareModifyViewController"));
    if (!page)
        return false;
    page->setPassDic({{QStringLiteral("tuserId"), request.param(QStringLiteral("tuserId"))}});
    push(page);
    // Reported after the push, so a request whose screen could not be created is not counted.
    OrvexStatistician::event(QStringLiteral("clickAlterHouldShareInWebView"), userAttributes());
    return true;
}

void FundPageBridge::showBigImage(const BridgeRequest &request) {
    const QString address = request.param(QStringLiteral("imgUrl"));
    const QString scheme = QUrl(address).scheme().toLower();
    // Only web addresses are shown as images; a file address or one without a scheme opens
    // nothing. The HUD is hidden in either case.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        SJAvatarBrowser::instance()->showWebImage(address);
    m_page->hideHUD();
}

void FundPageBridge::reportLoad() {
    // The task lives on the stack and is gone when this method returns, so processTask must finish
    // with it during the call and keep no pointer to it.
    NetTask task;
    task.code = QStringLiteral("100");
    task.isNetWorkReachable = Communication::shareInstance()->isNetWorkingReachable();
    m_page->processTask(&task);
}

void FundPageBridge::webViewDidFinishLoad() {
    if (m_page)
        reportLoad();
}

void FundPageBridge::didFailLoadWithError() {
    if (!m_page)
        return;
    // Goes first, so that the failure title set next is not replaced by anything processTask does
    // to the title.
    reportLoad();
    m_page->setNavTitle(QStringLiteral("加载失败"));
}

// Sends the user to the purchase screen through MoneyGate, which runs the first callback once its
// checks are passed. The event is reported before the gate, so it counts the tap even when the
// user never gets through.
void FundPageBridge::buyFund(const BridgeRequest &request) {
    m_page->hideHUD();
    OrvexStatistician::event(QStringLiteral("realFirmBuyInBuyWhat"), userAttributes());
    // Copied out of the request because the gate's callback can run later, when the referenced
    // request may no longer exist.
    const QString code = request.param(QStringLiteral("fundCode"));
    const QString name = request.param(QStringLiteral("fundName"));
    const QString moneyType = request.param(QStringLiteral("fund_money_type"));
    QPointer<StockAndFundsDetail2ViewController> page = m_page;
    // The style asks for the sign-in screen and for pushed screens; its callback reloads the
    // page's header if the page is still there.
    MoneyGate::Style style{MoneyGate::SignIn::SignInScreen, MoneyGate::Open::Push, [page] {
                               if (page)
                                   page->reloadHeader();
                           }};
    MoneyGate::pass(
        m_page,
        [page, code, name, moneyType] {
            NavigationController *nav = page->navigationController();
            // The screen is created only when there is a controller to push it on, so none is left
            // without an owner.
            FullScreenViewController *buy = nav ? createScreen(QStringLiteral("BuyFundInputViewController")) : nullptr;
            if (!buy)
                return;
            // The step is the index of the top screen, taken before the push: with three screens
            // on the stack it is "2". Computed after the push it would be one too high.
            buy->setPassDic({{QStringLiteral("code"), code},
                             {QStringLiteral("name"), name},
                             {QStringLiteral("state"), QStringLiteral("real")},
                             {QStringLiteral("fund_money_type"), moneyType},
                             {QStringLiteral("step"), QString::number(nav->viewControllers().size() - 1)}});
            nav->pushViewController(buy, true);
        },
        style);
}
