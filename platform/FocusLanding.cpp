#include "platform/FocusLanding.h"

#include "platform/Covering.h"
#include "platform/FocusMarks.h"
#include "platform/Keyboard.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/TabChain.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// Where the focus landed as a screen arrived, while nothing has moved it since: the content a screen loads may come
// after it, and the focus then goes on to the content's first control. Few screens arrive at once.
struct Arrival {
    QPointer<QWidget> screen;
    QPointer<QWidget> landed;
};

QList<Arrival> &arrivals() {
    static QList<Arrival> arrived;
    return arrived;
}

// Where the focus landed as `screen` arrived, if it is still there.
QWidget *landedOn(const QWidget *screen) {
    const QList<Arrival> &arrived = arrivals();
    const auto arrival =
        std::find_if(arrived.cbegin(), arrived.cend(), [screen](const Arrival &a) { return a.screen == screen; });
    return arrival != arrived.cend() ? arrival->landed.data() : nullptr;
}

void noteArrival(QWidget *screen, QWidget *landed) {
    arrivals().removeIf([screen](const Arrival &a) { return !a.screen || a.screen == screen; });
    if (landed)
        arrivals().append(Arrival{screen, landed});
}

// Whether `widget` is a control of `area`: inside it, or a field to type in that `area`, the screen on top of its
// stack, lays in the stack's bar, as a search box.
bool holds(const QWidget *area, const QWidget *widget) {
    if (area->isAncestorOf(widget))
        return true;
    auto *screen = qobject_cast<const ViewController *>(area);
    NavigationController *nav = screen ? screen->navigationController() : nullptr;
    return nav && nav->topViewController() == screen && nav->navigationBar()->isAncestorOf(widget) &&
           Keyboard::isTextInput(widget);
}

// The control each screen that named one lands on.
QHash<const QWidget *, QPointer<QWidget>> &landings() {
    static QHash<const QWidget *, QPointer<QWidget>> controls;
    return controls;
}

// The first control of `area` Tab reaches, else `area`; the control `area` lands on where it named one.
QWidget *firstControlOf(QWidget *area) {
    if (QWidget *landing = landings().value(area); landing && TabChain::reaches(landing))
        return landing;
    auto *window = qobject_cast<Window *>(area->window());
    const QList<QWidget *> chain = window ? TabChain::of(window) : QList<QWidget *>();
    const auto first = std::find_if(chain.cbegin(), chain.cend(), [area](const QWidget *w) { return holds(area, w); });
    return first != chain.cend() ? *first : area;
}

// Arriving on `screen`, the focus goes where the eye goes: to its first control, a field to type in too, else to the
// screen, which a screen reader names by its title.
void focusArrival(QWidget *screen) {
    QWidget *first = firstControlOf(screen);
    noteArrival(screen, first);
    first->setFocus(Qt::OtherFocusReason);
}

// Where the focus goes as the first content after its arrival is on `screen`: on to its first control, while it is
// still where it landed; the first content decides, later replies only change what is there.
void landOnContent(QWidget *screen) {
    QWidget *landed = landedOn(screen);
    noteArrival(screen, nullptr);
    if (!landed || landed != QApplication::focusWidget() || Covering::isCovered(screen))
        return;
    QWidget *first = firstControlOf(screen);
    // Nothing to land on yet: the next content may bring it.
    if (first == screen)
        noteArrival(screen, first);
    else if (first != landed)
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace

void FocusLanding::setLanding(QWidget *screen, QWidget *control) {
    if (!landings().contains(screen))
        QObject::connect(screen, &QObject::destroyed, [screen] { landings().remove(screen); });
    landings().insert(screen, control);
}

void FocusLanding::focusFirstIn(QWidget *area) {
    firstControlOf(area)->setFocus(Qt::OtherFocusReason);
}

void FocusLanding::focusMovedTo(QWidget *now) {
    arrivals().removeIf([now](const Arrival &a) { return a.landed != now; });
}

void FocusLanding::moveInto(QWidget *screen) {
    if (auto *controller = qobject_cast<ViewController *>(screen))
        screen = controller->shownLeaf();
    QWidget *focus = QApplication::focusWidget();
    if (!screen->isVisible() || Covering::isCovered(screen) ||
        (focus && screen->isAncestorOf(focus) && !Covering::isCovered(focus)))
        return;
    QWidget *panel = Covering::topPanel(screen);
    QWidget *area = panel ? panel : screen;
    // Back on a screen, the control that had the focus takes it again, though the screen may still be sliding in.
    QWidget *last = area->focusWidget();
    QWidget *rebuilt = panel ? nullptr : FocusMarks::markedControl(screen);
    QWidget *marked = panel ? nullptr : FocusMarks::markedBarButton(screen);
    // A list that loaded again meanwhile may show another row in the control that had the focus: the focus goes
    // with the row it was on.
    const bool moved = rebuilt && last && FocusMarks::wordsOf(last) != FocusMarks::wordsOf(rebuilt);
    if (marked)
        marked->setFocus(Qt::OtherFocusReason);
    else if (!moved && last && last != area && area->isAncestorOf(last) && last->isVisible() && last->isEnabled() &&
             (last->focusPolicy() & Qt::TabFocus))
        last->setFocus(Qt::OtherFocusReason);
    else if (panel)
        focusFirstIn(panel);
    else if (rebuilt)
        rebuilt->setFocus(Qt::OtherFocusReason);
    else
        focusArrival(screen);
}

void FocusLanding::contentArrived(QWidget *screen) {
    if (!landedOn(screen) || landedOn(screen) != QApplication::focusWidget())
        return;
    // Once the content is laid out and the screen has arrived: while it slides in, a control lies where the slide
    // has it, and a field at the right of its row may still be outside the window while the row below shows.
    QTimer::singleShot(0, screen, [screen] {
        auto *controller = qobject_cast<ViewController *>(screen);
        if (controller && controller->appearance() == ViewController::Appearance::Appearing)
            QObject::connect(
                controller, &ViewController::appeared, screen, [screen] { landOnContent(screen); },
                Qt::SingleShotConnection);
        else
            landOnContent(screen);
    });
}

void FocusLanding::moveToTop(Window *window) {
    if (QWidget *overlay = Covering::topOverlay(window)) {
        focusFirstIn(overlay);
        return;
    }
    ViewController *top = window->rootViewController();
    if (!top)
        return;
    top = top->topPresented();
    moveInto(top);
}
