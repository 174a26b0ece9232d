/*
 * Loads a site page into a web view and keeps the title, failure view and post menu around it in
 * step. viewDidLoad() builds the bridge, then the web view, then in most modes starts the load
 * through loadDataForWebView(), which settles the address in m_reqUrlStr. The web view's finish
 * and failure signals come back to handlers that update title, menu button and error view. The
 * menu leads to a delete or report request, whose outcome arrives in processTask() or
 * processTaskError(); m_feedRequestPending keeps the menu shut in between.
 */
#include "core/web/WebViewController.h"

#include "core/api/CommunityApi.h"
#include "core/net/Communication.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/web/HandOverModel.h"
#include "core/web/PageCallSpinner.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewBridge.h"
#include "core/widgets/Drapemenu.h"
#include "platform/Image.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ProgressHUD.h"
#include "platform/TabBarController.h"
#include "platform/WebView.h"
#include "platform/Window.h"

namespace {
const QString FeedUsage = QStringLiteral("hotPoint");
const QString FailedTitle = QStringLiteral("加载失败");
} // namespace

WebViewController::WebViewController(QWidget *parent)
    : FullScreenViewController(parent) {}

// Defined here, where WebViewBridge is a complete type: the header only declares it, and m_bridge
// cannot delete an incomplete type.
WebViewController::~WebViewController() = default;

bool WebViewController::isFeedPage() {
    return passDic().value(QStringLiteral("WEB_USEAGE")).toString() == FeedUsage;
}

void WebViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setTitle(QStringLiteral("加载中..."));
    if (!m_reqUrlStr.isEmpty()) {
        if (TabBarController *tabs = tabBarController())
            tabs->setBottomBarHidden(true);
    }
    if (isFeedPage()) {
        rightBtn()->setFixedSize(20, 20);
        rightBtn()->setImage(Image::named(QStringLiteral("举报按钮"), QSize(20, 20)));
        rightBtn()->setAccessibleName(QStringLiteral("举报"));
        rightBtn()->show();
    }
    const QList<ViewController *> stack =
        navigationController() ? navigationController()->viewControllers() : QList<ViewController *>();
    // The screen below this one becomes the pass delegate: at index 2 it is the one at index 1. At
    // the bottom of the stack, or outside it (index -1), the screen is its own delegate.
    const qsizetype index = stack.indexOf(this);
    setPassDelegate(index > 0 ? static_cast<QObject *>(stack.at(index - 1)) : this);

    // The bridge has to exist before the first load, since the navigation handler below
    // dereferences it.
    m_bridge = std::make_unique<WebViewBridge>(this);
    m_webView = new WebView(this);
    m_webView->setGeometry(0, 0, width(), height() - WebViewInset);
    m_webView->setPageName(title());
    connect(this, &ViewController::titleChanged, m_webView, &WebView::setPageName);
    m_webView->setNavigationHandler(
        [this](const WebView::Navigation &navigation) { return shouldStartLoadWithRequest(navigation); });
    connect(m_webView, &WebView::didFinishLoad, this, &WebViewController::webViewDidFinishLoad);
    connect(m_webView, &WebView::didFailLoad, this, &WebViewController::didFailLoadWithError);
    m_webView->show();
    // A page that fails leaves the error view over it, whose retry loads the page again.
    setLoadRequests({}, [this] { m_webView->reload(); });
    // In hybridInteraction mode no load starts here; the page waits for a call of
    // loadDataForWebView(), direct or through reloadPage().
    if (builder() != QLatin1String("hybridInteraction")) {
        loadDataForWebView();
        m_bridge->spinner()->begin();
    }
    // A post's page shows its praise and comments, and a page given the credentials is the user's: after the
    // user's own change elsewhere it loads again, as the user signed in by then. A page built for the user loads
    // anew whenever it shows.
    if (builder() != QLatin1String("shouldLogin")) {
        ChangeNotice::Kinds shown = isFeedPage() ? ChangeNotice::Feeds : ChangeNotice::Kinds();
        // Read after loadDataForWebView() above, so an address filled in there counts too. A
        // post's page whose address has credentials watches both kinds of change.
        if (WebAddress::hasCredentials(m_reqUrlStr))
            shown |= ChangeNotice::Session;
        if (shown)
            reloadOnChange(shown, [this] { loadAsTheUserNow(); });
    }
    // Pages are reported under their titles instead of the class name.
    setShouldRecordInSuperVC(false);
}

void WebViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    // A resize may arrive before viewDidLoad() has made the web view.
    if (m_webView)
        m_webView->setGeometry(0, 0, width(), height() - WebViewInset);
}

