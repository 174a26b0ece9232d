/*
 * Keeps a list of screens, some perhaps null, and shows the selected one. Both
 * setViewControllers() and viewControllerMade() pass a screen through adopt(), which makes it a
 * hidden child, and setSelectedIndex() then swaps the visible one. Frames come from
 * viewControllerFrame(), at selection and again on each resize.
 */
#include "platform/TabBarController.h"

#include "platform/FocusLanding.h"

#include <QApplication>

TabBarController::TabBarController(QWidget *parent)
    : ViewController(parent) {}

void TabBarController::setViewControllers(const QList<ViewController *> &controllers) {
    m_controllers = controllers;
    for (ViewController *vc : controllers) {
        if (vc)
            adopt(vc);
    }
    layoutViewControllers();
    // Forgets the former selection, or choosing tab 0 could be refused as already selected. The
    // former screen is therefore not asked whether it may be left.
    m_selectedIndex = -1;
    if (!controllers.isEmpty())
        setSelectedIndex(0);
}

void TabBarController::adopt(ViewController *controller) {
    controller->setParent(this);
    controller->setParentViewController(this);
    controller->hide();
}

ViewController *TabBarController::makeViewController(int) {
    // With no override, a tab given no screen cannot be selected: setSelectedIndex() returns
    // without a change.
    return nullptr;
}

ViewController *TabBarController::viewControllerMade(int index) {
    if (index < 0 || index >= m_controllers.size())
        return nullptr;
    if (!m_controllers.at(index)) {
        ViewController *made = makeViewController(index);
        if (!made)
            return nullptr;
        m_controllers[index] = made;
        adopt(made);
        made->setGeometry(viewControllerFrame(index));
    }
    return m_controllers.at(index);
}

ViewController *TabBarController::selectedViewController() const {
    return (m_selectedIndex >= 0 && m_selectedIndex < m_controllers.size()) ? m_controllers.at(m_selectedIndex)
                                                                            : nullptr;
}

void TabBarController::setBottomBarHidden(bool) {}

QList<ViewController *> TabBarController::childViewControllersOnScreen() const {
    ViewController *selected = selectedViewController();
    return selected ? QList<ViewController *>{selected} : QList<ViewController *>{};
}

void TabBarController::setSelectedIndex(int index) {
    // The range is checked first and the screen made last, so a refused index or the current tab
    // creates nothing.
    if (index < 0 || index >= m_controllers.size() || index == m_selectedIndex || !viewControllerMade(index))
        return;
    ViewController *outgoing = selectedViewController();
    // A refusal keeps the old tab, though the new tab's screen may have been made by now; it stays
    // hidden for a later try.
    if (outgoing && !outgoing->mayBeLeft())
        return;
    ViewController *incoming = m_controllers.at(index);
    // Changed before the transitions begin, so code they run finds the incoming screen selected.
    m_selectedIndex = index;
    // Asked once, so each transition begun below is also ended. Off screen, the tabs are swapped
    // without any.
    const bool onScreen = isOnScreen();
    if (onScreen) {
        if (outgoing)
            outgoing->beginAppearanceTransition(false, false);
        incoming->beginAppearanceTransition(true, false);
    }
    incoming->setGeometry(viewControllerFrame(index));
    incoming->show();
    // Put beneath its siblings, so a bar laid over the tabs stays on top.
    incoming->lower();
    // The focus leaves the tab that goes; on the tab's own button it stays.
    QWidget *focus = QApplication::focusWidget();
    // Done while the outgoing screen still shows: hiding the widget that has the focus makes Qt
    // move the focus on by itself.
    if (!focus || (outgoing && outgoing->isAncestorOf(focus)))
        FocusLanding::moveInto(incoming);
    if (outgoing)
        outgoing->hide();
    if (onScreen) {
        if (outgoing)
            outgoing->endAppearanceTransition();
        incoming->endAppearanceTransition();
    }
    Q_EMIT selectedIndexChanged(index);
}

void TabBarController::resizeEvent(QResizeEvent *) {
    layoutViewControllers();
}

QRect TabBarController::viewControllerFrame(int) const {
    return rect();
}

void TabBarController::layoutViewControllers() {
    for (int i = 0; i < m_controllers.size(); ++i) {
        // A tab without a screen is passed over; it gets its frame when the screen is made.
        if (ViewController *controller = m_controllers.at(i))
            controller->setGeometry(viewControllerFrame(i));
    }
}
