#pragma once

#include "platform/WebView.h"

#include <QUrl>

// What a navigation of a site page may do. A page call counts only when a document of the site itself started
// it, in the main frame of a site page, and never through a redirect. A page that sends the main frame to another
// host leaves the app for the system's browser.
class NavigationGate {
public:
    NavigationGate() = delete;

    static bool mayCall(const WebView::Navigation &navigation);
    // An http(s) address off the site that a page (not the app) sends the main frame to.
    static bool leavesSite(const WebView::Navigation &navigation);
    // `url` without the signed-in user's credentials, as it may go to another host.
    static QUrl withoutCredentials(const QUrl &url);
};