void WebViewController::loadDataForWebView() {
    // The address found here is stored, so a later call skips this branch and keeps the same page.
    if (m_reqUrlStr.isEmpty()) {
        // Only the what-to-buy tab has nowhere to go back to; the same page pushed, or an article, does.
        if (isTabRoot())
            leftbtn()->hide();
        m_reqUrlStr = WebAddress::whatToBuyPage();
        m_webView->setPullToRefreshEnabled(true);
        connect(m_webView, &WebView::refreshRequested, m_webView, &WebView::reload, Qt::UniqueConnection);
    }
    // This mode builds the address anew from the hand-over on each call, replacing what
    // m_reqUrlStr held, so an article goes out with the credentials current at that moment.
    if (builder() == QLatin1String("shouldLogin")) {
        if (isFeedPage()) {
            const QString fid =
                HandOverModel::field(passDic().value(QStringLiteral("dynameicModel")), QStringLiteral("fid"));
            m_reqUrlStr = WebAddress::feedPage(fid);
        } else {
            const QString articleId = passDic().value(QStringLiteral("article_id")).toString();
            m_reqUrlStr =
                WebAddress::sitePage(QStringLiteral("/article/detail"),
                                     WebAddress::Query{{QStringLiteral("id"), articleId}} + WebAddress::credentials());
        }
    }
    // The marked address is stored back, so the next call may hand withSourceMarker() its own
    // earlier result.
    m_reqUrlStr = WebAddress::withSourceMarker(m_reqUrlStr);
    m_webView->loadRequest(QUrl(m_reqUrlStr));
}

void WebViewController::loadAsTheUserNow() {
    // The credentials are part of the address, so a plain reload() would repeat the old ones; a
    // new request is needed.
    m_reqUrlStr = WebAddress::withCredentials(m_reqUrlStr);
    m_webView->loadRequest(QUrl(m_reqUrlStr));
}

void WebViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (builder() == QLatin1String("shouldLogin") && m_webView)
        loadDataForWebView();
    if (TabBarController *tabs = tabBarController())
        tabs->setBottomBarHidden(!isTabRoot());
}

bool WebViewController::isTabRoot() const {
    NavigationController *nav = navigationController();
    // value(0) yields null on an empty stack, so the answer is then false.
    return nav && tabBarController() && nav->viewControllers().value(0) == this;
}

void WebViewController::viewDidAppear(bool animated) {
    FullScreenViewController::viewDidAppear(animated);
    navigationItem()->setHidesBackButton(true);
    if (!title().isEmpty())
        OrvexStatistician::endLogPageView(title());
}

bool WebViewController::shouldStartLoadWithRequest(const WebView::Navigation &navigation) {
    return m_bridge->shouldStartLoad(navigation);
}

// Runs the reply handling for a page load, which has no NetTask of its own: one made up here goes
// through processTask(), which also hides the HUD. It is given no delete or report path, so
// m_feedRequestPending stays as it is. The task lives on the stack and is gone once the call
// returns, so nothing may keep its pointer.
void WebViewController::reportLoadToBase() {
    NetTask local(this);
    local.code = QStringLiteral("100");
    local.isNetWorkReachable = Communication::shareInstance()->isNetWorkingReachable();
    processTask(&local);
}

// Undoes what didFailLoadWithError() did: the error view goes, the saved title returns and a
// post's menu button shows again. The title is restored before the page is asked for its own,
// because that answer may be empty.
void WebViewController::webViewDidFinishLoad() {
    hideNetworkError();
    if (title() == FailedTitle)
        setTitle(m_titleBeforeFailure);
    // A post's menu acts on the post, which only a page that loaded shows.
    if (isFeedPage())
        rightBtn()->show();
    reportLoadToBase();
    // The script's answer comes through a callback that may run after the screen is closed, so it
    // holds a guarded pointer.
    QPointer<WebViewController> self(this);
    m_webView->evaluateJavaScript(QStringLiteral("document.title"), [self](const QVariant &result) {
        if (!self)
            return;
        // A page without a title, or a document the next load has already replaced, leaves the screen's title.
        const QString pageTitle = result.toString();
        if (!pageTitle.isEmpty())
            self->setTitle(pageTitle);
        OrvexStatistician::beginLogPageView(pageTitle);
    });
}

