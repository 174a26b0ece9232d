// Push payloads as the push service hands them over: JSON objects with any values under any keys.
#include "core/app/PushPayload.h"
#include "core/net/Config.h"
#include "core/web/WebAddress.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cstdlib>

// The credentials come from the session, read from settings kept apart from any user's.
extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    QStandardPaths::setTestModeEnabled(true);
    Config::shareInstance()->setWebBasePath(QStringLiteral("https://m.example-site.test"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    const PushPayload push = PushPayload::fromPayload(document.object().toVariantMap());
    // Whatever the content, the feed page stays on the site.
    if (!WebAddress::isSitePage(QUrl(push.feedAddress())))
        std::abort();
    return 0;
}
