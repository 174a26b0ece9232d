// The guaranteed fund's web page: loading it, its load events, and the fund page as a host of the page bridge.
#include "funds/detail/StockAndFundsDetail2ViewController.h"

#include "core/net/Communication.h"
#include "core/net/NetTask.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewBridge.h"
#include "platform/WebView.h"
#include "platform/WhiteSurface.h"

void StockAndFundsDetail2ViewController::buildWebPage() {
    m_webView = new WebView(this);
    WhiteSurface::apply(m_webView);
    m_webView->lower();
    m_bridge = std::make_unique<WebViewBridge>(this);
    m_webView->setNavigationHandler(
        [this](const WebView::Navigation &navigation) { return m_bridge->shouldStartLoad(navigation); });
    connect(m_webView, &WebView::didFinishLoad, this, &StockAndFundsDetail2ViewController::webViewDidFinishLoad);
    connect(m_webView, &WebView::didFailLoad, this, &StockAndFundsDetail2ViewController::didFailLoadWithError);
    m_webView->loadRequest(QUrl(WebAddress::sitePage(
        QStringLiteral("guarantee/GuaraFundDetail.html"),
        {{QStringLiteral("code"), m_data.fundInfo.fundCode}, {QStringLiteral("src"), QStringLiteral("ios")}})));
}

// Payment results and sign-in requests do nothing on this page.
void StockAndFundsDetail2ViewController::addOwnCalls(PageBridge &table) {
    table.add(BridgeRequest::ThirdPartCallBack + QStringLiteral("/site"), [](const BridgeRequest &) { return false; });
    table.add(BridgeRequest::HybridInteraction + QStringLiteral("/goLogin"),
              [](const BridgeRequest &) { return false; });
}

// The page the web view shows at that moment, which may be one the user navigated to.
void StockAndFundsDetail2ViewController::reloadPage() {
    if (m_webView)
        m_webView->reload();
}

void StockAndFundsDetail2ViewController::reportLoad() {
    NetTask task;
    task.code = QStringLiteral("100");
    task.isNetWorkReachable = Communication::shareInstance()->isNetWorkingReachable();
    processTask(&task);
}

// The title and the analytics stay as they are, unlike the web container's.
void StockAndFundsDetail2ViewController::webViewDidFinishLoad() {
    reportLoad();
}

void StockAndFundsDetail2ViewController::didFailLoadWithError() {
    reportLoad();
    setNavTitle(QStringLiteral("加载失败"));
}
