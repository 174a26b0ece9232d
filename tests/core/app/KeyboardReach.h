#pragma once

#include "platform/Covering.h"
#include "platform/DragScroller.h"
#include "platform/ScrollView.h"
#include "platform/TabChain.h"
#include "platform/Window.h"
#include "tests/core/app/KeyboardWalk.h"
#include "tests/support/ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <array>
#include <cstdint>
#include <cstring>

// The controls a mouse can use that the keyboard cannot reach: neither a stop of Tab nor an item of a strip the arrow
// keys move through.
namespace KeyboardReach {

namespace detail {

using Handler = void (QWidget::*)(QMouseEvent *);

// QWidget's mouse handlers, by their members.
struct Handlers : QWidget {
    static std::array<Handler, 3> all() {
        return {&Handlers::mousePressEvent, &Handlers::mouseReleaseEvent, &Handlers::mouseDoubleClickEvent};
    }
};

// The function `widget`'s class runs for `handler`, read from its table of virtual functions as the Itanium C++ ABI,
// the one the build's compilers follow, lays it out: a pointer to a virtual member holds its place in bytes, plus one.
inline const void *runs(const QWidget *widget, Handler handler) {
    struct {
        std::uintptr_t place;
        std::ptrdiff_t adjustment;
    } member;
    static_assert(sizeof member == sizeof handler);
    std::memcpy(&member, &handler, sizeof member);
    const auto table = *reinterpret_cast<const void *const *const *>(widget);
    return table[(member.place - 1) / sizeof(void *)];
}

} // namespace detail

// Whether the class of `widget`, a plain widget to Qt, takes presses itself: it handles the mouse in place of
// QWidget, which lets every press go on to its parent.
inline bool takesPresses(const QWidget *widget) {
    static const auto plain = [] {
        const QWidget widget;
        std::array<const void *, 3> runs{};
        for (size_t i = 0; i < runs.size(); ++i)
            runs[i] = detail::runs(&widget, detail::Handlers::all()[i]);
        return runs;
    }();
    // Qt's own kinds of widget handle the mouse as their kind does: buttons, texts and boxes are counted as such.
    static const QList<const QMetaObject *> qtKinds{&QAbstractButton::staticMetaObject,
                                                    &QAbstractSlider::staticMetaObject, &QFrame::staticMetaObject,
                                                    &QLineEdit::staticMetaObject, &QWidget::staticMetaObject};
    const QMetaObject *kind = widget->metaObject();
    while (kind && !qtKinds.contains(kind))
        kind = kind->superClass();
    if (kind != &QWidget::staticMetaObject)
        return false;
    // A scroller's presses are drags and taps on the rows and items it holds, which are counted themselves.
    if (qobject_cast<const ScrollView *>(widget) || dynamic_cast<const DragScroller *>(widget))
        return false;
    const auto handlers = detail::Handlers::all();
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (detail::runs(widget, handlers[i]) != plain[i])
            return true;
    }
    return false;
}

