#pragma once

class QWidget;
class Window;

// Keeps the keyboard in what is on top of a window: the focus moves into a screen as it shows and into an alert as it
// opens, and comes back when the alert closes; a tap gives it to what was tapped.
class KeyFocus {
public:
    // Watches the application's focus; done once.
    static void install();

    // Makes `control` where the focus lands as `screen` arrives, in place of its first control, while it takes the
    // keyboard: a form's first field under the close button of a sheet.
    static void setLanding(QWidget *screen, QWidget *control);

    // Moves the focus into `screen` unless it is already there: to the control it last had, or one alike to it
    // where that was rebuilt, else to its first control, a field to type in too, else to the screen; into the panel
    // it shows, if any, else to the panel's first control.
    static void moveInto(QWidget *screen);
    // Tells that a reply `screen` asked for has come: after the first that follows its arrival, while the focus is
    // still where it landed then, it goes on to the screen's first control now; later replies move it no more, but
    // while the screen had no control at all.
    static void contentArrived(QWidget *screen);
    // Moves the focus to what is on top of `window`: its topmost panel's first control, else its screen on top.
    static void moveToTop(Window *window);
};
