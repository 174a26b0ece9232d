/*
 * Turns the application's left-button mouse events into calls on a DragScroller, through one event
 * filter. A press records the scrollers from its receiver outwards; once a move reaches
 * LockDistance, one of them is chosen, and from then on moves and the release are swallowed and
 * drive it through beginDrag, dragBy and endDrag. Widgets are held by QPointer, so one destroyed
 * in mid-gesture reads as null.
 */
#include "platform/DragArbiter.h"

#include "platform/AppEvents.h"
#include "platform/DragScroller.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QMouseEvent>

namespace {

const char *const KeepsOwnDrag = "keepsOwnDrag";

DragScroller *scrollerOf(QWidget *widget) {
    return widget ? dynamic_cast<DragScroller *>(widget) : nullptr;
}

bool keepsOwnDrag(QWidget *widget) {
    return qobject_cast<QAbstractSlider *>(widget) || widget->property(KeepsOwnDrag).toBool();
}

} // namespace

DragArbiter::DragArbiter(QObject *parent)
    : QObject(parent) {}

void DragArbiter::ensureInstalled() {
    static QPointer<DragArbiter> installed;
    if (installed || !qApp)
        return;
    installed = new DragArbiter(qApp);
    AppEvents::watch(installed, {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease});
}

void DragArbiter::setKeepsOwnDrag(QWidget *widget) {
    widget->setProperty(KeepsOwnDrag, true);
}

bool DragArbiter::eventFilter(QObject *watched, QEvent *event) {
    // Handed the mouse events of every object.
    const QEvent::Type type = event->type();
    // The release that move() sends comes back through this filter; without m_cancelling it would
    // reach release() and end the drag before beginDrag.
    if (m_cancelling || !watched->isWidgetType())
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    bool handled = false;
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() == Qt::LeftButton)
            handled = press(static_cast<QWidget *>(watched), mouse->globalPosition(), mouse->timestamp());
    } else if (type == QEvent::MouseMove) {
        if (mouse->buttons() & Qt::LeftButton)
            handled = move(mouse->globalPosition());
    } else if (mouse->button() == Qt::LeftButton) {
        handled = release(mouse->globalPosition());
    }
    if (handled)
        event->accept();
    return handled;
}

bool DragArbiter::press(QWidget *receiver, const QPointF &global, quint64 timestamp) {
    // The same press handed on to a parent that the first receiver ignored it for.
    if (m_state == State::Pressed && timestamp == m_pressTimestamp && global == m_pressGlobal)
        return false;
    m_state = State::Idle;
    m_target = nullptr;
    m_chain.clear();
    for (QWidget *widget = receiver; widget; widget = widget->parentWidget()) {
        // A control's own gesture counts only until the first scroller is found: a slider inside a
        // list keeps its drag, while a list inside a marked widget still scrolls.
        if (scrollerOf(widget))
            m_chain.append(widget);
        else if (m_chain.isEmpty() && keepsOwnDrag(widget))
            return false;
        if (widget->isWindow())
            break;
    }
    if (m_chain.isEmpty())
        return false;
    m_state = State::Pressed;
    m_receiver = receiver;
    m_pressGlobal = global;
    m_pressTimestamp = timestamp;
    return false;
}

qreal DragArbiter::along(const QPointF &delta) const {
    return m_axis == Qt::Horizontal ? delta.x() : delta.y();
}

void DragArbiter::lock(const QPointF &delta) {
    // A tie goes to vertical: (7, 7) locks vertical, (-8, 3) horizontal.
    m_axis = qAbs(delta.x()) > qAbs(delta.y()) ? Qt::Horizontal : Qt::Vertical;
    QWidget *innermost = nullptr;
    for (const QPointer<QWidget> &widget : std::as_const(m_chain)) {
        DragScroller *scroller = scrollerOf(widget);
        if (!scroller || scroller->scrollOrientation() != m_axis)
            continue;
        if (!innermost)
            innermost = widget;
        if (scroller->canScroll(along(delta))) {
            m_target = widget;
            break;
        }
    }
    // Stays null when no scroller lies along the axis; move() then leaves the rest of the gesture
    // to the widgets.
    if (!m_target)
        m_target = innermost;
}

bool DragArbiter::move(const QPointF &global) {
    if (m_state == State::Dragging) {
        if (DragScroller *scroller = scrollerOf(m_target))
            scroller->dragBy(along(global - m_pressGlobal));
        return true;
    }
    if (m_state != State::Pressed)
        return false;
    const QPointF delta = global - m_pressGlobal;
    // The larger axis decides, not the straight distance: (4, 5) still waits, (2, -6) locks.
    if (qMax(qAbs(delta.x()), qAbs(delta.y())) < LockDistance)
        return false;
    lock(delta);
    DragScroller *scroller = scrollerOf(m_target);
    if (!scroller) {
        m_state = State::PassingThrough;
        return false;
    }
    m_state = State::Dragging;
    // The widget under the finger lets go of its press: a button goes up without a click, a list makes no tap.
    if (m_receiver) {
        // A point far outside the receiver, so that a button does not take this release as a
        // click.
        const QPointF away(-1e6, -1e6);
        QMouseEvent cancel(QEvent::MouseButtonRelease, away, away, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        m_cancelling = true;
        QApplication::sendEvent(m_receiver, &cancel);
        m_cancelling = false;
    }
    scroller->beginDrag();
    // Deltas count from the press, not from the last move: moves to 6 and then 10 points pass 6
    // and 10, so the travel before the lock is not lost.
    scroller->dragBy(along(delta));
    return true;
}

bool DragArbiter::release(const QPointF &global) {
    const State state = m_state;
    // Every left release ends the gesture, but only one that ends a drag is kept from the widgets.
    m_state = State::Idle;
    if (state != State::Dragging)
        return false;
    if (DragScroller *scroller = scrollerOf(m_target))
        scroller->endDrag(along(global - m_pressGlobal));
    m_target = nullptr;
    return true;
}
