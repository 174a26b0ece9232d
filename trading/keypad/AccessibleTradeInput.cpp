/*
 * Presents the trade password box to a screen reader as an editable password field filled with
 * dots. Qt asks the installed factory for an interface, and the factory makes one for this box
 * class alone. Length, text and character positions are worked out from the box's digit list on
 * each call, so there is no cached state to keep in step.
 */
#include "trading/keypad/AccessibleTradeInput.h"

#include "trading/keypad/ZCTradeInputView.h"

namespace {

QAccessibleInterface *tradeInputInterface(const QString &className, QObject *object) {
    if (className == QLatin1String("ZCTradeInputView"))
        return new AccessibleTradeInput(static_cast<ZCTradeInputView *>(object));
    // Null lets Qt go on to its other factories.
    return nullptr;
}

} // namespace

AccessibleTradeInput::AccessibleTradeInput(ZCTradeInputView *box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

void AccessibleTradeInput::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(tradeInputInterface);
}

QString AccessibleTradeInput::dots(int count) {
    return QString(count, QChar(0x25cf));
}

ZCTradeInputView *AccessibleTradeInput::box() const {
    return static_cast<ZCTradeInputView *>(widget());
}

void *AccessibleTradeInput::interface_cast(QAccessible::InterfaceType type) {
    // Without this answer Qt would find the widget but not its text methods.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTradeInput::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.passwordEdit = true;
    return state;
}

QString AccessibleTradeInput::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return dots(characterCount());
    return QAccessibleWidget::text(t);
}

void AccessibleTradeInput::selection(int, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = 0;
}

QString AccessibleTradeInput::text(int startOffset, int endOffset) const {
    // With four digits, (1, 3) gives two dots. The qMax matters for a reversed range such as (3,
    // 2): a length of -1 would make mid() run to the end.
    return dots(characterCount()).mid(startOffset, qMax(0, endOffset - startOffset));
}

int AccessibleTradeInput::characterCount() const {
    return int(box()->nums().size());
}

QRect AccessibleTradeInput::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount())
        return {};
    const int cell = box()->width() / ZCTradeInputView::MaxDigits;
    return QRect(box()->mapToGlobal(QPoint(offset * cell, 0)), QSize(cell, box()->height()));
}

int AccessibleTradeInput::offsetAtPoint(const QPoint &point) const {
    const QPoint local = box()->mapFromGlobal(point);
    if (!box()->rect().contains(local))
        return -1;
    // The reverse of characterRect: in a box 300 wide, x = 120 gives 120 * 6 / 300 = 2. A cell
    // with no digit yet counts as no character.
    const int offset = local.x() * ZCTradeInputView::MaxDigits / qMax(1, box()->width());
    return offset < characterCount() ? offset : -1;
}

QString AccessibleTradeInput::attributes(int offset, int *startOffset, int *endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}
