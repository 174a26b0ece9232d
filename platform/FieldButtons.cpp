#include "platform/FieldButtons.h"

#include "platform/AppEvents.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {

// Asked of every widget that polishes or shows: the cast first, since asking by name compares the name with that of
// each class the widget's class derives from.
bool isFieldButton(const QObject *object) {
    return qobject_cast<const QToolButton *>(object) && object->inherits("QLineEditIconButton");
}

class ButtonKeys : public QObject {
protected:
    // Handed the polish, the show and the key presses of every object.
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!watched->isWidgetType() || !isFieldButton(watched))
            return false;
        auto *button = static_cast<QToolButton *>(watched);
        // An icon that only shows what its field is for takes no tap, and is no stop; its field may say so after Qt
        // first measured it.
        const bool control = !button->testAttribute(Qt::WA_TransparentForMouseEvents);
        if (event->type() != QEvent::KeyPress) {
            button->setFocusPolicy(control ? Qt::TabFocus : Qt::NoFocus);
            return false;
        }
        if (!control)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The button goes as the field empties: the focus stays where the typing goes on.
        if (!static_cast<QKeyEvent *>(event)->isAutoRepeat()) {
            if (QWidget *field = button->parentWidget())
                field->setFocus(Qt::OtherFocusReason);
            button->click();
        }
        return true;
    }
};

} // namespace

void FieldButtons::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    AppEvents::watch(new ButtonKeys, {QEvent::Polish, QEvent::Show, QEvent::KeyPress});
}
