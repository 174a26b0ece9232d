#pragma once

class Label;
class QRect;
class QString;
class QWidget;

// The grey words under the picture of an empty list or thread, which a screen reader reads there. A view makes
// them as it first shows: every screen keeps such a view, and most never show it.
class EmptyWords {
public:
    static Label *make(QWidget *view, const QString &text, int fontSize, const QRect &where);
};
