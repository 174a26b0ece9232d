#include "platform/Covering.h"

#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QSet>

#include <algorithm>

namespace {

// The child of `window` that holds `widget`.
const QWidget *branchOf(const QWidget *widget, const QWidget *window) {
    const QWidget *branch = widget;
    while (branch && branch->parentWidget() != window)
        branch = branch->parentWidget();
    return branch;
}

// The modal panels alive, in a set: every widget that shows or hides is asked whether it is one.
QSet<const QWidget *> &modalPanels() {
    static QSet<const QWidget *> panels;
    return panels;
}

// The shades alive, in a set: every sibling above a stop of Tab, and above each of its containers, is asked whether
// it is one, where a property asked by its name costs a search of the class's properties each time.
QSet<const QWidget *> &shades() {
    static QSet<const QWidget *> all;
    return all;
}

// Whether a modal panel shows above `widget` among its siblings, or a shade over the point `middle` of the
// parent.
bool underPanel(const QWidget *widget, const QPoint &middle) {
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return false;
    const QObjectList siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(widget)) + 1; i < siblings.size(); ++i) {
        auto *above = qobject_cast<QWidget *>(siblings.at(i));
        if (above && above->isVisible() &&
            (Covering::isModalPanel(above) || (shades().contains(above) && above->geometry().contains(middle))))
            return true;
    }
    return false;
}

} // namespace

void Covering::setModalPanel(QWidget *panel) {
    if (modalPanels().contains(panel))
        return;
    modalPanels().insert(panel);
    QObject::connect(panel, &QObject::destroyed, [panel] { modalPanels().remove(panel); });
}

void Covering::setShade(QWidget *shade) {
    if (shades().contains(shade))
        return;
    shades().insert(shade);
    QObject::connect(shade, &QObject::destroyed, [shade] { shades().remove(shade); });
}

bool Covering::isModalPanel(const QWidget *widget) {
    return modalPanels().contains(widget);
}

QWidget *Covering::topPanel(const QWidget *screen) {
    const auto widgets = screen->findChildren<QWidget *>();
    const auto panel = std::find_if(widgets.crbegin(), widgets.crend(), [](const QWidget *w) {
        return isModalPanel(w) && w->isVisible() && !isCovered(w);
    });
    return panel != widgets.crend() ? *panel : nullptr;
}

bool Covering::isModalOverlay(const QWidget *widget) {
    auto *window = qobject_cast<const Window *>(widget->parentWidget());
    if (!window || !window->overlays().contains(const_cast<QWidget *>(widget)))
        return false;
    return widget->property("windowOverlayFills").toBool() || qobject_cast<const ViewController *>(widget);
}

QWidget *Covering::topOverlay(const Window *window) {
    const QObjectList children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *widget = qobject_cast<QWidget *>(*it);
        if (widget && widget->isVisible() && isModalOverlay(widget))
            return widget;
    }
    return nullptr;
}

bool Covering::isCovered(const QWidget *widget) {
    auto *window = qobject_cast<const Window *>(widget->window());
    if (!window)
        return false;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        auto *screen = qobject_cast<const ViewController *>(w);
        if ((screen && !screen->isTopScreen()) ||
            underPanel(w, w->parentWidget() ? widget->mapTo(w->parentWidget(), widget->rect().center()) : QPoint()))
            return true;
    }
    const QWidget *branch = branchOf(widget, window);
    if (!branch)
        return false;
    const QPoint middle = widget->mapTo(window, widget->rect().center());
    const QObjectList children = window->children();
    for (qsizetype i = children.indexOf(const_cast<QWidget *>(branch)) + 1; i < children.size(); ++i) {
        auto *above = qobject_cast<QWidget *>(children.at(i));
        if (above && above->isVisible() &&
            (isModalOverlay(above) || (shades().contains(above) && above->geometry().contains(middle))))
            return true;
    }
    return false;
}
