#pragma once

#include "core/screens/FullScreenViewController.h"
#include "core/web/PageBridgeHost.h"
#include "platform/ActionSheet.h"
#include "platform/WebView.h"

#include <QString>

#include <memory>

class WebViewBridge;

// The screen that shows pages of the maker's mobile site. Opened with a page address (reqUrlStr), a mode
// (builder) and a hand-over; without an address it is the what-to-buy tab. Pages call the app through the
// bridge; feed pages offer delete or report in a pop-over menu.
class WebViewController : public FullScreenViewController, public ActionSheetDelegate, public PageBridgeHost {
    Q_OBJECT
public:
    // The web view is the screen's view made this much shorter, so no bar covers the end of a page.
    static constexpr int WebViewInset = 64;

    explicit WebViewController(QWidget *parent = nullptr);
    ~WebViewController() override;

    QString reqUrlStr() const { return m_reqUrlStr; }
    void setReqUrlStr(const QString &address) { m_reqUrlStr = address; }
    WebView *webView() const { return m_webView; }

    // Builds the address (base path, credentials, "src=ios") and loads it.
    void loadDataForWebView();
    bool isFeedPage();

    FullScreenViewController *bridgeScreen() override { return this; }
    void reloadPage() override { loadDataForWebView(); }
    bool reloadPageShowsChanges() const override { return true; }

    using FullScreenViewController::clickedButtonAtIndex;
    void clickedButtonAtIndex(ActionSheet *actionSheet, int buttonIndex) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void rightAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isTabRoot() const;
    bool shouldStartLoadWithRequest(const WebView::Navigation &navigation);
    void webViewDidFinishLoad();
    void didFailLoadWithError();
    void reportLoadToBase();
    void loadAsTheUserNow();
    QString feedId();
    void deleteFeed();
    void report(int type);

    QString m_reqUrlStr;
    // The screen's title before a load failed, given back when a page loads again: the failure's title goes with its
    // view, even when the page does not name itself.
    QString m_titleBeforeFailure;
    WebView *m_webView = nullptr;
    std::unique_ptr<WebViewBridge> m_bridge;
    // A delete or report is out: the menu waits for its reply.
    bool m_feedRequestPending = false;
};
