// The version text of the update check's reply, compared with this build's and with another, and the address it
// would open.
#include "core/screens/UpdateCheck.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = text.indexOf(u'\n');
    const QString a = split < 0 ? text : text.left(split);
    const QString b = split < 0 ? UpdateCheck::BuiltInVersion : text.mid(split + 1);
    // A strict order: never newer than itself, never both ways.
    if (UpdateCheck::isNewer(a, a) || (UpdateCheck::isNewer(a, b) && UpdateCheck::isNewer(b, a)))
        std::abort();
    const QUrl url(text);
    if (UpdateCheck::mayOpen(url) && url.scheme() != QLatin1String("https"))
        std::abort();
    return 0;
}
