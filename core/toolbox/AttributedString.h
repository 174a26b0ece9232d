#pragma once

#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QTextOption>

class QTextDocument;

// A character range in a text, counted in UTF-16 units.
struct TextRange {
    qsizetype location = 0;
    qsizetype length = 0;
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

// How the lines of a rich text are set; line spacing is the extra space between lines, in pixels.
struct ParagraphStyle {
    Qt::Alignment alignment = Qt::AlignLeft;
    qreal lineSpacing = 0;
    QTextOption::WrapMode wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
};

// Text whose ranges carry colours, fonts and strike-through, set in one paragraph style: what the labels with
// several colours show and what the feeds' rich text is made of.
class AttributedString {
public:
    AttributedString() = default;
    explicit AttributedString(const QString &text, const ParagraphStyle &style = {});

    const QString &text() const { return m_text; }
    const ParagraphStyle &paragraphStyle() const { return m_style; }

    // Lays the format over the range (cut to the text); later formats win where they overlap earlier ones.
    void addFormat(TextRange range, const QTextCharFormat &format);
    // The format of one character, every range over it merged.
    QTextCharFormat formatAt(qsizetype position) const;

    // Qt rich text for a QLabel, text escaped; parts without a colour or font keep the label's own.
    QString toHtml() const;
    // Replaces the document's content with the text, its formats and the paragraph style.
    void fill(QTextDocument *document) const;

private:
    // Runs of characters that share one format, in text order.
    QList<QTextLayout::FormatRange> runs() const;

    QString m_text;
    ParagraphStyle m_style;
    QList<QTextLayout::FormatRange> m_formats;
};
