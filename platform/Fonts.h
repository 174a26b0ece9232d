#pragma once

#include <QFont>

// One family everywhere, sized in pixels, so "system font 15" is 15 px on every machine.
class Fonts {
public:
    static const QString Family;

    static QFont system(int pixelSize);
    static QFont boldSystem(int pixelSize);
    // Makes the family the application default (13 px).
    static void install();
};
