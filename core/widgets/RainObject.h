#pragma once

#include <QRectF>

// One falling particle: where it is, where it started, its speeds and its transparency.
struct RainObject {
    QRectF frame;
    QRectF oriframe;
    qreal xspeed = 0;
    qreal yspeed = 0;
    qreal alpha = 0;
};
