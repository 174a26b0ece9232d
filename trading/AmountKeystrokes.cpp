#include "trading/AmountKeystrokes.h"

#include "trading/TradeAmount.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

AmountKeystrokes::AmountKeystrokes(QLineEdit *field)
    : QObject(field)
    , m_field(field) {
    field->installEventFilter(this);
    // While refusing, no keystroke changes the text: any change is a deletion, a paste or the app's own.
    connect(field, &QLineEdit::textChanged, this, [this] { m_refusing = false; });
}

bool AmountKeystrokes::eventFilter(QObject *, QEvent *event) {
    if (event->type() == QEvent::InputMethod) {
        const auto *input = static_cast<QInputMethodEvent *>(event);
        return !input->commitString().isEmpty() && type(input->commitString());
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        m_refusing = false;
        return false;
    }
    const bool typing = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    return typing && type(key->text());
}

bool AmountKeystrokes::type(const QString &typed) {
    const QString keyed = TradeAmount::halfWidth(typed);
    QString text = m_field->text();
    const int start = m_field->hasSelectedText() ? m_field->selectionStart() : m_field->cursorPosition();
    text.replace(start, m_field->selectedText().size(), keyed);
    if (m_refusing || !TradeAmount::isValidText(text)) {
        m_refusing = true;
        return true;
    }
    if (keyed == typed)
        return false;
    m_field->insert(keyed);
    return true;
}
