// Figures and server times as replies carry them: money, grouped numbers and dates from any text or double.
#include "core/toolbox/Utils.h"

#include <QRegularExpression>

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    qputenv("TZ", "Asia/Shanghai");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QRegularExpression money(QStringLiteral("^-?[0-9]{1,3}(,[0-9]{3})*\\.[0-9]+$"));
    if (!money.match(Utils::toFormatPriceString(text)).hasMatch() ||
        !money.match(Utils::toFormatPrice4String(text)).hasMatch())
        std::abort();
    Utils::toFormatNumberString(text);

    // The first eight bytes as a time, any bit pattern included; the text as the server clock and as a pattern.
    double time = 0;
    std::memcpy(&time, data, std::min(size, sizeof time));
    if (!Utils::formatTimeWeek(time).startsWith(u'周'))
        std::abort();
    Utils::formatTimeInterval(time, text.left(64));
    Utils::setSystime(text);
    if (Utils::systedate().size() != 8)
        std::abort();
    Utils::setSystime(time);
    if (Utils::systedate().size() != 8)
        std::abort();
    return 0;
}
