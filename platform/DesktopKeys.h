#pragma once

#include <functional>

class QAbstractButton;
class QWidget;
class Window;

// The keys of a desktop program over the phone's screens: Esc, Alt+Left, the Back key and the mouse's back button
// do the back of what is on top, one level; Return in a form's field does what a tap on the form's submit control
// does; text boxes pass Tab on; F5 and Ctrl+R refresh as a pull does, PageUp, PageDown, Home and End scroll.
class DesktopKeys {
public:
    // Watches the application's input; done once.
    static void install();

    // What going back does while `panel`, a panel over the window, is on top: its cancel. A panel with none stays.
    static void setBackHandler(QWidget *panel, std::function<void()> back);
    // Return in a single-line field inside `form` clicks `submit`, as a tap would: a disabled button does nothing.
    static void setSubmitButton(QWidget *form, QAbstractButton *submit);
    static QAbstractButton *submitButton(const QWidget *field);
    // Clicks the submit control of the form that holds `field`, as Return in it does; false when it has none.
    static bool submit(const QWidget *field);

    // Goes back one level in `window`: closes the top panel of the window, or of the screen on top, with its
    // cancel, or does the back of the screen on top (its bar's back, or the end of its presentation). Nothing on a
    // root screen. False when nothing went back.
    static bool goBack(Window *window);
    // Refreshes what shows on top, as a pull on its list does; false where nothing refreshes by a pull.
    static bool refresh(Window *window);
    // Scrolls what shows on top, or the list the focus is in, by a page or to its top or end for `key`, one of
    // PageUp, PageDown, Home and End; false where nothing scrolls.
    static bool scroll(Window *window, int key);
    // Ctrl+PageDown and Ctrl+PageUp select the next and the previous tab of the window's tabs, round, and Ctrl+1 to
    // Ctrl+9 the tab of that place, as a desktop's tabbed windows do, while nothing is presented over the tabs; the
    // focus goes into the tab selected. False for any other key.
    static bool switchTab(Window *window, int key);
};
