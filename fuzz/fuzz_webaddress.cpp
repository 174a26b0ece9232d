// The site-address gates: which pages count as the site, which paths a page may hand over, and the addresses
// built from them.
#include "core/net/Config.h"
#include "core/web/WebAddress.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    Config::shareInstance()->setWebBasePath(QStringLiteral("https://m.example-site.test"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QUrl asPage(text);
    if (WebAddress::isSitePage(asPage) && asPage.host().compare(WebAddress::siteHost(), Qt::CaseInsensitive) != 0)
        std::abort();

    // A path that passes the gate never leads off the site, whatever the query holds.
    if (WebAddress::isSitePath(text)) {
        const QUrl built(WebAddress::sitePage(text, {{QStringLiteral("feedId"), text}}));
        if (built.isValid() && !WebAddress::isSitePage(built))
            std::abort();
    }

    const QString marked = WebAddress::withSourceMarker(text);
    if (!marked.contains(QLatin1String("src=ios")) || WebAddress::withSourceMarker(marked) != marked)
        std::abort();
    return 0;
}
