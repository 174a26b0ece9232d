// Page-to-app calls as a page can address them: parsed into a request, routed, and run through a routing table.
#include "core/net/Config.h"
#include "core/web/BridgeRequest.h"
#include "core/web/PageBridge.h"
#include "core/web/WebAddress.h"

#include <cstdlib>

// libFuzzer calls this once before the first input. The site base has to be set by then, as the
// checks below compare hosts with WebAddress::siteHost().
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    Config::shareInstance()->setWebBasePath(QStringLiteral("https://m.example-site.test"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // The size is passed along because the fuzzer's bytes carry no terminating null; malformed
    // UTF-8 turns into replacement characters.
    const QUrl url(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    const BridgeRequest request = BridgeRequest::fromUrl(url);
    const QString route = PageBridge::route(request);
    // Only the site itself, or the one host-less callback, is ever routed.
    if (!route.isEmpty() && request.host != WebAddress::siteHost() && request.host != QLatin1String("dyname"))
        std::abort();
    // Parameters may come only from a JSON fragment, so a request that has some without one stops
    // the run.
    if (!request.params.isEmpty() && !request.hasJsonFragment())
        std::abort();

    // Built on the first input and kept for all later ones, so a handler added here must not
    // remember anything between inputs. The handler's result depends on a non-empty fundCode,
    // which lets inputs reach both its answers.
    static PageBridge bridge = [] {
        PageBridge table;
        for (const QString &pattern :
             {QStringLiteral("hybridinteraction/(goFundDetail|goLogin|buyFundInput)"),
              QStringLiteral("thirdpartcallback/(dyname|site)"), QStringLiteral("orvexstatistic/.+")})
            table.add(pattern,
                      [](const BridgeRequest &call) { return !call.param(QStringLiteral("fundCode")).isEmpty(); });
        return table;
    }();
    // The asking page is a fixed address on the configured site, so only the target address varies
    // between inputs.
    const QUrl page(QStringLiteral("https://m.example-site.test/fund/index"));
    const WebView::Navigation navigation{url, page, QUrl(QStringLiteral("https://m.example-site.test/")), true,
                                         WebView::Navigation::Kind::Link};
    // The outcome must be something other than Load exactly when the address is a bridge address.
    // A bridge address that gives Load compares false with true and aborts; an ordinary one that
    // gives Load compares false with false and passes.
    if ((bridge.handle(navigation) != PageBridge::Outcome::Load) != BridgeRequest::isBridgeAddress(url))
        std::abort();
    return 0;
}
