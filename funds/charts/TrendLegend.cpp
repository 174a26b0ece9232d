/*
 * Lays out and draws the legend row above a trend chart as a chain of square, caption and value
 * for each entry. The row's total length and the drawing both step through the same offsets of a
 * style, so a caller can measure first and then place the row. The variant for chart lines builds
 * its entries from the lines, works out a centred start and hands over to the general drawing
 * method.
 */
#include "funds/charts/TrendLegend.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"
#include "platform/Fonts.h"

// The values fill Style in its field order: text size, text height, square size, the two heights
// above the plot, then the three horizontal distances. The 12.5 to the caption counts from the
// square's left edge, which leaves 2.5 after a 10-point square.
const TrendLegend::Style TrendLegend::Small{10, 14, 10, 30, 31, 12.5, 2.5, 14};

TrendLegend::Style TrendLegend::large(qreal gap) {
    return Style{11, 11, 11, 40, 41, 13.5, 2.5, gap};
}

qreal TrendLegend::width(const QList<Entry> &entries, const Style &style) {
    qreal total = 0;
    for (const Entry &entry : entries) {
        total += style.squareToCaption +
                 Utils::widthForText(entry.caption, style.textHeight, Fonts::system(style.pixelSize)) +
                 style.captionToValue +
                 Utils::widthForText(entry.value, style.textHeight, Fonts::system(style.pixelSize));
    }
    // The last value has no gap after it, so three entries add two gaps. The test also keeps an
    // empty list at 0, where size() - 1 would add a negative gap.
    if (entries.size() > 1)
        total += style.valueToSquare * (entries.size() - 1);
    return total;
}

void TrendLegend::add(ChartScene &scene, const QList<Entry> &entries, qreal x, qreal plotTop, const Style &style) {
    const QColor captionColor = Utils::getHexColor(QStringLiteral("333333"));
    const qreal textTop = plotTop - style.textAbove;
    for (const Entry &entry : entries) {
        // A transparent square is skipped, but x still moves on by squareToCaption, so captions
        // keep their distance.
        if (entry.square.alpha() > 0)
            scene.add(
                ChartRect{QRectF(x, plotTop - style.squareAbove, style.squareSize, style.squareSize), entry.square});
        const qreal captionX = x + style.squareToCaption;
        const qreal captionWidth = Utils::widthForText(entry.caption, style.textHeight, Fonts::system(style.pixelSize));
        if (!entry.caption.isEmpty())
            scene.add(ChartText{QRectF(captionX, textTop, captionWidth, style.textHeight), entry.caption, captionColor,
                                style.pixelSize});
        const qreal valueX = captionX + captionWidth + style.captionToValue;
        const qreal valueWidth = Utils::widthForText(entry.value, style.textHeight, Fonts::system(style.pixelSize));
        if (!entry.value.isEmpty())
            scene.add(ChartText{QRectF(valueX, textTop, valueWidth, style.textHeight), entry.value, entry.valueColor,
                                style.pixelSize});
        x = valueX + valueWidth + style.valueToSquare;
    }
}

void TrendLegend::addForLines(ChartScene &scene, const QList<TrendChartLine> &lines, bool signedValues, qreal plotTop,
                              qreal screenWidth) {
    // Each line adds its trailing 14, the last one too, so the row starts 7 points further left
    // than its measured texts alone would put it.
    qreal centring = 0;
    QList<Entry> entries;
    for (const TrendChartLine &line : lines) {
        const float value = ChartStyle::floatValue(line.titleValue);
        const QString unsignedText = QString::asprintf("%0.2f%%", value);
        centring += Utils::widthForText(line.title, 14, Fonts::system(10)) + 2.5 + 11 +
                    Utils::widthForText(unsignedText, 14, Fonts::system(10)) + 2.5 + 14;
        // Only values above zero take the plus form, such as +1.25%; zero stays 0.00% and a
        // negative value already has its minus.
        const QString text = signedValues && value > 0 ? QString::asprintf("%+0.2f%%", value) : unsignedText;
        entries.append({line.color, line.title, text, ChartStyle::signColor(value)});
    }
    add(scene, entries, screenWidth * 0.5 - centring * 0.5, plotTop, large(14));
}