void WebViewController::didFailLoadWithError() {
    reportLoadToBase();
    // Two failures in a row must not save the failure title: with "A" on screen the first stores
    // "A", and the second finds the failure title and leaves "A" in place.
    if (title() != FailedTitle)
        m_titleBeforeFailure = title();
    setTitle(FailedTitle);
    if (isFeedPage())
        rightBtn()->hide();
    showLoadFailure(OfflineMessage);
    // The site that did not answer, without the page's query, which may carry the session's secret.
    if (NetworkErrorView *view = networkErrorView())
        view->setServer(
            QUrl(m_reqUrlStr)
                .adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo)
                .toString());
}

// Offers delete on the user's own post and report on any other. While a delete or report awaits
// its reply the tap does nothing.
void WebViewController::rightAction() {
    if (m_feedRequestPending)
        return;
    const QVariant feed = passDic().value(QStringLiteral("dynameicModel"));
    const QString author = HandOverModel::field(feed, QStringLiteral("user_id"));
    const QString userId = mobileSession()->user()->userId;
    // An empty id is nobody's: two of them do not make an own feed.
    const bool own = !userId.isEmpty() && author == userId;
    // The button's frame within the bar below the status bar, as the menu's point is measured.
    const QRect button(rightBtn()->mapTo(window(), QPoint(0, -NavigationBar::StatusBarHeight)), rightBtn()->size());
    // Centred below the button: a 20 by 20 button at (280, 12) gives the point (290, 57), 25 below
    // its lower edge.
    const QPointF point(button.x() + button.width() / 2.0, button.y() + button.height() + 25);
    auto *menu = new Drapemenu(point, {own ? QStringLiteral("删除") : QStringLiteral("举报")}, {});
    menu->setBuilder(own ? QStringLiteral("delete") : QStringLiteral("report"));
    QPointer<WebViewController> self(this);
    // The callback gets only a value: 0 opens the sheet of reasons, any other deletes the post.
    // Sign-in is checked here, so a signed-out user can open the menu but is asked to join on
    // choosing.
    menu->setSelectRowAtIndex([self](int value) {
        if (!self)
            return;
        if (!self->mobileSession()->isLogin()) {
            self->showJoinInduceView();
            return;
        }
        if (value == 0) {
            // The number of reasons has to match the range clickedButtonAtIndex() accepts.
            auto *sheet =
                new ActionSheet(QString(), self, QStringLiteral("取消"),
                                {QStringLiteral("广告"), QStringLiteral("色情"), QStringLiteral("违法/政治敏感")});
            sheet->setTag(-1);
            sheet->show();
        } else {
            self->deleteFeed();
        }
    });
    menu->show();
}

QString WebViewController::feedId() {
    return HandOverModel::field(passDic().value(QStringLiteral("dynameicModel")), QStringLiteral("fid"));
}

// Sets the pending flag before sending; processTask() clears it on a reply, processTaskError() on
// a failure. Both recognise the request by its path in ident, so a new kind of post request must
// be added to both or the menu stays blocked.
void WebViewController::deleteFeed() {
    m_feedRequestPending = true;
    HUD()->show(true);
    NetTask *task = constructNetTask(CommunityApi::deleteFeed(feedId()));
    task->cq = QStringLiteral("dynameic");
    DataCenter::datacenter()->requestServer(task);
}

void WebViewController::report(int type) {
    m_feedRequestPending = true;
    HUD()->show(true);
    NetTask *task = constructNetTask(CommunityApi::report(feedId(), type));
    DataCenter::datacenter()->requestServer(task);
}

// The button's index goes out as the report type, 1 for the second reason; an index outside 0 to 2
// sends nothing.
void WebViewController::clickedButtonAtIndex(ActionSheet *, int buttonIndex) {
    if (buttonIndex >= 0 && buttonIndex <= 2)
        report(buttonIndex);
}

// Besides server replies this receives the task made up by reportLoadToBase(), so the end of a
// page load hides the HUD too.
void WebViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    hideHUD();
    if (task->ident == CommunityApi::DeleteFeedPath || task->ident == CommunityApi::ReportPath)
        m_feedRequestPending = false;
    if (task->ident == CommunityApi::DeleteFeedPath) {
        // The pop waits for the alert to be answered, by which time the screen may be gone or out
        // of its navigation stack.
        QPointer<WebViewController> self(this);
        showAlert(QStringLiteral("删除成功"), [self] {
            if (self && self->navigationController())
                self->navigationController()->popViewController(true);
        });
    } else if (task->ident == CommunityApi::ReportPath) {
        showAlert(QStringLiteral("已举报"));
    }
}

void WebViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    // Failures of other requests leave the flag alone, since the post request may still be out.
    if (task->ident == CommunityApi::DeleteFeedPath || task->ident == CommunityApi::ReportPath)
        m_feedRequestPending = false;
}
