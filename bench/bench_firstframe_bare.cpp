// The baseline of bench/startup: a bare Qt Widgets program that shows one empty window and quits after its first
// frame, printing its marks.
#include "bench/FirstFrameMarks.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv) {
    FirstFrameMarks marks;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(375, 667);
    window.show();
    marks.watch(&window);
    return app.exec();
}
