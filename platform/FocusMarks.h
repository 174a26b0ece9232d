#pragma once

#include <QString>

class QWidget;
struct QMetaObject;

// Decides which control stands for the one the focus was last on in a screen, once that one is rebuilt, as a list's
// rows are when it loads again: a control is told from its alikes by its kind and the words a screen reader names it
// by.
class FocusMarks {
public:
    // What tells a control from its alikes, as a screen reader names it: its name, else a button's text or a linked
    // text's words.
    static QString wordsOf(const QWidget *widget);
    // The widget shown in `area` of class `kind` with `words`, as a control rebuilt in the place of one is.
    static QWidget *alikeIn(const QWidget *area, const QMetaObject *kind, const QString &words);

    // Marks `focus` as what the focus is on in its screen.
    static void mark(QWidget *focus);
    // The button of the navigation bar the focus was last on in `screen`, if it still shows for it.
    static QWidget *markedBarButton(QWidget *screen);
    // The control of `screen` alike to the one the focus was last on there, if it was rebuilt.
    static QWidget *markedControl(QWidget *screen);
};
