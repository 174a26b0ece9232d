#pragma once

#include <QList>

class QWidget;
class Window;

// Keeps the keyboard in what is on top of a window: a screen covered by a push or a presentation, or anything under
// an alert, takes no focus; the focus moves into a screen as it shows and into an alert as it opens, and comes back
// when the alert closes; Tab walks the controls on top in the order a person reads them.
class KeyFocus {
public:
    // Watches the application's focus; done once.
    static void install();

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
    // Makes `control` where the focus lands as `screen` arrives, in place of its first control, while it takes the
    // keyboard: a form's first field under the close button of a sheet.
    static void setLanding(QWidget *screen, QWidget *control);
    // The panel on show in `screen` that nothing covers, or null.
    static QWidget *topPanel(const QWidget *screen);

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

    // `widgets` in reading order: line by line from the top, left to right in a line; a widget whose middle lies
    // within the height of a line's first widget joins that line.
    static QList<QWidget *> inReadingOrder(QList<QWidget *> widgets, const QWidget *origin);
    // The same, line by line.
    static QList<QList<QWidget *>> inLines(QList<QWidget *> widgets, const QWidget *origin);

    // The controls Tab reaches in `window`, in reading order: line by line from the top, left to right in a line.
    static QList<QWidget *> tabChain(const Window *window);
    // What tells a control from its alikes, as a screen reader names it: its name, else a button's text.
    static QString wordsOf(const QWidget *widget);
    // The widget shown in `area` of class `kind` with `words`, as a control rebuilt in the place of one is.
    static QWidget *alikeIn(const QWidget *area, const QMetaObject *kind, const QString &words);
    // Moves the focus one step along the chain; false when the chain is empty.
    static bool step(Window *window, bool forward);
};
