/*
 * Notes the focused widget when a modal panel shows, moves the focus in, and gives it back later.
 * It serves overlays placed directly in a Window and modal panels deeper inside one. The filter
 * always returns false, so the event still reaches its widget.
 */
#include "platform/PanelFocus.h"

#include "platform/Covering.h"
#include "platform/FocusLanding.h"
#include "platform/Window.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>

namespace {

// Where the focus was before each panel took it.
QHash<const QWidget *, QPointer<QWidget>> &focusBeforeOverlay() {
    static QHash<const QWidget *, QPointer<QWidget>> before;
    return before;
}

} // namespace

bool PanelFocus::eventFilter(QObject *watched, QEvent *event) {
    const QEvent::Type type = event->type();
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    auto *window = qobject_cast<Window *>(widget->window());
    const bool overlay = window && widget->parentWidget() == window && Covering::isModalOverlay(widget);
    if (!overlay && !(window && Covering::isModalPanel(widget)))
        return false;
    QWidget *focus = QApplication::focusWidget();
    if (type == QEvent::Show) {
        // Focus already inside stays put, and a covered panel must not draw it underneath; neither
        // case notes anything.
        if ((focus && (focus == widget || widget->isAncestorOf(focus))) || (!overlay && Covering::isCovered(widget)))
            return false;
        focusBeforeOverlay().insert(widget, focus);
        if (overlay)
            FocusLanding::moveToTop(window);
        else
            FocusLanding::focusFirstIn(widget);
        return false;
    }
    // Whatever is not a Show is treated as a hide here, so other event types must not be passed
    // in. take() also drops the panel's entry.
    const QPointer<QWidget> before = focusBeforeOverlay().take(widget);
    // Focus that has meanwhile gone to an uncovered widget outside the panel is left there.
    if (focus && focus != widget && !widget->isAncestorOf(focus) && !Covering::isCovered(focus))
        return false;
    if (before && before->isVisible() && !Covering::isCovered(before))
        before->setFocus(Qt::OtherFocusReason);
    else
        FocusLanding::moveToTop(window);
    return false;
}
