#pragma once

class QWidget;

// The opaque white ground of a screen, a cell, a bar or a card: the widget fills its own background in white, so
// nothing beneath it shows through, and its other colours stay as they were.
class WhiteSurface {
public:
    static void apply(QWidget *widget);
};
