#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>

class Button;

// The app's few button looks, applied in one call once the button has its final size (the solid backgrounds
// are images of that size).
class Brassel {
public:
    Brassel() = delete;

    static void brasselStyle(Button *button);
    static void defaultStyle(Button *button);
    static void grayClickStyle(Button *button);
    static void blueClickStyle(Button *button);
    static void blueCenterStyle(Button *button);
    static void blueWhiteStyle(Button *button);
    static void setLabelFont(Button *button, const QFont &font);
    // An image of the button's current size filled with `color`; empty for a button without size.
    static QPixmap buttonImageFromColor(Button *button, const QColor &color);
};
