#pragma once

class QWidget;
class Window;

// Decides what lies on top of a window and what it covers: a screen pushed or presented over another, an alert or a
// panel over the window, a modal panel over part of a screen and a shade over a strip of it cover what lies under
// them, which then takes no keys.
class Covering {
public:
    // Whether `widget` lies on a screen that another covers, under an alert or panel of the window, or under a
    // modal panel of its screen.
    static bool isCovered(const QWidget *widget);
    // A panel over the whole window that takes the keys from everything under it while it shows.
    static bool isModalOverlay(const QWidget *widget);
    // The topmost such panel that shows in `window`, or null.
    static QWidget *topOverlay(const Window *window);

    // Makes `panel`, laid over part of a screen, take the keys from everything under it while it shows: the focus
    // moves to its first control as it shows and back as it goes.
    static void setModalPanel(QWidget *panel);
    static bool isModalPanel(const QWidget *widget);
    // Makes `shade`, a strip laid over the window or a screen that takes the taps there, take the keys of the
    // controls under it.
    static void setShade(QWidget *shade);
    // The panel on show in `screen` that nothing covers, or null.
    static QWidget *topPanel(const QWidget *screen);
};
