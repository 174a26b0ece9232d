/*
 * Builds coloured, sized and linked text for labels, and measures it. The label functions put
 * formats on ranges of an AttributedString and pass it to show, which sets it on the label as rich
 * text. The overload that takes HTML first reduces it to plain text and collects link addresses
 * with their positions, resolving them against the web base path kept for the run, so that path
 * has to be set before the text is built.
 */
#include "core/toolbox/Utils.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace {

QTextCharFormat colorFormat(const QColor &color) {
    QTextCharFormat format;
    format.setForeground(color);
    return format;
}

QTextCharFormat fontFormat(const QFont &font) {
    QTextCharFormat format;
    // Copies just the properties set explicitly on the font, so the others still come from the
    // surrounding text.
    format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
    return format;
}

// Replaces the label's contents and returns the same label, so callers can pass it straight on.
// The label must not be null.
QLabel *show(QLabel *label, const AttributedString &text) {
    label->setTextFormat(Qt::RichText);
    // Colours and fonts only, no links: a tap on the text belongs to the row or button beneath.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setText(text.toHtml());
    return label;
}

// The range counts characters in the plain text that plainText returns, not in the HTML.
struct Link {
    QString address;
    TextRange range;
};

// The plain text of HTML and its links, relative addresses resolved against the mobile site.
QString plainText(const QString &html, QList<Link> *links) {
    QTextDocument document;
    document.setHtml(html);
    // The closing slash makes the last path segment a directory: against "/m/" the link "a"
    // resolves to "/m/a", while against "/m" it would become "/a".
    const QUrl base(Utils::webBasePath() + u'/');
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A fragment is a run of characters with one format, so a link with a bold word inside
        // arrives in several pieces.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // Anchors without an address, such as named jump targets, are not links to open.
            if (!format.isAnchor() || format.anchorHref().isEmpty())
                continue;
            const QString address =
                base.isValid() ? base.resolved(QUrl(format.anchorHref())).toString() : format.anchorHref();
            // Positions count from the start of the document, and a block break takes one
            // character there as in the plain text, so the range fits the returned string. A piece
            // {3, 4} followed by one at 7 with the same address grows in place, while a gap starts
            // a new link.
            const TextRange range{fragment.fragment().position(), fragment.fragment().length()};
            // One link split over differently formatted pieces stays one link.
            if (!links->isEmpty() && links->last().address == address &&
                links->last().range.location + links->last().range.length == range.location)
                links->last().range.length += range.length;
            else
                links->append({address, range});
        }
    }
    return document.toPlainText();
}

} // namespace

// The label is created without a parent, so the caller must give it one or delete it.
QLabel *Utils::getWrapLabelWithFrame(const QRect &frame) {
    auto *label = new Label;
    label->setGeometry(frame);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setFont(Fonts::system(13));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

// The range counts characters of text, which is taken as plain text.
QLabel *Utils::getMulitColorLabel(const QString &text, QLabel *label, const QColor &color, TextRange range) {
    AttributedString attributed(text);
    attributed.addFormat(range, colorFormat(color));
    return show(label, attributed);
}

QLabel *Utils::getMulitFontLabel(const QString &text, QLabel *label, int fontSize, TextRange range) {
    AttributedString attributed(text);
    attributed.addFormat(range, fontFormat(Fonts::system(fontSize)));
    return show(label, attributed);
}

QLabel *Utils::getMulitColorWithStyleLabel(const QString &text, QLabel *label, const QColor &color, TextRange range,
                                           const ParagraphStyle &style, qsizetype strikeLocation,
                                           qsizetype strikeLength) {
    AttributedString attributed(text, style);
    attributed.addFormat(range, colorFormat(color));
    // A length of 0 or less means no strike-through. The struck range is independent of the
    // coloured one and may overlap it.
    if (strikeLength >= 1) {
        QTextCharFormat strike;
        strike.setFontStrikeOut(true);
        attributed.addFormat({strikeLocation, strikeLength}, strike);
    }
    return show(label, attributed);
}

// One format covers the whole text, from 0 to its size.
AttributedString Utils::attributedString(const QString &text, const QColor &color, const QFont &font) {
    AttributedString attributed(text, {Qt::AlignJustify, 0, QTextOption::WrapAtWordBoundaryOrAnywhere});
    QTextCharFormat format = fontFormat(font);
    format.setForeground(color);
    attributed.addFormat({0, text.size()}, format);
    return attributed;
}

AttributedString Utils::attributedString(QStringList *links, QList<TextRange> *ranges, const QString &html,
                                         const QColor &color, const QFont &font, qreal lineSpace) {
    // Both lists are emptied first, so they hold this text's links alone; neither pointer may be
    // null. Afterwards ranges[i] is the place of links[i].
    links->clear();
    ranges->clear();
    QString text = html;
    QList<Link> found;
    // Input that does not contain "href" is used exactly as given, without HTML parsing, and both
    // lists stay empty.
    if (html.contains(QStringLiteral("href")))
        text = plainText(html, &found);
    AttributedString attributed(text, {Qt::AlignLeft, lineSpace, QTextOption::WrapAtWordBoundaryOrAnywhere});
    QTextCharFormat format = fontFormat(font);
    format.setForeground(color);
    attributed.addFormat({0, text.size()}, format);
    QTextCharFormat linkFormat = colorFormat(getHexColor(QStringLiteral("4a91d3")));
    // Links stand out by colour alone.
    linkFormat.setFontUnderline(false);
    for (const Link &link : found) {
        attributed.addFormat(link.range, linkFormat);
        links->append(link.address);
        ranges->append(link.range);
    }
    return attributed;
}

QSizeF Utils::caleTextSize(const AttributedString &text, qreal width) {
    QTextDocument document;
    // A document has a margin of its own by default, which would be added to the measured size.
    document.setDocumentMargin(0);
    text.fill(&document);
    document.setTextWidth(width);
    // The width is what the laid-out lines really use, so a short text reports less than the width
    // offered; the height is that of the text wrapped at the given width.
    return {document.idealWidth(), document.size().height()};
}
