/*
 * Trims blanks around pasted and input-method text before it reaches a money field, and passes on
 * the reason when the field's validator refuses an entry.
 */
#include "trading/AmountKeystrokes.h"

#include "trading/AmountValidator.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

// Parented to the field, so the filter goes when the field does; the validator is only borrowed
// and must last as long.
AmountKeystrokes::AmountKeystrokes(QLineEdit *field, const AmountValidator *validator,
                                   std::function<void(const QString &)> tell)
    : QObject(field)
    , m_field(field) {
    field->installEventFilter(this);
    // The field has put its text back as it was; the validator still holds why.
    connect(field, &QLineEdit::inputRejected, this, [validator, tell = std::move(tell)] {
        if (!validator->refusal().isEmpty())
            tell(validator->refusal());
    });
}

bool AmountKeystrokes::eventFilter(QObject *, QEvent *event) {
    if (event->type() == QEvent::InputMethod) {
        auto *input = static_cast<QInputMethodEvent *>(event);
        const QString commit = input->commitString().trimmed();
        if (commit.size() != input->commitString().size())
            input->setCommitString(commit, input->replacementStart(), input->replacementLength());
        return false;
    }
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste) ||
        m_field->isReadOnly())
        return false;
    // insert() replaces the selection and is validated as typing is; returning true keeps the
    // field from pasting again, untrimmed.
    m_field->insert(QGuiApplication::clipboard()->text().trimmed());
    return true;
}
