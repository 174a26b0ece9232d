#pragma once

#include "core/web/BridgeRequest.h"
#include "platform/WebView.h"

#include <QList>
#include <QRegularExpression>
#include <QUrl>

#include <functional>

// Decides what a bridge address does: one table of anchored patterns over routes such as
// "hybridinteraction/goLogin", "orvexstatistic/showBuyWhat", "thirdpartcallback/dyname" and
// "thirdpartcallback/site". A call acts only when the page that makes it is on the configured site; an address
// naming another host, an unknown action or a fragment that is not JSON does nothing.
class PageBridge {
public:
    // False when the call turned out to do nothing the user waits on (a bad parameter, a report).
    using Handler = std::function<bool(const BridgeRequest &request)>;

    enum class Outcome {
        Load,    // not a bridge address: the web view loads it
        Settled, // a call that did nothing to wait on: refused, unknown, malformed or a report
        Acting,  // a call that opened a screen or showed something
    };

    // Registers the schemes with the web engine; call before the application object exists.
    static void registerSchemes();

    // `pattern` is anchored at both ends.
    void add(const QString &pattern, Handler handler);

    // The route of a call, or the empty text when its host or fragment rules it out.
    static QString route(const BridgeRequest &request);

    // Anything but Load is a bridge address, which is never loaded. A call the navigation gate does not let through
    // (a frame, a redirect, a document or page off the site) is refused before it is parsed.
    Outcome handle(const WebView::Navigation &navigation) const;

private:
    struct Entry {
        QRegularExpression pattern;
        Handler handler;
    };
    QList<Entry> m_table;
};