// Whether a person can use `widget` with the mouse or a screen reader: a button, a text box, a text with links, a
// control that draws items a press acts on, a widget that takes presses itself, or anything a reader is offered a
// press on, even where a tap goes through it to what holds it.
inline bool isInteractive(QWidget *widget) {
    if (!widget->isEnabled())
        return false;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    // A blank row, as between groups of rows, is nothing a person uses.
    if (actions && !iface->state().invisible &&
        (actions->actionNames().contains(QAccessibleActionInterface::pressAction()) ||
         actions->actionNames().contains(QAccessibleActionInterface::toggleAction())))
        return true;
    if (widget->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    if (qobject_cast<QAbstractButton *>(widget) || KeyboardWalk::isTextBox(widget))
        return true;
    if (auto *label = qobject_cast<QLabel *>(widget))
        return (label->textInteractionFlags() & Qt::LinksAccessibleByMouse) &&
               label->text().contains(QLatin1String("<a "));
    if (iface && iface->childCount() > 0 && !iface->child(0)->object() &&
        KeyboardWalk::isActionRole(iface->child(0)->role()))
        return true;
    return takesPresses(widget);
}

// Whether a press at some point of what shows of `widget` reaches it: at its middle or near a corner.
inline bool underTheMouse(const QWidget *widget, const QWidget *window) {
    // A part that lets taps go through is under the mouse where what takes them for it is.
    const QWidget *taker = widget;
    while (taker->testAttribute(Qt::WA_TransparentForMouseEvents) && taker->parentWidget())
        taker = taker->parentWidget();
    const QRect shown = ShownTexts::visibleRect(widget, window);
    const QRect inner = shown.adjusted(2, 2, -2, -2);
    for (const QPoint &point :
         {shown.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        const QWidget *hit = window->childAt(point);
        if (hit && (hit == taker || taker->isAncestorOf(hit)))
            return true;
    }
    return false;
}

// Whether Tab reaches `widget`, or the control it hands its focus to; the items of a control that draws them are
// reached by its arrow keys once Tab is on it. A row, or a part that takes presses, is reached by the stops it holds,
// as a row of a form is its text box.
inline bool reached(QWidget *widget, const QList<QWidget *> &chain) {
    if (chain.contains(widget) || (widget->focusProxy() && chain.contains(widget->focusProxy())))
        return true;
    if (qobject_cast<QAbstractButton *>(widget) || KeyboardWalk::isTextBox(widget))
        return false;
    return std::any_of(chain.cbegin(), chain.cend(),
                       [widget](const QWidget *stop) { return widget->isAncestorOf(stop); });
}

// The controls in `areas` the mouse can use as they show now and the keyboard cannot reach.
inline QList<QWidget *> unreachableNow(const QList<QWidget *> &areas, Window *window) {
    const QList<QWidget *> chain = TabChain::of(window);
    QList<QWidget *> unreached;
    for (QWidget *area : areas) {
        for (QWidget *widget : area->findChildren<QWidget *>()) {
            if (!widget->isVisible() || KeyboardWalk::inWebPage(widget) || Covering::isCovered(widget) ||
                ShownTexts::isParked(widget, window) || ShownTexts::visibleRect(widget, window).isEmpty() ||
                !isInteractive(widget) || !underTheMouse(widget, window) || reached(widget, chain))
                continue;
            unreached << widget;
        }
    }
    return unreached;
}

// The controls in `areas` the keyboard cannot reach, as each scroller shows them from its top to its end, a view
// at a time; alike ones counted as often as one view shows them.
inline QStringList unreachable(const QList<QWidget *> &areas, Window *window) {
    QHash<QString, qsizetype> most;
    QStringList order;
    const auto read = [&] {
        QStringList now;
        for (QWidget *widget : unreachableNow(areas, window))
            now << KeyboardWalk::describe(widget);
        for (const QString &described : std::as_const(now)) {
            if (!most.contains(described))
                order << described;
            most[described] = qMax(most.value(described), now.count(described));
        }
    };
    read();
    for (QWidget *area : areas) {
        for (ScrollView *scroller : area->findChildren<ScrollView *>()) {
            if (!scroller->isVisible() || scroller->height() <= 0 || scroller->maxOffsetY() <= scroller->minOffsetY())
                continue;
            const qreal start = scroller->contentOffsetY();
            for (qreal offset = scroller->minOffsetY(); offset < scroller->maxOffsetY(); offset += scroller->height()) {
                scroller->setContentOffsetY(qMin(offset + scroller->height(), scroller->maxOffsetY()));
                read();
            }
            scroller->setContentOffsetY(start);
        }
    }
    QStringList found;
    for (const QString &described : std::as_const(order)) {
        for (qsizetype i = 0; i < most.value(described); ++i)
            found << described;
    }
    return found;
}

} // namespace KeyboardReach
