#pragma once

class QWidget;
class Window;

// Decides where the focus lands: on a screen as it arrives or shows again, on its content as that comes after it,
// and on what is on top of a window as what held it goes.
class FocusLanding {
public:
    // Makes `control` where the focus lands as `screen` arrives, in place of its first control, while it takes the
    // keyboard: a form's first field under the close button of a sheet.
    static void setLanding(QWidget *screen, QWidget *control);

    // Moves the focus into `screen` unless it is already there: to the control it last had, or one alike to it
    // where that was rebuilt, else to its first control, a field to type in too, else to the screen; into the panel
    // it shows, if any, else to the panel's first control.
    static void moveInto(QWidget *screen);
    // Tells that a reply `screen` asked for has come: after the first that follows its arrival, while the focus is
    // still where it landed then, it goes on to the screen's first control, once the screen has slid in where it
    // stays; later replies move it no more, but while the screen had no control at all.
    static void contentArrived(QWidget *screen);
    // Moves the focus to what is on top of `window`: its topmost panel's first control, else its screen on top.
    static void moveToTop(Window *window);
    // Moves the focus to the first control of `area` Tab reaches, else to `area`; to the control `area` lands on
    // where it named one.
    static void focusFirstIn(QWidget *area);
    // Tells that the focus moved to `now`: where it landed on the screens it left is no longer where it is.
    static void focusMovedTo(QWidget *now);
};
