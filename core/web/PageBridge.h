#pragma once

#include "core/web/BridgeRequest.h"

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
    using Handler = std::function<void(const BridgeRequest &request)>;

    // Registers the schemes with the web engine; call before the application object exists.
    static void registerSchemes();

    // `pattern` is anchored at both ends.
    void add(const QString &pattern, Handler handler);

    // The route of a call, or the empty text when its host or fragment rules it out.
    static QString route(const BridgeRequest &request);

    // True when `url` is a bridge address, which is never loaded. `page` is the address of the page that
    // navigates; a call from a sub-frame or from a page off the site is refused before it is parsed.
    bool handle(const QUrl &url, const QUrl &page, bool isMainFrame) const;

private:
    struct Entry {
        QRegularExpression pattern;
        Handler handler;
    };
    QList<Entry> m_table;
};
