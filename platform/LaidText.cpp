/*
 * Keeps a shaped QTextLayout between paints. draw() calls lay() first, which returns at once when
 * size, flags, text and font equal those of the last layout, and otherwise rebuilds the lines
 * along with m_width and m_height. draw() uses those two totals for the vertical place and the
 * clip test. Lines are laid from x 0, so right and centre alignment are applied only while
 * drawing.
 */
#include "platform/LaidText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace {
// drawText's line width for text it does not wrap.
constexpr qreal Unbounded = 0x01000000;
} // namespace

bool LaidText::canLay(const QString &text, Qt::LayoutDirection direction) {
    return direction == Qt::LeftToRight && !text.isRightToLeft() && !text.contains(QChar(0x9c));
}

void LaidText::lay(const QSize &size, int flags, const QString &text, const QFont &font, const QPaintDevice *device) {
    if (m_layout && size == m_size && flags == m_flags && text == m_text && font == m_font)
        return;
    // The text is kept as given, not with its characters replaced, since the next call compares it
    // with what the caller passes.
    m_text = text;
    m_font = font;
    m_flags = flags;
    m_size = size;
    m_width = 0;
    m_height = 0;
    // As drawText has it: a carriage return is a space, and a line break separates lines.
    QString shown = text;
    for (QChar &c : shown) {
        if (c == u'\r' || (c == u'\n' && (flags & Qt::TextSingleLine)))
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
    }
    m_layout = std::make_unique<QTextLayout>(shown, font, const_cast<QPaintDevice *>(device));
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(flags & Qt::AlignJustify ? Qt::AlignJustify : Qt::AlignLeft);
    if (flags & Qt::TextWrapAnywhere)
        option.setWrapMode(QTextOption::WrapAnywhere);
    // A tab stops every eight widths of an "x".
    if (text.contains(u'\t'))
        option.setTabStopDistance(qRound(QFontMetricsF(font, device).horizontalAdvance(u'x') * 8));
    m_layout->setTextOption(option);
    m_layout->setCacheEnabled(true);
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const qreal lineWidth = wraps ? qMax<qreal>(0, size.width()) : Unbounded;
    const qreal leading = QFontMetricsF(font, device).leading();
    // Starts one leading above zero, so the first line, which adds it back, sits at 0. With ascent
    // 11.2, descent 3.1 and leading 0.5 the first line ends at 14.3 and the second starts at
    // ceil(14.8) = 15.
    m_height = -leading;
    m_layout->beginLayout();
    for (QTextLine line = m_layout->createLine(); line.isValid(); line = m_layout->createLine()) {
        line.setLineWidth(lineWidth);
        m_height += leading;
        m_height = qCeil(m_height);
        line.setPosition(QPointF(0, m_height));
        // The line's own height, not rounded up as QTextLine::height() rounds it.
        m_height += line.ascent() + line.descent();
        m_width = qMax(m_width, line.naturalTextWidth());
        // Lines below the rectangle are never drawn.
        if (!(flags & Qt::TextDontClip) && m_height >= size.height())
            break;
    }
    m_layout->endLayout();
}

void LaidText::draw(QPainter *painter, const QRect &rect, int flags, const QString &text, const QFont &font,
                    const QPaintDevice *device) {
    if (text.isEmpty())
        return;
    lay(rect.size(), flags, text, font, device);
    const QRectF box(rect);
    // Turns negative for text taller than the box: 30 high in a box of 20 starts at -5 when
    // centred, and at -10 at the bottom.
    qreal top = 0;
    if (flags & Qt::AlignBottom)
        top = box.height() - m_height;
    else if (flags & Qt::AlignVCenter)
        top = (box.height() - m_height) / 2;
    qreal left = 0;
    if (flags & Qt::AlignRight)
        left = box.width() - m_width;
    else if (flags & Qt::AlignHCenter)
        left = (box.width() - m_width) / 2;
    const bool clipped =
        !(flags & Qt::TextDontClip) && !box.contains(QRectF(box.x() + left, box.y() + top, m_width, m_height));
    if (clipped) {
        painter->save();
        painter->setClipRect(box, Qt::IntersectClip);
    }
    for (int i = 0; i < m_layout->lineCount(); ++i) {
        const QTextLine line = m_layout->lineAt(i);
        const qreal advance = line.horizontalAdvance();
        // Each line is aligned by its own advance, not by m_width: centred in a box 100 wide, a
        // line of 60 starts at 20 and one of 40 at 30.
        qreal x = 0;
        if (flags & Qt::AlignRight)
            x = box.width() - advance;
        else if (flags & Qt::AlignHCenter)
            x = (box.width() - advance) / 2;
        line.draw(painter, QPointF(box.x() + x, box.y() + top));
    }
    if (clipped)
        painter->restore();
}
