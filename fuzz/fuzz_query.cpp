// Link queries and percent-encoded page messages, as tapped links and web pages hand them to the app.
#include "core/toolbox/Utils.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QVariantMap pairs = Utils::dictionaryFromQuery(text);
    const QString decoded = Utils::URLDecodedString(text);
    if (!decoded.isNull() && decoded.size() > text.size())
        std::abort();
    // Encoding then decoding gives any text back.
    if (Utils::URLDecodedString(Utils::URLEncodedString(text)) != text)
        std::abort();
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        const QString pair = Utils::URLEncodedString(it.key()) + u'=' + Utils::URLEncodedString(it.value().toString());
        if (Utils::dictionaryFromQuery(pair) != QVariantMap{{it.key(), it.value()}})
            std::abort();
    }
    return 0;
}
