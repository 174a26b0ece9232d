/*
 * Bold and default fonts are both built on system(), so they share its family and pixel sizing.
 */
#include "platform/Fonts.h"

#include <QApplication>

const QString Fonts::Family = QStringLiteral("Noto Sans CJK SC");

QFont Fonts::system(int pixelSize) {
    QFont font(Family);
    // Qt ignores a size of zero or less.
    font.setPixelSize(pixelSize);
    return font;
}

QFont Fonts::boldSystem(int pixelSize) {
    QFont font = system(pixelSize);
    font.setBold(true);
    return font;
}

void Fonts::install() {
    QApplication::setFont(system(13));
}
