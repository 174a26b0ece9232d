#include "platform/KeyFocus.h"

#include "platform/AppEvents.h"
#include "platform/Covering.h"
#include "platform/FocusLanding.h"
#include "platform/FocusMarks.h"
#include "platform/TabChain.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace {

// Where the focus was before each panel took it.
QHash<const QWidget *, QPointer<QWidget>> &focusBeforeOverlay() {
    static QHash<const QWidget *, QPointer<QWidget>> before;
    return before;
}

class OverlayWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Handed the show and hide of every object.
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
            if ((focus && (focus == widget || widget->isAncestorOf(focus))) ||
                (!overlay && Covering::isCovered(widget)))
                return false;
            focusBeforeOverlay().insert(widget, focus);
            if (overlay)
                FocusLanding::moveToTop(window);
            else
                FocusLanding::focusFirstIn(widget);
            return false;
        }
        const QPointer<QWidget> before = focusBeforeOverlay().take(widget);
        if (focus && focus != widget && !widget->isAncestorOf(focus) && !Covering::isCovered(focus))
            return false;
        if (before && before->isVisible() && !Covering::isCovered(before))
            before->setFocus(Qt::OtherFocusReason);
        else
            FocusLanding::moveToTop(window);
        return false;
    }
};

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

class TapWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Handed the presses and releases of every object: the widget tapped first, then each parent it goes on to
        // with the same event.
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

private:
    QEvent::Type m_type = QEvent::None;
    quint64 m_timestamp = 0;
};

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

void KeyFocus::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    AppEvents::watch(new OverlayWatcher, {QEvent::Show, QEvent::Hide});
    AppEvents::watch(new TapWatcher, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
    // Whatever takes the focus on a covered screen (a click during a slide, a screen's own call) gives it up to
    // what is on top.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        static bool moving = false;
        if (now)
            FocusLanding::focusMovedTo(now);
        auto *window = now ? qobject_cast<Window *>(now->window()) : nullptr;
        if (window && !Covering::isCovered(now))
            FocusMarks::mark(now);
        if (moving || !window || !Covering::isCovered(now))
            return;
        moving = true;
        FocusLanding::moveToTop(window);
        moving = false;
    });
    // The focus is never nowhere in an active window: a focused widget that went, or a window given back its
    // activation by another (the web engine's view shows as a window of its own for a moment), leaves it on what is
    // on top once the change has settled; a touch that let it go, on what the touch chose.
    const auto regain = [] {
        QTimer::singleShot(0, qApp, [] {
            auto *window = qobject_cast<Window *>(QApplication::activeWindow());
            if (!window || QApplication::focusWidget())
                return;
            const Touch touch = letGo();
            if (touch.down && (!touch.on || touch.on->window() == window))
                focusAfterTouch(window, touch);
            else
                FocusLanding::moveToTop(window);
        });
    };
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [regain](QWidget *, QWidget *now) {
        letGo() = now ? Touch{} : touchNow();
        if (!now)
            regain();
    });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [regain](QWindow *now) {
        if (now)
            regain();
    });
}
