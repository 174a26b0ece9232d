/*
 * Serves a text with links so that strings, lengths and ranges are all measured on the spoken form
 * of linkedText(), not on the text as drawn.
 */
#include "platform/AccessibleLinkedText.h"

#include "platform/Accessibility.h"
#include "platform/LinkedText.h"

AccessibleLinkedText::AccessibleLinkedText(QWidget *widget, LinkedText *text)
    : AccessibleItems(widget, text)
    , m_text(text) {}

QString AccessibleLinkedText::text(QAccessible::Text t) const {
    QString text = AccessibleItems::text(t);
    if (text.isEmpty() && (t == QAccessible::Name || t == QAccessible::Value))
        text = Accessibility::spoken(m_text->linkedText());
    return text;
}

void *AccessibleLinkedText::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return AccessibleItems::interface_cast(type);
}

void AccessibleLinkedText::selection(int, int *startOffset, int *endOffset) const {
    *startOffset = 0;
    *endOffset = 0;
}

QString AccessibleLinkedText::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: 3 and 7 give the four characters from 3 to 6.
    return Accessibility::spoken(m_text->linkedText()).mid(startOffset, endOffset - startOffset);
}

int AccessibleLinkedText::characterCount() const {
    return int(Accessibility::spoken(m_text->linkedText()).size());
}

// The whole text is reported as one run without attributes, whatever offset is asked about.
QString AccessibleLinkedText::attributes(int, int *startOffset, int *endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// Measures the spoken form of everything before the offset: if speaking drops two characters from
// the first ten, offset 10 becomes 8.
int AccessibleLinkedText::spokenOffset(const QString &text, int offset) {
    return int(Accessibility::spoken(text.left(offset)).size());
}
