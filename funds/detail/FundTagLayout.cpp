/*
 * Places the tags with a running cursor that moves right by each tag's width plus a gap of 15.
 */
#include "funds/detail/FundTagLayout.h"

FundTagLayout::Result FundTagLayout::layout(const QStringList &tags, qreal screenWidth, const Measure &textWidth,
                                            bool moneyFund) {
    Result result;
    if (tags.isEmpty()) {
        result.height = moneyFund ? 35 : 0;
        return result;
    }
    qreal x = 15;
    qreal y = 10;
    for (const QString &tag : tags) {
        if (y > 173 || tag.isEmpty())
            break;
        const qreal width = textWidth(tag) + 10;
        if (x + width > screenWidth - 15) {
            x = 15;
            y += 25;
        }
        result.frames.append(QRectF(x, y, width, 15));
        x += width + 15;
    }
    // With one line y is still 10, which gives 35; each wrap adds 25, so two lines give 60.
    result.height = y + 25;
    return result;
}
