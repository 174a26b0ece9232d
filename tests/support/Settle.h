#pragma once

#include "platform/HttpClient.h"
#include "platform/ProgressHUD.h"
#include "platform/WebView.h"
#include "tests/support/WaitUntil.h"

#include <QApplication>

#include <algorithm>

// Nothing under way: no request of the app's HTTP client running or waiting for its answers to be read and handed
// over, and no page loading nor spinner showing in a window.
inline bool isIdle() {
    if (HttpClient::shared()->requestsUnderWay() > 0 || !HttpClient::shared()->openTransfers().isEmpty())
        return false;
    const auto windows = QApplication::topLevelWidgets();
    return std::none_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        const auto pages = window->findChildren<WebView *>();
        const auto spinners = window->findChildren<ProgressHUD *>();
        return std::any_of(pages.cbegin(), pages.cend(),
                           [](const WebView *page) { return page->isLoading() && page->isVisible(); }) ||
               std::any_of(spinners.cbegin(), spinners.cend(),
                           [](const ProgressHUD *hud) { return hud->isShowing() && hud->isVisible(); });
    });
}

// Waits until the app has settled: idle, with what the last replies queued (deferred deletes, queued calls,
// layouts, paints) run as well. Three rounds, since the work of one may send the next request. False when the app
// stayed busy past the bound.
[[nodiscard]] inline bool settle() {
    for (int round = 0; round < 3; ++round) {
        if (!waitUntil(isIdle))
            return false;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    return true;
}
