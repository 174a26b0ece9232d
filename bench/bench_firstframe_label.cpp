// The floor of bench/startup: a bare Qt Widgets window that shows one Chinese label in the app's font, so the
// shell is set against what drawing Chinese at all costs (the font database, the CJK face and its shaping).
#include "bench/FloorWindow.h"

#include <QLabel>

int main(int argc, char **argv) {
    return runFloorWindow(argc, argv, [] {
        auto *window = new QWidget;
        auto *label = new QLabel(QStringLiteral("基金"), window);
        label->move(20, 20);
        return window;
    });
}
