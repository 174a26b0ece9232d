#pragma once

#include "core/web/PageBridge.h"

#include <QString>

class FullScreenViewController;
class PageBridgeHost;
class PageCallSpinner;
class ViewController;
class WebViewController;

// What page calls do: the native screens they open, their toasts, the share sheet and the analytics events, each
// an entry of one routing table. The web container and the fund page are its hosts; a host may put calls of its
// own ahead of the shared ones.
class WebViewBridge {
public:
    explicit WebViewBridge(PageBridgeHost *host);

    // Whether the web view may load the address: the host's spinner shows while a load or a call is under way;
    // bridge addresses are answered here and never loaded; a page leaving the site goes to the system's browser.
    bool shouldStartLoad(const WebView::Navigation &navigation);
    PageCallSpinner *spinner() const { return m_spinner; }

private:
    // The feed page a "dyname" call asks for; null when the call names no feed.
    static WebViewController *feedPage(const BridgeRequest &request);
    FullScreenViewController *screen() const;
    void pushScreen(ViewController *screen);
    void presentScreen(ViewController *screen);
    void hideProgress();
    void showToast(const QString &text);
    int indexInNavigationStack() const;

    void openFeed(const BridgeRequest &request);
    bool showResult(const BridgeRequest &request);
    void share(const BridgeRequest &request);
    void openUserPage(const BridgeRequest &request);
    void comment(const BridgeRequest &request);
    bool openPage(const BridgeRequest &request);
    void openFund(const BridgeRequest &request);
    void signIn();
    void openPositionChanges(const BridgeRequest &request);
    void showBigImage(const BridgeRequest &request);
    void buyFund(const BridgeRequest &request);
    void record(const QString &event);

    PageBridgeHost *m_host;
    PageBridge m_bridge;
    PageCallSpinner *m_spinner; // owned by the host's screen
};
