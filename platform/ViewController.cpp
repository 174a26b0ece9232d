#include "platform/ViewController.h"

#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/FocusLanding.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/TabBarController.h"
#include "platform/WhiteSurface.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QResizeEvent>

#include <algorithm>

namespace {
constexpr int PresentDuration = 300;
}

ViewController::ViewController(QWidget *parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    WhiteSurface::apply(this);
}

ViewController::~ViewController() = default;

void ViewController::loadViewIfNeeded() {
    if (m_viewLoaded)
        return;
    m_viewLoaded = true;
    const QObjectList before = children();
    viewDidLoad();
    if (!isVisible())
        return;
    // Qt shows a visible parent's new children only when asked; do what showing the view later would have done.
    // A child shown may take others away, so each is looked at as it comes.
    QList<QPointer<QWidget>> built;
    for (QObject *child : children()) {
        if (child->isWidgetType() && !before.contains(child))
            built.append(static_cast<QWidget *>(child));
    }
    for (const QPointer<QWidget> &widget : std::as_const(built)) {
        if (widget && !widget->isWindow() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide))
            widget->show();
    }
}

void ViewController::loadViewTreeIfNeeded() {
    // A container resized while hidden lays its children out only when it next gets its resize event.
    if (testAttribute(Qt::WA_PendingResizeEvent)) {
        setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent resize(size(), QSize());
        QCoreApplication::sendEvent(this, &resize);
    }
    loadViewIfNeeded();
    for (ViewController *child : childViewControllersOnScreen())
        child->loadViewTreeIfNeeded();
}

void ViewController::setTitle(const QString &title) {
    m_title = title;
    navigationItem()->setTitle(title);
    Q_EMIT titleChanged(title);
}

QString ViewController::shownTitle() const {
    const QString shown = m_navigationItem ? m_navigationItem->title() : QString();
    return shown.isEmpty() ? m_title : shown;
}

NavigationItem *ViewController::navigationItem() {
    if (!m_navigationItem)
        m_navigationItem = new NavigationItem(this);
    return m_navigationItem;
}

NavigationController *ViewController::navigationController() const {
    for (ViewController *vc = m_parentViewController; vc; vc = vc->m_parentViewController) {
        if (auto *nav = qobject_cast<NavigationController *>(vc))
            return nav;
    }
    return nullptr;
}

TabBarController *ViewController::tabBarController() const {
    for (ViewController *vc = m_parentViewController; vc; vc = vc->m_parentViewController) {
        if (auto *tabs = qobject_cast<TabBarController *>(vc))
            return tabs;
    }
    return nullptr;
}

Window *ViewController::hostWindow() const {
    if (auto *own = qobject_cast<Window *>(window()))
        return own;
    return Window::keyWindow();
}

ViewController *ViewController::rootAncestor() const {
    const ViewController *vc = this;
    while (vc->m_parentViewController)
        vc = vc->m_parentViewController;
    return const_cast<ViewController *>(vc);
}

bool ViewController::isTopScreen() const {
    if (parentWidget() == m_parentViewController) {
        if (auto *nav = qobject_cast<NavigationController *>(m_parentViewController.data()))
            return nav->topViewController() == this;
        if (auto *tabs = qobject_cast<TabBarController *>(m_parentViewController.data()))
            return tabs->selectedViewController() == this;
    }
    if (m_parentViewController)
        return true;
    if (m_presenting && m_appearance == Appearance::Disappearing)
        return false;
    return !m_presented || !m_presented->isOnScreen();
}

ViewController *ViewController::shownLeaf() {
    const QList<ViewController *> shown = childViewControllersOnScreen();
    return shown.isEmpty() ? this : shown.first()->shownLeaf();
}

void ViewController::keyBack() {
    NavigationController *nav = navigationController();
    if (nav && !nav->isNavigationBarHidden()) {
        NavigationBar *bar = nav->navigationBar();
        auto *left = qobject_cast<QAbstractButton *>(bar->leftWidget());
        if (left && left->isVisibleTo(bar))
            left->click();
        else if (bar->backButton()->isVisibleTo(bar))
            bar->backButton()->click();
        else if (nav->viewControllers().size() == 1)
            dismissViewController(true);
        return;
    }
    if (nav && nav->viewControllers().size() > 1)
        nav->popViewController(true);
    else
        dismissViewController(true);
}

bool ViewController::mayBeLeft() const {
    if (awaitsOutcome())
        return false;
    const QList<ViewController *> shown = childViewControllersOnScreen();
    return std::all_of(shown.cbegin(), shown.cend(), [](const ViewController *child) { return child->mayBeLeft(); });
}

ViewController *ViewController::presentedViewController() const {
    return rootAncestor()->m_presented;
}

ViewController *ViewController::topPresented() {
    ViewController *top = this;
    // A screen covered by what it presented in turn has disappeared, but stays; one being dismissed goes.
    for (ViewController *over = presentedViewController();
         over && over != top && (over->isOnScreen() || over->presentedViewController());
         over = top->presentedViewController())
        top = over;
    return top;
}

