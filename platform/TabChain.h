#pragma once

#include <QList>
#include <QRect>

class QWidget;
class Window;

// Decides where Tab goes: the controls on top of a window it reaches, in the order a person reads them, and the
// step from the focus to the next or the one before.
class TabChain {
public:
    // The controls Tab reaches in `window`, in reading order: line by line from the top, left to right in a line.
    static QList<QWidget *> of(const Window *window);
    // Whether Tab reaches `widget`: it takes the focus by Tab, is enabled, shows, hands the focus to no proxy, lies
    // uncovered and is not scrolled or paged away.
    static bool reaches(const QWidget *widget);
    // Where `widget` shows in its window, clipped by every container; empty when it is scrolled or paged away.
    static QRect shownRect(const QWidget *widget);
    // Moves the focus one step along the chain; false when the chain is empty.
    static bool step(Window *window, bool forward);
};
