// The floor of bench/startup: a bare Qt Widgets window that shows one Chinese label in the app's font, so the
// shell is set against what drawing Chinese at all costs (the font database, the CJK face and its shaping).
#include "bench/FirstFrameMarks.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv) {
    FirstFrameMarks marks;
    QApplication app(argc, argv);
    Fonts::install();
    QWidget window;
    window.resize(375, 667);
    auto *label = new QLabel(QStringLiteral("基金"), &window);
    label->move(20, 20);
    window.show();
    marks.watch(&window);
    return app.exec();
}
