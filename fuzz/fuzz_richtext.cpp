// The HTML of feeds and critiques turned into rich text with its links, as the community cells show it.
#include "core/toolbox/Utils.h"

#include <QGuiApplication>

#include <cstdlib>

// Text layout needs fonts, so a GUI application; it is never destroyed, as Qt's teardown at exit is not ours to test.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList links;
    QList<TextRange> ranges;
    const AttributedString text = Utils::attributedString(&links, &ranges, html, QColor(0x33, 0x33, 0x33), QFont(), 4);
    if (links.size() != ranges.size())
        std::abort();
    for (const TextRange &range : ranges) {
        if (range.location < 0 || range.length <= 0 || range.location + range.length > text.text().size())
            std::abort();
    }
    text.toHtml();
    Utils::caleTextSize(text, 300);
    return 0;
}
