#pragma once

// The main of bench/startup's floors drawn in the app's font: the window makeWindow returns, phone-sized, shown
// and marked to its first frame.
#include "bench/FirstFrameMarks.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QWidget>

#include <functional>
#include <memory>

inline int runFloorWindow(int argc, char **argv, const std::function<QWidget *()> &makeWindow) {
    FirstFrameMarks marks;
    QApplication app(argc, argv);
    Fonts::install();
    const std::unique_ptr<QWidget> window(makeWindow());
    window->resize(375, 667);
    window->show();
    marks.watch(window.get());
    return app.exec();
}
