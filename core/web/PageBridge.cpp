/*
 * Turns a navigation into a route and runs the first handler whose pattern matches it. handle()
 * checks in a fixed order: the scheme, the gate, the route, then the table, so a handler sees only
 * requests that passed the earlier steps.
 */
#include "core/web/PageBridge.h"

#include "core/web/NavigationGate.h"
#include "core/web/WebAddress.h"
#include "platform/WebView.h"

void PageBridge::registerSchemes() {
    WebView::registerSchemes(BridgeRequest::schemes());
}

void PageBridge::add(const QString &pattern, Handler handler) {
    m_table.append({QRegularExpression(QRegularExpression::anchoredPattern(pattern)), std::move(handler)});
}

QString PageBridge::route(const BridgeRequest &request) {
    // An empty host must not count as the site, even if the configured address yields an empty
    // host too.
    const bool onSite = !request.host.isEmpty() && request.host == WebAddress::siteHost();
    if (request.scheme == BridgeRequest::ThirdPartCallBack) {
        // Here the host itself names the call, so it is not compared with the site.
        if (request.host == QLatin1String("dyname"))
            return request.scheme + QStringLiteral("/dyname");
        return onSite ? request.scheme + QStringLiteral("/site") : QString();
    }
    if (!onSite || request.action.isEmpty())
        return {};
    return request.scheme + QLatin1Char('/') + request.action;
}

PageBridge::Outcome PageBridge::handle(const WebView::Navigation &navigation) const {
    if (!BridgeRequest::isBridgeAddress(navigation.url))
        return Outcome::Load;
    if (!NavigationGate::mayCall(navigation))
        return Outcome::Settled;
    const BridgeRequest request = BridgeRequest::fromUrl(navigation.url);
    const QString route = PageBridge::route(request);
    if (route.isEmpty())
        return Outcome::Settled;
    // Entries are tried in the order they were added, and a handler that returns false still ends
    // the search.
    for (const Entry &entry : m_table) {
        if (entry.pattern.match(route).hasMatch())
            return entry.handler(request) ? Outcome::Acting : Outcome::Settled;
    }
    return Outcome::Settled;
}
