/*
 * Derives a QLabel's role and name from its current content: a pixmap without text makes a
 * graphic, anything else static text. A name Qt finds comes first, and only without one is the
 * label's own text flattened and read with its partner.
 */
#include "platform/AccessibleLabel.h"

#include "platform/Accessibility.h"
#include "platform/CaptionReading.h"
#include "platform/NameChanges.h"

#include <QLabel>
#include <QTextDocumentFragment>

AccessibleLabel::AccessibleLabel(QLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel *AccessibleLabel::label() const {
    return static_cast<QLabel *>(widget());
}

QAccessible::Role AccessibleLabel::role() const {
    return label()->text().isEmpty() && !label()->pixmap().isNull() ? QAccessible::Graphic : QAccessible::StaticText;
}

QString AccessibleLabel::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) {
        text = label()->text();
        // Auto format is decided by Qt's own guess, so "<b>Total</b>" reads as "Total", while a
        // label set to plain text keeps the tags.
        if (label()->textFormat() == Qt::RichText ||
            (label()->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        // A caption stacked with its value is read with it.
        text = CaptionReading::withPartner(label(), Accessibility::spoken(text).simplified());
    }
    // A name that came from Qt skipped the branch above and gets its spoken form here.
    text = Accessibility::spoken(text);
    if (t == QAccessible::Name)
        NameChanges::told(widget(), text);
    return text;
}

QAccessible::State AccessibleLabel::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::Graphic && text(QAccessible::Name).trimmed().isEmpty())
        state.invisible = true;
    return state;
}
