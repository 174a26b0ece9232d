#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

// Text as a reader sees it: outside text joined with the app's own is wrapped in direction isolates, which show
// nothing.
inline QString seenText(QString text) {
    text.remove(QChar(0x2068));
    text.remove(QChar(0x2069));
    return text;
}

// Whether the characters from `from` to `to` of `text`, laid out on one left-to-right line, are drawn from left to
// right in their own order, as the app's own text must be whatever outside text stands before it.
inline bool readsInOrder(const QString &text, qsizetype from, qsizetype to, const QFont &font = QFont()) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(100000);
    layout.endLayout();
    // Controls take no room: each shown character must start right of the one before it.
    qreal last = -1;
    for (qsizetype i = from; i < to; ++i) {
        if (text.at(i).category() == QChar::Other_Format)
            continue;
        const qreal x = line.cursorToX(int(i));
        if (x <= last)
            return false;
        last = x;
    }
    return true;
}
