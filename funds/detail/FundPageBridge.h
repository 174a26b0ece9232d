#pragma once

#include "core/web/PageBridge.h"

#include <QPointer>

class PageCallSpinner;
class StockAndFundsDetail2ViewController;
class ViewController;

// The guaranteed-fund page's own copy of the page-to-app bridge: the web container's calls, except that payment
// results and sign-in requests do nothing, a sent comment reloads the page shown, and the buy road's gates are
// answered by the fund page.
class FundPageBridge {
public:
    explicit FundPageBridge(StockAndFundsDetail2ViewController *page);

    // Whether the web view may load `url`; bridge addresses are answered here and never loaded.
    bool shouldStartLoad(const QUrl &url, const QUrl &pageUrl, bool isMainFrame);
    void webViewDidFinishLoad();
    void didFailLoadWithError();

private:
    void reportLoad();
    void showToast(const QString &text);
    void openFeed(const BridgeRequest &request);
    void share(const BridgeRequest &request);
    bool openUserPage(const BridgeRequest &request);
    bool comment(const BridgeRequest &request);
    bool openPage(const BridgeRequest &request);
    void openFund(const BridgeRequest &request);
    bool openPositionChanges(const BridgeRequest &request);
    void showBigImage(const BridgeRequest &request);
    void push(ViewController *screen);
    void buyFund(const BridgeRequest &request);

    QPointer<StockAndFundsDetail2ViewController> m_page;
    PageBridge m_bridge;
    PageCallSpinner *m_spinner;
};
