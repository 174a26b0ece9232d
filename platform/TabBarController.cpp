#include "platform/TabBarController.h"

#include "platform/KeyFocus.h"

#include <QApplication>

TabBarController::TabBarController(QWidget *parent)
    : ViewController(parent) {}

void TabBarController::setViewControllers(const QList<ViewController *> &controllers) {
    m_controllers = controllers;
    for (ViewController *vc : controllers) {
        vc->setParent(this);
        vc->setParentViewController(this);
        vc->hide();
    }
    layoutViewControllers();
    m_selectedIndex = -1;
    if (!controllers.isEmpty())
        setSelectedIndex(0);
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
    if (index < 0 || index >= m_controllers.size() || index == m_selectedIndex)
        return;
    ViewController *outgoing = selectedViewController();
    if (outgoing && !outgoing->mayBeLeft())
        return;
    ViewController *incoming = m_controllers.at(index);
    m_selectedIndex = index;
    const bool onScreen = isOnScreen();
    if (onScreen) {
        if (outgoing)
            outgoing->beginAppearanceTransition(false, false);
        incoming->beginAppearanceTransition(true, false);
    }
    incoming->setGeometry(viewControllerFrame(index));
    incoming->show();
    incoming->lower();
    // The focus leaves the tab that goes; on the tab's own button it stays.
    QWidget *focus = QApplication::focusWidget();
    if (!focus || (outgoing && outgoing->isAncestorOf(focus)))
        KeyFocus::moveInto(incoming);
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
    for (int i = 0; i < m_controllers.size(); ++i)
        m_controllers.at(i)->setGeometry(viewControllerFrame(i));
}
