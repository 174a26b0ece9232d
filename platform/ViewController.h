#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

class NavigationController;
class NavigationItem;
class QVariantAnimation;
class TabBarController;
class Window;

// A screen: a widget with the phone's life cycle. viewDidLoad runs once, before the screen first appears;
// containers (navigation and tab controllers, presentations) call the appear/disappear hooks around every
// transition, so a screen covered by another has had viewWillDisappear and an uncovered one viewWillAppear.
class ViewController : public QWidget {
    Q_OBJECT
public:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    explicit ViewController(QWidget *parent = nullptr);
    ~ViewController() override;

    // Loads this screen's view; what viewDidLoad builds shows with it, even when the view is already visible.
    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_viewLoaded; }
    // Loads this screen and the children that will show with it, laid out at their final size, so nothing
    // comes on screen before it is built.
    void loadViewTreeIfNeeded();

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // The title its navigation bar shows for it, else its own: the name a screen reader gives the screen.
    QString shownTitle() const;
    NavigationItem *navigationItem();

    ViewController *parentViewController() const { return m_parentViewController; }
    NavigationController *navigationController() const;
    TabBarController *tabBarController() const;
    Window *hostWindow() const;

    // Full-screen modal presentation over everything the window shows. The covered screens disappear.
    void presentViewController(ViewController *controller, bool animated, std::function<void()> completion = {});
    // Dismisses what this screen presented, or, when it is itself presented, its own presentation.
    void dismissViewController(bool animated, std::function<void()> completion = {});
    ViewController *presentedViewController() const;
    ViewController *presentingViewController() const;
    // The last screen presented over this one, over what it presented in turn, that is not going away; this one
    // when there is none.
    ViewController *topPresented();

    Appearance appearance() const { return m_appearance; }
    bool isOnScreen() const { return m_appearance == Appearance::Appearing || m_appearance == Appearance::Appeared; }

    // Called by containers around a transition; forwarded to the children on screen.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    // Whether this screen is the one its container shows on top: not under a screen pushed or presented over it, not
    // an unselected tab, not a presented screen going away. Only the screen on top takes keys.
    bool isTopScreen() const;
    // The innermost screen on show inside this one: the top of a stack, the selected tab.
    ViewController *shownLeaf();

    // What Esc, Alt+Left and the back button do while this screen is on top of a stack or presented: a tap on the
    // back the bar shows for it; with the bar hidden, a pop or the end of the presentation.
    virtual void keyBack();

    // Whether this screen waits for the outcome of the user's own change, which must reach the user on it.
    virtual bool awaitsOutcome() const { return false; }
    // False while this screen, or one it shows, awaits an outcome: the user's ways out (back buttons, the back keys,
    // a tab switch) then wait, as a phone's spinner holds every touch until the answer. The screen's own steps, such
    // as closing itself on that answer, are its own.
    bool mayBeLeft() const;

    // Makes `child`, whose view this screen shows inside its own, report this screen as its parent.
    void addChildViewController(ViewController *child) { child->m_parentViewController = this; }

Q_SIGNALS:
    void titleChanged(const QString &title);
    // The screen has come on screen: what brought it in, a slide too, is over, and it lies where it stays.
    void appeared();

protected:
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidAppear(bool animated) { Q_UNUSED(animated) }
    virtual void viewWillDisappear(bool animated) { Q_UNUSED(animated) }
    virtual void viewDidDisappear(bool animated) { Q_UNUSED(animated) }
    // The children whose appearance follows this controller's (the visible tab, the top of a stack).
    virtual QList<ViewController *> childViewControllersOnScreen() const { return {}; }

    void setParentViewController(ViewController *parent) { m_parentViewController = parent; }

private:
    friend class NavigationController;
    friend class TabBarController;
    friend class Window;

    ViewController *rootAncestor() const;
    void finishDismissal(ViewController *presenter, std::function<void()> completion);

    bool m_viewLoaded = false;
    bool m_animatedTransition = false;
    Appearance m_appearance = Appearance::Disappeared;
    QString m_title;
    NavigationItem *m_navigationItem = nullptr;
    QPointer<ViewController> m_parentViewController;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    // This screen's slide in while it is being presented.
    QPointer<QVariantAnimation> m_presentation;
};
