#pragma once

#include "core/web/PageBridge.h"

#include <QString>

class ViewController;
class WebViewController;

// What page calls do in the web container: the native screens they open, their toasts, the share sheet and
// the analytics events, each an entry of the container's routing table.
class WebViewBridge {
public:
    // The feed page a "dyname" call asks for; null when the call names no feed.
    static WebViewController *feedPage(const BridgeRequest &request);
    explicit WebViewBridge(WebViewController *container);

    PageBridge::Outcome handle(const QUrl &url, const QUrl &page, bool isMainFrame) const {
        return m_bridge.handle(url, page, isMainFrame);
    }

private:
    void openFeed(const BridgeRequest &request);
    bool showResult(const BridgeRequest &request);
    void showToast(const QString &text);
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

    ViewController *screen(const QString &className) const;

    WebViewController *m_container;
    PageBridge m_bridge;
};
