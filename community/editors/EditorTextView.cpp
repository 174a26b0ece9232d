/*
 * Puts edits to a callback before QTextEdit carries them out. Key presses, input method commits
 * and pastes each work out the range they would replace and ask through allows, so the callback
 * sees the document as it was before the change. A refused key or paste is dropped, while a
 * refused commit goes on with its text emptied. Focus changes are passed on as signals.
 */
#include "community/editors/EditorTextView.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

EditorTextView::EditorTextView(QWidget *parent)
    : QTextEdit(parent) {
    setAcceptRichText(false);
    setFrameStyle(QFrame::NoFrame);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A phone's text view shows no scroll bars.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QString EditorTextView::plainText() const {
    QString text = document()->toRawText();
    // The raw text ends blocks with U+2029; positions stay those of the document.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

int EditorTextView::selectionStart() const {
    return textCursor().selectionStart();
}

// With no callback set, the change goes ahead.
bool EditorTextView::allows(int position, int length, const QString &replacement) const {
    return !m_shouldChange || m_shouldChange(position, length, replacement);
}

bool EditorTextView::allowsReplacingSelection(const QString &replacement) const {
    const QTextCursor cursor = textCursor();
    // A selection from 3 to 7 is put as position 3, length 4; with no selection the length is 0, a
    // plain insertion at the caret.
    return allows(cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart(), replacement);
}

void EditorTextView::keyPressEvent(QKeyEvent *event) {
    const QTextCursor cursor = textCursor();
    const int length = int(plainText().size());
    // Not asked here: the base class's paste ends in insertFromMimeData, which asks with the real
    // text.
    if (event->matches(QKeySequence::Paste)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Backspace && !event->modifiers()) {
        // With the caret at 5 and nothing selected, the range asked about is position 4, length 1.
        // At position 0 there is nothing to delete, so no question is put.
        if (cursor.hasSelection() ? !allowsReplacingSelection(QString())
                                  : cursor.position() > 0 && !allows(cursor.position() - 1, 1, QString()))
            return;
    } else if (event->key() == Qt::Key_Delete && !event->modifiers()) {
        if (cursor.hasSelection() ? !allowsReplacingSelection(QString())
                                  : cursor.position() < length && !allows(cursor.position(), 1, QString()))
            return;
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!allowsReplacingSelection(QStringLiteral("\n")))
            return;
    } else if (!event->text().isEmpty() && event->text().at(0).unicode() >= 0x20 &&
               event->text().at(0).unicode() != 0x7f) {
        // Keys without text, such as the arrows, and control codes don't come here and go on
        // unasked.
        if (!allowsReplacingSelection(event->text()))
            return;
    }
    QTextEdit::keyPressEvent(event);
}

void EditorTextView::inputMethodEvent(QInputMethodEvent *event) {
    if (!event->commitString().isEmpty() && !allowsReplacingSelection(event->commitString())) {
        // The event still goes to the base class, which has to end the composition; it just has no
        // text left to commit.
        event->setCommitString(QString());
    }
    QTextEdit::inputMethodEvent(event);
}

bool EditorTextView::canInsertFromMimeData(const QMimeData *source) const {
    return source->hasText();
}

void EditorTextView::insertFromMimeData(const QMimeData *source) {
    const QString text = source->text();
    if (text.isEmpty() || !allowsReplacingSelection(text))
        return;
    // insertText replaces the selection, the same range the callback has just agreed to.
    textCursor().insertText(text);
    ensureCursorVisible();
}

void EditorTextView::focusInEvent(QFocusEvent *event) {
    QTextEdit::focusInEvent(event);
    Q_EMIT didBeginEditing();
}

void EditorTextView::focusOutEvent(QFocusEvent *event) {
    QTextEdit::focusOutEvent(event);
    Q_EMIT didEndEditing();
}
