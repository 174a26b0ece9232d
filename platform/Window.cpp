/*
 * Hosts one root view controller with overlays stacked above it. The root's view tree is loaded,
 * its appearance transition run and focus moved into it only once the window is visible:
 * setRootViewController does this at once on a visible window, and otherwise leaves it to
 * makeKeyAndVisible. Overlays are held weakly, so readers go through overlays(), which filters the
 * list.
 */
#include "platform/Window.h"

#include "platform/Accessibility.h"
#include "platform/DesktopKeys.h"
#include "platform/FieldButtons.h"
#include "platform/FocusLanding.h"
#include "platform/FocusRing.h"
#include "platform/KeyFocus.h"
#include "platform/TabChain.h"
#include "platform/ViewController.h"
#include "platform/WhiteSurface.h"

#include <QApplication>

namespace {
// Weak, so a destroyed key window leaves null here and keyWindow falls back to its search.
QPointer<Window> key;
}

Window::Window(QWidget *parent)
    : QWidget(parent) {
    setFixedSize(Width, Height);
    WhiteSurface::apply(this);
    DesktopKeys::install();
    KeyFocus::install();
    Accessibility::install();
    FieldButtons::install();
    new FocusRing(this);
}

Window::~Window() = default;

Window *Window::keyWindow() {
    if (key)
        return key;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(widget))
            return window;
    }
    return nullptr;
}

void Window::makeKeyAndVisible() {
    key = this;
    if (m_root)
        m_root->loadViewTreeIfNeeded();
    show();
    // The key window takes the keyboard, window manager or not, so its focus is where a screen reader reads.
    activateWindow();
    // Making the window key again must not announce a second appearance.
    if (m_root && !m_root->isOnScreen()) {
        m_root->beginAppearanceTransition(true, false);
        m_root->endAppearanceTransition();
    }
    if (m_root)
        FocusLanding::moveInto(m_root);
}

void Window::setRootViewController(ViewController *controller) {
    if (m_root == controller)
        return;
    if (m_root) {
        m_root->beginAppearanceTransition(false, false);
        m_root->endAppearanceTransition();
        m_root->hide();
    }
    m_root = controller;
    // The controller must not be null. setParent hides a widget, hence the show() below; lower()
    // then keeps it beneath the overlays.
    controller->setParent(this);
    controller->setGeometry(rect());
    if (isVisible())
        controller->loadViewTreeIfNeeded();
    controller->show();
    controller->lower();
    if (isVisible()) {
        controller->beginAppearanceTransition(true, false);
        controller->endAppearanceTransition();
        FocusLanding::moveInto(controller);
    }
}

void Window::addOverlay(QWidget *overlay, bool fill) {
    overlay->setParent(this);
    overlay->setProperty("windowOverlayFills", fill);
    if (fill)
        overlay->setGeometry(rect());
    m_overlays.removeAll(nullptr);
    m_overlays.append(overlay);
    overlay->show();
    overlay->raise();
}

// Raises in the order of adding, so the overlay added last ends on top.
void Window::raiseOverlays() {
    for (const auto &overlay : overlays())
        overlay->raise();
}

QList<QWidget *> Window::overlays() const {
    QList<QWidget *> list;
    for (const auto &overlay : m_overlays) {
        // An overlay that was deleted or moved to another parent no longer counts, even while its
        // entry remains.
        if (overlay && overlay->parentWidget() == this)
            list.append(overlay);
    }
    return list;
}

void Window::resizeEvent(QResizeEvent *) {
    if (m_root)
        m_root->setGeometry(rect());
    for (QWidget *overlay : overlays()) {
        if (overlay->property("windowOverlayFills").toBool())
            overlay->setGeometry(rect());
    }
}

bool Window::focusNextPrevChild(bool next) {
    return TabChain::step(this, next);
}
