#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// Images by the names the screens use ("back_icon_1.png", "首页选中"). A name is looked up under ":/images/"
// as an SVG first, then as a PNG; an extension in the name is ignored.
class Image {
public:
    // The image at its natural size, or at `size` when given (SVGs render sharp at any size, by default for a
    // screen of twice the density).
    static QPixmap named(const QString &name, QSize size = {}, qreal devicePixelRatio = 2);
    static bool exists(const QString &name);

    // Names asked of named() that no resource answers, in the order first asked; checks of the screens read them.
    static QStringList unresolvedNames();
    static void clearUnresolvedNames();
};
