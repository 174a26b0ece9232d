/*
 * Computes the chip frames from measured text widths alone, without touching a widget. Frame i
 * belongs to label i, and there may be fewer frames than labels.
 */
#include "home/search/SearchLabelChips.h"

namespace {
constexpr qreal Margin = 15;
constexpr qreal LineStep = 25;
constexpr qreal ChipHeight = 15;
constexpr qreal Padding = 10;
constexpr qreal Limit = 173;
} // namespace

QList<QRectF> SearchLabelChips::layout(const QStringList &labels, qreal top, qreal screenWidth,
                                       const Measure &textWidth) {
    QList<QRectF> frames;
    qreal y = top;
    if (y > Limit)
        return frames;
    qreal x = Margin;
    for (const QString &label : labels) {
        const qreal w = textWidth(label) + Padding;
        // On a screen 375 wide the edge is 360: chips 70 wide start at 15, 100, 185 and 270, and a
        // fifth at 355 would not fit, so it wraps.
        if (x + w > screenWidth - Margin) {
            y += LineStep;
            x = Margin;
        }
        frames << QRectF(x, y, w, ChipHeight);
        if (y > Limit)
            break;
        x += w + Margin;
    }
    return frames;
}