ViewController *ViewController::presentingViewController() const {
    return rootAncestor()->m_presenting;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    if (appearing) {
        if (isOnScreen())
            return;
        loadViewIfNeeded();
        m_appearance = Appearance::Appearing;
        m_animatedTransition = animated;
        viewWillAppear(animated);
    } else {
        if (!isOnScreen())
            return;
        m_appearance = Appearance::Disappearing;
        m_animatedTransition = animated;
        viewWillDisappear(animated);
    }
    for (ViewController *child : childViewControllersOnScreen())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    const bool appearing = m_appearance == Appearance::Appearing;
    if (appearing) {
        m_appearance = Appearance::Appeared;
        viewDidAppear(m_animatedTransition);
    } else if (m_appearance == Appearance::Disappearing) {
        m_appearance = Appearance::Disappeared;
        viewDidDisappear(m_animatedTransition);
    } else {
        return;
    }
    for (ViewController *child : childViewControllersOnScreen())
        child->endAppearanceTransition();
    if (appearing)
        Q_EMIT appeared();
}

void ViewController::presentViewController(ViewController *controller, bool animated,
                                           std::function<void()> completion) {
    // A screen being dismissed is no host: what its presenter presents as it reappears lands on the presenter.
    ViewController *host = rootAncestor();
    while (host->m_presented && host->m_presented->m_appearance != Appearance::Disappearing)
        host = host->m_presented;
    Window *win = host->hostWindow();
    host->m_presented = controller;
    controller->m_presenting = host;
    controller->setParent(win ? static_cast<QWidget *>(win) : host->window());
    const QRect full = controller->parentWidget()->rect();
    controller->setGeometry(full);
    const bool onScreen = host->isOnScreen();
    if (onScreen)
        host->beginAppearanceTransition(false, animated);
    controller->loadViewTreeIfNeeded();
    controller->show();
    controller->raise();
    if (win)
        win->raiseOverlays();
    if (onScreen || (win && win->isVisible()))
        controller->beginAppearanceTransition(true, animated);
    // Where it will lie, the focus finds its controls; then it slides in from below.
    FocusLanding::moveInto(controller);
    if (animated)
        controller->move(0, full.height());
    QPointer<ViewController> hostGuard(host), presented(controller);
    controller->m_presentation = Animation::run(
        controller, animated ? PresentDuration : 0,
        [presented, full](qreal t) {
            if (presented)
                presented->move(0, qRound(full.height() * (1 - t)));
        },
        [hostGuard, presented, completion] {
            if (hostGuard) {
                hostGuard->endAppearanceTransition();
                hostGuard->hide();
            }
            if (presented) {
                presented->endAppearanceTransition();
                FocusLanding::moveInto(presented);
            }
            if (completion)
                completion();
        });
}

void ViewController::dismissViewController(bool animated, std::function<void()> completion) {
    // A presentation still sliding in ends first, or its end would end the presenter's reappearance early and what
    // the presenter presents as it reappears would land on the screen going away.
    ViewController *root = rootAncestor();
    Animation::finish((root->m_presented ? root->m_presented.data() : root)->m_presentation);
    ViewController *target = root->m_presented;
    if (!target) {
        target = root;
        if (!target->m_presenting)
            return;
    }
    // Anything presented above the target goes with it at once, the topmost first, and none of it shows again.
    QList<ViewController *> above;
    for (ViewController *vc = target->m_presented; vc; vc = vc->m_presented)
        above.prepend(vc);
    for (ViewController *vc : std::as_const(above)) {
        Animation::finish(vc->m_presentation);
        vc->beginAppearanceTransition(false, false);
        vc->finishDismissal(vc->m_presenting, nullptr);
    }
    ViewController *presenter = target->m_presenting;
    presenter->show();
    target->beginAppearanceTransition(false, animated);
    presenter->beginAppearanceTransition(true, animated);
    // What follows the dismissal, as an alert, takes the focus straight from the screen going, so a screen reader
    // never hears the presenter in between: the presenter takes it at the end, when nothing else did.
    if (!completion)
        FocusLanding::moveInto(presenter);
    QPointer<ViewController> guard(target);
    QPointer<ViewController> presenterGuard(presenter);
    const int height = target->height();
    Animation::run(
        target, animated ? PresentDuration : 0,
        [guard, height](qreal t) {
            if (guard)
                guard->move(0, qRound(height * t));
        },
        [guard, presenterGuard, completion] {
            if (guard && presenterGuard)
                guard->finishDismissal(presenterGuard, completion);
        });
}

void ViewController::finishDismissal(ViewController *presenter, std::function<void()> completion) {
    // Dismissed twice, the second end finds it already gone from its presenter, which may present another since.
    if (m_presenting == presenter) {
        // Unlinked before the presenter reappears: a screen that presents again as it appears must present on the
        // presenter, not on this one that is about to go.
        m_presenting = nullptr;
        endAppearanceTransition();
        // A presenter that presented another as it reappeared keeps that one and its disappearance.
        if (presenter->m_presented == this) {
            presenter->m_presented = nullptr;
            presenter->endAppearanceTransition();
        }
        // Shown still, this screen hands the focus to what the completion brings; hidden, it would send it on first.
        const QPointer<ViewController> self(this), presenterGuard(presenter);
        if (completion)
            completion();
        if (presenterGuard)
            FocusLanding::moveInto(presenterGuard);
        if (self) {
            hide();
            deleteLater();
        }
        return;
    }
    if (completion)
        completion();
}
