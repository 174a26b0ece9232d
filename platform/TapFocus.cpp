#include "platform/TapFocus.h"

#include "platform/Covering.h"
#include "platform/FocusLanding.h"
#include "platform/TabChain.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>

namespace {

// A touch: the tap being handed out, from the widget it landed on until its delivery has ended, or a finger still
// down, as a drag's.
struct Touch {
    QPointer<QWidget> on;
    // In its window.
    QPoint at;
    bool down = false;
};

Touch &tapInHand() {
    static Touch tap;
    return tap;
}

Touch touchNow() {
    if (tapInHand().on)
        return tapInHand();
    return {nullptr, {}, QGuiApplication::mouseButtons() != Qt::NoButton};
}

// What let the focus go, while it is nowhere.
Touch &letGo() {
    static Touch touch;
    return touch;
}

// A control laid over `tapped` that lets taps through to it, as a box's cells, under the point `at` of its window: a
// tap there is on that control too.
QWidget *controlOver(QWidget *tapped, const QPoint &at) {
    QWidget *over = nullptr;
    for (QWidget *child : tapped->findChildren<QWidget *>()) {
        if (child->testAttribute(Qt::WA_TransparentForMouseEvents) && (child->focusPolicy() & Qt::ClickFocus) &&
            TabChain::reaches(child) && TabChain::shownRect(child).contains(at) && (!over || over->isAncestorOf(child)))
            over = child;
    }
    return over;
}

// Whether Qt gives a tap on `tapped` to a control itself: it or a widget holding it takes the focus by a click.
bool takesTapFocus(const QWidget *tapped) {
    for (const QWidget *w = tapped; w; w = w->parentWidget()) {
        if ((w->focusPolicy() & Qt::ClickFocus) && w->isEnabled())
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

// A touch that let the focus go gives it to the control it landed on, else to what shows on top itself, never back
// to a control the rules would choose: the touch has put that away.
void focusAfterTouch(Window *window, const Touch &touch) {
    QWidget *tapped = touch.on ? controlOver(touch.on, touch.at) : nullptr;
    for (QWidget *w = touch.on; w && !tapped && w != window; w = w->parentWidget()) {
        if (TabChain::reaches(w) && TabChain::shownRect(w).contains(touch.at))
            tapped = w;
    }
    if (tapped) {
        tapped->setFocus(Qt::MouseFocusReason);
        return;
    }
    if (QWidget *overlay = Covering::topOverlay(window)) {
        FocusLanding::focusFirstIn(overlay);
        return;
    }
    ViewController *top = window->rootViewController();
    if (!top)
        return;
    top = top->topPresented()->shownLeaf();
    QWidget *panel = Covering::topPanel(top);
    (panel ? panel : top)->setFocus(Qt::OtherFocusReason);
}

} // namespace

void TapFocus::focusMovedTo(QWidget *now) {
    letGo() = now ? Touch{} : touchNow();
}

void TapFocus::regain(Window *window) {
    const Touch touch = letGo();
    if (touch.down && (!touch.on || touch.on->window() == window))
        focusAfterTouch(window, touch);
    else
        FocusLanding::moveToTop(window);
}

bool TapFocus::eventFilter(QObject *watched, QEvent *event) {
    // Handed the presses and releases of every object: the widget tapped first, then each parent it goes on to with
    // the same event.
    auto *mouse = static_cast<QMouseEvent *>(event);
    const bool handedOn = tapInHand().on && event->type() == m_type && mouse->timestamp() == m_timestamp;
    if (!watched->isWidgetType() || handedOn)
        return false;
    m_type = event->type();
    m_timestamp = mouse->timestamp();
    auto *widget = static_cast<QWidget *>(watched);
    const QPoint at = widget->mapTo(widget->window(), mouse->position().toPoint());
    tapInHand() = {widget, at, true};
    // Posted now, it runs once this event has been handed out.
    QMetaObject::invokeMethod(
        this, [] { tapInHand() = {}; }, Qt::QueuedConnection);
    // What a user taps takes the focus, a control that lets the tap through to what lies under it too.
    if (m_type == QEvent::MouseButtonPress && !takesTapFocus(widget)) {
        if (QWidget *over = controlOver(widget, at))
            over->setFocus(Qt::MouseFocusReason);
    }
    return false;
}
