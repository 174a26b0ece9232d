#pragma once

#include "platform/ViewController.h"

#include <QPointer>

class NavigationBar;
class QVariantAnimation;

// A stack of screens under one navigation bar. Only the top screen is on screen; popped screens are deleted. The
// bar's back button pops the top screen unless it may not be left (mayBeLeft()).
class NavigationController : public ViewController {
    Q_OBJECT
public:
    static constexpr int PushDuration = 250;

    explicit NavigationController(ViewController *root = nullptr, QWidget *parent = nullptr);

    void pushViewController(ViewController *controller, bool animated);
    ViewController *popViewController(bool animated);
    QList<ViewController *> popToViewController(ViewController *controller, bool animated);
    QList<ViewController *> popToRootViewController(bool animated);
    // Replaces the whole stack and returns the screens it drops, which are deleted. A new top screen
    // comes in as a push, one that was already on the stack as a pop.
    QList<ViewController *> setViewControllers(const QList<ViewController *> &controllers, bool animated);

    QList<ViewController *> viewControllers() const;
    ViewController *topViewController() const;
    // The top screen, or what is presented over this stack.
    ViewController *visibleViewController() const;

    NavigationBar *navigationBar() const { return m_bar; }
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden);

Q_SIGNALS:
    void stackChanged();

protected:
    QList<ViewController *> childViewControllersOnScreen() const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect contentRect() const;
    void finishTransition();
    // Screens leave the stack once no transition shows them any more.
    static void discard(const QList<QPointer<ViewController>> &screens);
    void showTopItem();
    // Replaces the top screen with `incoming`; `pushing` picks the direction. Removed screens are deleted.
    void transition(ViewController *outgoing, ViewController *incoming, bool pushing, bool animated,
                    QList<ViewController *> removed);

    QList<QPointer<ViewController>> m_stack;
    NavigationBar *m_bar;
    bool m_barHidden = false;
    QPointer<QVariantAnimation> m_animation;
};
