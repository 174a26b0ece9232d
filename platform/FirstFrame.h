#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Work that waits for the first picture: start-up puts nothing the first frame does not need before it.
class FirstFrame {
public:
    // Runs `work` once the window holding `widget` has painted its first frame, when it is first exposed; at once
    // when that window is already on screen. Dropped when `context` goes first.
    static void after(QWidget *widget, QObject *context, std::function<void()> work);
};
