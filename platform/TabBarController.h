#pragma once

#include "platform/ViewController.h"

// Tabs of screens, one on screen at a time. It draws no bar of its own: the app lays its own bar over it. A tab given
// no screen gets one from makeViewController() when it is first selected.
class TabBarController : public ViewController {
    Q_OBJECT
public:
    explicit TabBarController(QWidget *parent = nullptr);

    void setViewControllers(const QList<ViewController *> &controllers);
    // The tabs' screens; null for a tab whose screen is not made yet.
    QList<ViewController *> viewControllers() const { return m_controllers; }
    int selectedIndex() const { return m_selectedIndex; }
    // Stays on the selected tab while what it shows may not be left (mayBeLeft()).
    virtual void setSelectedIndex(int index);
    ViewController *selectedViewController() const;
    // Hides or shows the bar the app lays over the tabs; without one there is nothing to do.
    virtual void setBottomBarHidden(bool hidden);

Q_SIGNALS:
    void selectedIndexChanged(int index);

protected:
    QList<ViewController *> childViewControllersOnScreen() const override;
    void resizeEvent(QResizeEvent *event) override;
    // Where tab `index` lies; the whole controller unless a subclass keeps part of it for its own bar.
    virtual QRect viewControllerFrame(int index) const;
    void layoutViewControllers();
    // The screen of tab `index`, made now if it is not yet; null for an index out of range.
    ViewController *viewControllerMade(int index);
    // Makes the screen of a tab that was given none.
    virtual ViewController *makeViewController(int index);

private:
    void adopt(ViewController *controller);

    QList<ViewController *> m_controllers;
    int m_selectedIndex = -1;
};
