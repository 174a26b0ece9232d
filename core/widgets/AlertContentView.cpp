/*
 * Lays out title and content pairs in two columns, top to bottom, and then sets its own height to
 * fit them. The content goes through filterLinkWithContent(), which turns plain text into rich
 * text with one coloured part.
 */
#include "core/widgets/AlertContentView.h"

#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/WhiteSurface.h"

AlertContentView::AlertContentView(const QRect &frame, const QVariantList &messageArray, QWidget *parent)
    : QWidget(parent)
    , m_messageArray(messageArray) {
    setGeometry(frame);
    WhiteSurface::apply(this);
    // A frame 300 wide gives columns of 140: titles from 5 to 145, contents from 155 to 295.
    const int column = frame.width() / 2 - 10;
    int y = 0;
    for (const QVariant &entry : messageArray) {
        const QVariantMap row = entry.toMap();
        auto *title = new Label(row.value(QStringLiteral("title")).toString(), this);
        title->setFont(Fonts::system(FontSize));
        title->setStyleSheet(QStringLiteral("color: #aaaaaa;"));
        title->setAlignment(Qt::AlignRight | Qt::AlignTop);
        title->setWordWrap(true);
        title->setFixedWidth(column);
        const QVariant colour = row.value(QStringLiteral("heighLightTexColort"));
        auto *content = new Label(filterLinkWithContent(row.value(QStringLiteral("content")).toString(),
                                                        row.value(QStringLiteral("heighLightText")).toString(),
                                                        colour.isValid() ? colour.value<QColor>() : QColor(Qt::black)),
                                  this);
        content->setFont(Fonts::system(FontSize));
        content->setTextFormat(Qt::RichText);
        content->setWordWrap(true);
        content->setFixedWidth(column);
        // Measured only after font, wrapping and text are set, as they decide the height; the
        // taller label sets the row.
        const int height = qMax(title->heightForWidth(column), content->heightForWidth(column));
        title->setGeometry(5, y, column, height);
        content->setGeometry(frame.width() / 2 + 5, y, column, height);
        y += height + RowGap;
    }
    // Drops the gap after the last row. Without rows y - RowGap is -5, so the height is held at 0.
    resize(frame.width(), qMax(0, y - RowGap));
}

QString AlertContentView::filterLinkWithContent(const QString &content, const QString &highLightText,
                                                const QColor &highLightColor) {
    // The search runs on the raw text and the pieces are escaped afterwards, so escaping cannot
    // shift the position or break the match. An empty or absent highlight leaves the content
    // uncoloured.
    const qsizetype at = highLightText.isEmpty() ? -1 : content.indexOf(highLightText);
    if (at < 0)
        return content.toHtmlEscaped();
    return content.left(at).toHtmlEscaped() + QStringLiteral("<span style=\"color:%1\">").arg(highLightColor.name()) +
           highLightText.toHtmlEscaped() + QStringLiteral("</span>") +
           content.mid(at + highLightText.size()).toHtmlEscaped();
}
