#pragma once

class QColor;
class QWidget;

// The opaque ground of a widget in one colour, as a band, a rule or a backdrop: the widget fills its own background
// from its palette, which its children read without the cost of a style sheet, and its other colours stay as they
// were.
class FilledSurface {
public:
    static void apply(QWidget *widget, const QColor &colour);
};
