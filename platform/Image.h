#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// Images by the names the screens use ("back_icon_1.png", "首页选中"). A name is looked up under ":/images/"
// as an SVG first, then as a PNG; an extension in the name is ignored.
class Image {
public:
    // The image at its natural size, or at `size` when given (SVGs render sharp at any size, by default at the
    // screens' density).
    static QPixmap named(const QString &name, QSize size = {}, qreal devicePixelRatio = density());
    static bool exists(const QString &name);

    // The density pictures are drawn at: that of the densest screen, and at least 2, the density the first
    // screen's pictures are drawn for at build time (a screen of 1 shows them halved).
    static qreal density();

    // Names asked of named() that no resource answers, in the order first asked; checks of the screens read them.
    static QStringList unresolvedNames();
    static void clearUnresolvedNames();
};
