#pragma once

#include <QWidget>

// A table header or footer kept by its screen: owned by the screen and hidden until the table shows it, so one the
// table never shows still goes with the screen.
template <class View> View *makeSectionView(QWidget *screen) {
    auto *view = new View(screen);
    view->hide();
    return view;
}
