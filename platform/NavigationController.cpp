/*
 * Runs a stack of screens and the slide between two of them. Pushes and pops each work out the
 * list of screens that should remain and hand it to setViewControllers(), which finishes a running
 * slide, rewrites m_stack and gathers the dropped screens. If the top screen changes, transition()
 * shows the new one, slides both and discards the dropped ones at the end; otherwise only the bar
 * is refreshed. The stack holds QPointers, so a screen destroyed elsewhere reads as null and is
 * passed over.
 */
#include "platform/NavigationController.h"

#include "platform/Animation.h"
#include "platform/FocusLanding.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationItem.h"

#include <QVariantAnimation>

NavigationController::NavigationController(ViewController *root, QWidget *parent)
    : ViewController(parent)
    , m_bar(new NavigationBar(this)) {
    // Only the back button asks mayBeLeft(); a pop called from code goes ahead without it.
    connect(m_bar, &NavigationBar::backRequested, this, [this] {
        if (mayBeLeft())
            popViewController(true);
    });
    if (root)
        pushViewController(root, false);
}

QList<ViewController *> NavigationController::viewControllers() const {
    QList<ViewController *> list;
    for (const auto &vc : m_stack) {
        if (vc)
            list.append(vc);
    }
    return list;
}

ViewController *NavigationController::topViewController() const {
    // Asked by every screen as it shows and by the focus rules: no list of the stack is built for it.
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

ViewController *NavigationController::visibleViewController() const {
    if (ViewController *presented = presentedViewController())
        return presented;
    return topViewController();
}

QList<ViewController *> NavigationController::childViewControllersOnScreen() const {
    ViewController *top = topViewController();
    return top ? QList<ViewController *>{top} : QList<ViewController *>{};
}

void NavigationController::setNavigationBarHidden(bool hidden) {
    m_barHidden = hidden;
    m_bar->setVisible(!hidden);
    if (ViewController *top = topViewController())
        top->setGeometry(contentRect());
}

// The area below the bar: for a stack of 320 by 480 it is 320 by 416 at y 64, or the whole stack
// when the bar is hidden.
QRect NavigationController::contentRect() const {
    const int top = m_barHidden ? 0 : NavigationBar::Height;
    return QRect(0, top, width(), height() - top);
}

void NavigationController::resizeEvent(QResizeEvent *) {
    m_bar->setGeometry(0, 0, width(), NavigationBar::Height);
    // A covered screen takes the stack's size as it is uncovered, not while it slides away.
    if (ViewController *top = topViewController())
        top->setGeometry(contentRect());
}

void NavigationController::showTopItem() {
    ViewController *top = topViewController();
    m_bar->showItem(top ? top->navigationItem() : nullptr, m_stack.size() > 1);
}

void NavigationController::finishTransition() {
    Animation::finish(m_animation);
}

void NavigationController::pushViewController(ViewController *controller, bool animated) {
    setViewControllers(viewControllers() << controller, animated);
}

// The last screen is never popped; the result is then null. The screen returned is due for
// deletion through deleteLater(), so a caller must not hold on to it.
ViewController *NavigationController::popViewController(bool animated) {
    finishTransition();
    const auto list = viewControllers();
    if (list.size() < 2)
        return nullptr;
    popToViewController(list.at(list.size() - 2), animated);
    return list.last();
}

QList<ViewController *> NavigationController::popToRootViewController(bool animated) {
    const auto list = viewControllers();
    return list.isEmpty() ? QList<ViewController *>{} : popToViewController(list.first(), animated);
}

QList<ViewController *> NavigationController::popToViewController(ViewController *controller, bool animated) {
    const auto list = viewControllers();
    const int index = list.indexOf(controller);
    if (index < 0)
        return {};
    // Keeps `controller` itself: from A, B, C, D, popping to B keeps mid(0, 2), that is A and B,
    // and returns C and D.
    return setViewControllers(list.mid(0, index + 1), animated);
}

QList<ViewController *> NavigationController::setViewControllers(const QList<ViewController *> &controllers,
                                                                 bool animated) {
    finishTransition();
    const auto list = viewControllers();
    ViewController *outgoing = topViewController();
    ViewController *incoming = controllers.isEmpty() ? nullptr : controllers.last();
    // An empty list is refused, so a stack that has a top screen keeps one, and an unchanged list
    // sends no stackChanged().
    if (!incoming || (incoming == outgoing && controllers == list))
        return {};
    QList<ViewController *> removed;
    for (ViewController *vc : list) {
        if (!controllers.contains(vc))
            removed.append(vc);
    }
    m_stack.clear();
    for (ViewController *vc : controllers) {
        // Only screens new to the stack are adopted, sized and hidden. One already on it keeps its
        // geometry until it is uncovered.
        if (!list.contains(vc)) {
            vc->setParent(this);
            vc->setParentViewController(this);
            vc->setGeometry(contentRect());
            vc->hide();
        }
        m_stack.append(vc);
    }
    // Only screens below the top changed, as when A, B, C becomes A, C. Nothing slides, so B can
    // go at once, but the bar is refreshed because the back button may have to come or go.
    if (incoming == outgoing) {
        showTopItem();
        Q_EMIT stackChanged();
        discard({removed.cbegin(), removed.cend()});
    } else {
        // A screen new to the stack comes in as a push; one already on it is uncovered as a pop.
        transition(outgoing, incoming, !list.contains(incoming), animated, removed);
    }
    return removed;
}

// Takes guarded pointers because a screen may be destroyed while the slide still runs.
// deleteLater() leaves a screen alive until control is back in the event loop, in case one of its
// own handlers started the pop.
void NavigationController::discard(const QList<QPointer<ViewController>> &screens) {
    for (const auto &vc : screens) {
        if (vc) {
            vc->setParentViewController(nullptr);
            vc->deleteLater();
        }
    }
}

void NavigationController::transition(ViewController *outgoing, ViewController *incoming, bool pushing, bool animated,
                                      QList<ViewController *> removed) {
    // Read once and reused when the slide ends, so that each begin has its matching end even if
    // the stack leaves the screen meanwhile.
    const bool onScreen = isOnScreen();
    if (onScreen) {
        if (outgoing)
            outgoing->beginAppearanceTransition(false, animated);
        incoming->beginAppearanceTransition(true, animated);
    }
    // Before the incoming screen shows: what the stack's owner makes of the change may resize the stack, and a
    // screen that shows at its final size lays out once.
    Q_EMIT stackChanged();
    showTopItem();
    incoming->setGeometry(contentRect());
    incoming->show();
    // A pushed screen slides in above the old one; on a pop the old one must lie above, to slide
    // off and uncover the other. The bar is raised last and stays over both.
    if (pushing)
        incoming->raise();
    else if (outgoing)
        outgoing->raise();
    m_bar->raise();
    FocusLanding::moveInto(incoming);

    // Taken after stackChanged(), whose receivers may resize the stack, and then fixed for the
    // whole slide.
    const int w = width();
    QPointer<ViewController> in(incoming), out(outgoing);
    const QRect content = contentRect();
    auto step = [in, out, pushing, w, content](qreal t) {
        // The screen on top slides across; the one below moves a third of the way, as on the phone.
        if (pushing) {
            // With w = 320 a push moves the new screen from 320 through 160 to 0, and the old one
            // from 0 through -53 to -107. A pop runs the same paths backwards.
            if (in)
                in->move(qRound(w * (1 - t)), content.y());
            if (out)
                out->move(qRound(-w / 3.0 * t), content.y());
        } else {
            if (out)
                out->move(qRound(w * t), content.y());
            if (in)
                in->move(qRound(-w / 3.0 * (1 - t)), content.y());
        }
    };
    QList<QPointer<ViewController>> doomed(removed.cbegin(), removed.cend());
    auto done = [in, out, onScreen, doomed, content] {
        // The outgoing screen is hidden before it moves back, so the jump is not seen. Without the
        // move, a covered screen would keep its shifted place, such as x -107.
        if (out) {
            out->hide();
            out->move(content.topLeft());
        }
        if (in)
            in->move(content.topLeft());
        if (onScreen) {
            if (out)
                out->endAppearanceTransition();
            if (in)
                in->endAppearanceTransition();
        }
        if (in)
            FocusLanding::moveInto(in);
        discard(doomed);
    };
    // With no outgoing screen, as for the first push, or with the stack not visible, there is
    // nothing to slide and the duration is 0.
    m_animation = Animation::run(this, (animated && outgoing && isVisible()) ? PushDuration : 0, step, done);
}
