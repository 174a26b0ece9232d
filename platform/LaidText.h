#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;
class QPaintDevice;

// A text laid out once the way QPainter::drawText(rect, flags, text) lays it out, then drawn at every paint the way
// it draws it, without being measured and shaped again: left to right, lines broken at the text's line breaks (and
// at the rectangle's width for Qt::TextWordWrap), each on whole pixels below the one above, placed and clipped by
// the flags' alignment. It is laid out again only when the text, the font, the flags or the rectangle's size
// change.
class LaidText {
public:
    // False for what only drawText itself draws as it should: text that runs right to left, or holds length
    // variants.
    static bool canLay(const QString &text, Qt::LayoutDirection direction);

    // Lays the text out for a rectangle of `size`, unless it is laid out so already.
    void lay(const QSize &size, int flags, const QString &text, const QFont &font, const QPaintDevice *device);
    // The widest line's width, without its trailing spaces.
    qreal width() const { return m_width; }
    void draw(QPainter *painter, const QRect &rect, int flags, const QString &text, const QFont &font,
              const QPaintDevice *device);

private:
    QString m_text;
    QFont m_font;
    int m_flags = 0;
    QSize m_size;
    std::unique_ptr<QTextLayout> m_layout;
    qreal m_width = 0;
    qreal m_height = 0;
};
