/*
 * Keeps a text and a list of formats laid over it, and renders both either as HTML or into a
 * QTextDocument. addFormat() only records ranges; overlaps are resolved when rendering, where
 * runs() cuts the text at each range's ends and formatAt() merges the formats over each piece.
 * Both outputs are built from these runs, so they agree on which format each character gets.
 */
#include "core/toolbox/AttributedString.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

// Writes only the properties the format has set, so the rest is inherited from the label. Opaque
// red alone gives "color:rgba(255,0,0,1)", and a format with nothing set gives an empty text.
QString css(const QTextCharFormat &format) {
    QStringList style;
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor color = format.foreground().color();
        style << QStringLiteral("color:rgba(%1,%2,%3,%4)")
                     .arg(color.red())
                     .arg(color.green())
                     .arg(color.blue())
                     .arg(color.alphaF());
    }
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = format.fontFamilies().toStringList();
        if (!families.isEmpty())
            style << QStringLiteral("font-family:'%1'").arg(families.first());
    }
    // Only a pixel size is carried over; a size set in points adds nothing to the style.
    if (format.hasProperty(QTextFormat::FontPixelSize))
        style << QStringLiteral("font-size:%1px").arg(format.intProperty(QTextFormat::FontPixelSize));
    if (format.hasProperty(QTextFormat::FontWeight))
        style << QStringLiteral("font-weight:%1").arg(format.fontWeight());
    // A strike-through explicitly set to false is written as "none", unlike one that was never
    // set.
    if (format.hasProperty(QTextFormat::FontStrikeOut))
        style << (format.fontStrikeOut() ? QStringLiteral("text-decoration:line-through")
                                         : QStringLiteral("text-decoration:none"));
    return style.join(u';');
}

// Tests single flags, so vertical ones are ignored: Qt::AlignCenter gives "center". Without a
// horizontal flag the result is "left".
QString alignment(Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight)
        return QStringLiteral("right");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

} // namespace

AttributedString::AttributedString(const QString &text, const ParagraphStyle &style)
    : m_text(text)
    , m_style(style) {}

void AttributedString::addFormat(TextRange range, const QTextCharFormat &format) {
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, m_text.size());
    // The end is taken from the uncut location, so a range loses the part outside the text: on
    // five characters, {3, 10} covers 3 to 5 and {-2, 4} covers 0 to 2. A negative length counts
    // as 0, and an empty range is dropped.
    const qsizetype end =
        std::clamp<qsizetype>(range.location + std::max<qsizetype>(range.length, 0), start, m_text.size());
    if (end > start)
        m_formats.append({int(start), int(end - start), format});
}

QTextCharFormat AttributedString::formatAt(qsizetype position) const {
    QTextCharFormat merged;
    for (const QTextLayout::FormatRange &range : m_formats) {
        // merge() replaces only the properties the later format sets, so a colour and a later font
        // over the same character both apply. The list has to stay in the order of the addFormat()
        // calls.
        if (position >= range.start && position < range.start + range.length)
            merged.merge(range.format);
    }
    return merged;
}

QList<QTextLayout::FormatRange> AttributedString::runs() const {
    // With ten characters and the ranges {2, 3} and {4, 4}, the cuts are 0, 2, 4, 5, 8 and 10, and
    // the piece from 4 to 5 gets both formats. No range starts or ends inside a piece, so its
    // first character's format holds for all of it. An empty text leaves the single cut 0 and so
    // no runs.
    QList<int> cuts{0, int(m_text.size())};
    for (const QTextLayout::FormatRange &range : m_formats)
        cuts << range.start << range.start + range.length;
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    QList<QTextLayout::FormatRange> runs;
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i)
        runs.append({cuts.at(i), cuts.at(i + 1) - cuts.at(i), formatAt(cuts.at(i))});
    return runs;
}

QString AttributedString::toHtml() const {
    // pre-wrap keeps repeated spaces and line ends, which HTML would otherwise collapse. The
    // line-distance type makes the height extra space between lines, as fill() does.
    QString html = QStringLiteral("<p style=\"margin:0;white-space:pre-wrap;text-align:%1;"
                                  "-qt-line-height-type:line-distance;line-height:%2px\">")
                       .arg(alignment(m_style.alignment))
                       .arg(m_style.lineSpacing);
    for (const QTextLayout::FormatRange &run : runs()) {
        const QString text = m_text.mid(run.start, run.length).toHtmlEscaped();
        const QString style = css(run.format);
        // Both values go into a single arg() call, so a "%1" inside the text is not taken for a
        // placeholder.
        html +=
            style.isEmpty() ? text : QStringLiteral("<span style=\"%1\">%2</span>").arg(style.toHtmlEscaped(), text);
    }
    return html + QStringLiteral("</p>");
}

void AttributedString::fill(QTextDocument *document) const {
    document->clear();
    QTextOption option = document->defaultTextOption();
    // The wrap mode belongs to the document's text option; toHtml() does not carry it.
    option.setWrapMode(m_style.wrapMode);
    document->setDefaultTextOption(option);
    QTextCursor cursor(document);
    for (const QTextLayout::FormatRange &run : runs())
        cursor.insertText(m_text.mid(run.start, run.length), run.format);
    QTextBlockFormat block;
    block.setAlignment(m_style.alignment);
    block.setLineHeight(m_style.lineSpacing, QTextBlockFormat::LineDistanceHeight);
    // Done after the text is in, because insertText() starts a new block at each line end and the
    // paragraph style has to reach them all.
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(block);
}
