/*
 * Creates captions and one-point separator lines with the caller's widget as parent and returns
 * them already placed.
 */
#include "core/widgets/CellKit.h"

#include "core/widgets/SepratorLines.h"

namespace CellKit {

QLabel *caption(QWidget *parent, const QString &text, const QRect &frame, int pixelSize, const char *color,
                Qt::Alignment alignment) {
    Label *caption = label(parent, frame, pixelSize, alignment);
    caption->setText(text);
    // The colour is passed without its sign: "999999" becomes "#999999" here.
    caption->setTextColor(QColor(QLatin1Char('#') + QLatin1String(color)));
    return caption;
}

SepratorLineHorizontal *hline(QWidget *parent, qreal y, qreal x, qreal width) {
    auto *line = new SepratorLineHorizontal(parent);
    // int() cuts the fraction off, so a y of 43.5 puts the line at 43.
    line->setGeometry(int(x), int(y), int(width), 1);
    return line;
}

SepratorLineVertical *vline(QWidget *parent, qreal x, qreal y, qreal height) {
    auto *line = new SepratorLineVertical(parent);
    line->setGeometry(int(x), int(y), 1, int(height));
    return line;
}

} // namespace CellKit
