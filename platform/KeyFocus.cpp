#include "platform/KeyFocus.h"

#include "platform/AccessibleRow.h"
#include "platform/AppEvents.h"
#include "platform/Button.h"
#include "platform/Keyboard.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/ScrollView.h"
#include "platform/TableViewCell.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// The child of `window` that holds `widget`.
const QWidget *branchOf(const QWidget *widget, const QWidget *window) {
    const QWidget *branch = widget;
    while (branch && branch->parentWidget() != window)
        branch = branch->parentWidget();
    return branch;
}

// Where `widget` shows in its window, clipped by every container; empty when it is scrolled or paged away.
QRect shownRect(const QWidget *widget) {
    const QWidget *window = widget->window();
    QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        rect &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return rect & window->rect();
}

constexpr const char *Shade = "keyFocusShade";

// The modal panels alive, in a set: every widget that shows or hides is asked whether it is one.
QSet<const QWidget *> &modalPanels() {
    static QSet<const QWidget *> panels;
    return panels;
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
            (KeyFocus::isModalPanel(above) || (above->property(Shade).toBool() && above->geometry().contains(middle))))
            return true;
    }
    return false;
}

bool takesTab(const QWidget *widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible() &&
           !widget->focusProxy() && !KeyFocus::isCovered(widget) && !shownRect(widget).isEmpty();
}

} // namespace

QList<QList<QWidget *>> KeyFocus::inLines(QList<QWidget *> widgets, const QWidget *origin) {
    const auto rectOf = [origin](const QWidget *w) { return QRect(w->mapTo(origin, QPoint(0, 0)), w->size()); };
    std::stable_sort(widgets.begin(), widgets.end(), [&rectOf](const QWidget *a, const QWidget *b) {
        const QRect ra = rectOf(a), rb = rectOf(b);
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    QList<QList<QWidget *>> lines;
    QRect lineRect;
    for (QWidget *widget : std::as_const(widgets)) {
        const QRect rect = rectOf(widget);
        if (lines.isEmpty() || rect.center().y() > lineRect.bottom()) {
            lines.append(QList<QWidget *>());
            lineRect = rect;
        }
        lines.last().append(widget);
    }
    for (QList<QWidget *> &line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [&rectOf](const QWidget *a, const QWidget *b) { return rectOf(a).left() < rectOf(b).left(); });
    return lines;
}

QList<QWidget *> KeyFocus::inReadingOrder(QList<QWidget *> widgets, const QWidget *origin) {
    QList<QWidget *> ordered;
    for (const QList<QWidget *> &line : inLines(std::move(widgets), origin))
        ordered += line;
    return ordered;
}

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

void setLanding(QWidget *screen, QWidget *landed) {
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
    if (QWidget *landing = landings().value(area); landing && takesTab(landing))
        return landing;
    auto *window = qobject_cast<Window *>(area->window());
    const QList<QWidget *> chain = window ? KeyFocus::tabChain(window) : QList<QWidget *>();
    const auto first = std::find_if(chain.cbegin(), chain.cend(), [area](const QWidget *w) { return holds(area, w); });
    return first != chain.cend() ? *first : area;
}

void focusFirstIn(QWidget *area) {
    firstControlOf(area)->setFocus(Qt::OtherFocusReason);
}

// Arriving on `screen`, the focus goes where the eye goes: to its first control, a field to type in too, else to the
// screen, which a screen reader names by its title.
void focusArrival(QWidget *screen) {
    QWidget *first = firstControlOf(screen);
    setLanding(screen, first);
    first->setFocus(Qt::OtherFocusReason);
}

// What the focus was last on in each screen, by its kind and its words: a control rebuilt while its screen was
// covered, as a list's rows are when it loads again, takes the focus back when the screen shows again.
struct FocusMark {
    QByteArray kind;
    QString words;
    QPointer<QWidget> control;
};

QHash<const QWidget *, FocusMark> &focusMarks() {
    static QHash<const QWidget *, FocusMark> marks;
    return marks;
}

// Whether `control` of `bar` is the bar's back button or one of the items `screen` gives the bar.
bool isBarItemOf(ViewController *screen, const NavigationBar *bar, const QWidget *control) {
    const NavigationItem *item = screen->navigationItem();
    const std::initializer_list<const QWidget *> items{item->leftItem(), item->rightItem(), item->titleView()};
    return control == bar->backButton() || std::any_of(items.begin(), items.end(), [control](const QWidget *own) {
               return own && (own == control || own->isAncestorOf(control));
           });
}

void markFocus(QWidget *focus) {
    const QString words = KeyFocus::wordsOf(focus);
    QWidget *screen = focus;
    while (screen && !qobject_cast<ViewController *>(screen))
        screen = screen->parentWidget();
    // A button of the navigation bar is the screen's it shows for; one the bar still shows of a screen just gone, as
    // the focus passes over it while the bar changes, is no one's.
    auto *nav = qobject_cast<NavigationController *>(screen);
    if (nav && nav->navigationBar()->isAncestorOf(focus) && !Keyboard::isTextInput(focus)) {
        ViewController *top = nav->topViewController();
        if (top && !isBarItemOf(top, nav->navigationBar(), focus))
            return;
        screen = top;
    }
    if (!screen || words.isEmpty())
        return;
    if (!focusMarks().contains(screen))
        QObject::connect(screen, &QObject::destroyed, [screen] { focusMarks().remove(screen); });
    focusMarks().insert(screen, {focus->metaObject()->className(), words, focus});
}

// The button of the navigation bar the focus was last on in `screen`, if it still shows for it.
QWidget *markedBarButton(QWidget *screen) {
    QWidget *control = focusMarks().value(screen).control;
    return control && !screen->isAncestorOf(control) && control->isVisible() && control->isEnabled() &&
                   (control->focusPolicy() & Qt::TabFocus) && !KeyFocus::isCovered(control)
               ? control
               : nullptr;
}

// The control of `screen` alike to the one the focus was last on there, if it was rebuilt.
QWidget *markedControl(QWidget *screen) {
    const auto mark = focusMarks().constFind(screen);
    auto *window = qobject_cast<Window *>(screen->window());
    if (mark == focusMarks().cend() || !window)
        return nullptr;
    const QList<QWidget *> chain = KeyFocus::tabChain(window);
    const auto alike = std::find_if(chain.cbegin(), chain.cend(), [screen, &mark](const QWidget *w) {
        return screen->isAncestorOf(w) && mark->kind == w->metaObject()->className() &&
               KeyFocus::wordsOf(w) == mark->words;
    });
    return alike != chain.cend() ? *alike : nullptr;
}

// Where the focus was before each panel took it.
QHash<const QWidget *, QPointer<QWidget>> &focusBeforeOverlay() {
    static QHash<const QWidget *, QPointer<QWidget>> before;
    return before;
}

class OverlayWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Handed the show and hide of every object.
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        auto *window = qobject_cast<Window *>(widget->window());
        const bool overlay = window && widget->parentWidget() == window && KeyFocus::isModalOverlay(widget);
        if (!overlay && !(window && KeyFocus::isModalPanel(widget)))
            return false;
        QWidget *focus = QApplication::focusWidget();
        if (type == QEvent::Show) {
            if ((focus && (focus == widget || widget->isAncestorOf(focus))) ||
                (!overlay && KeyFocus::isCovered(widget)))
                return false;
            focusBeforeOverlay().insert(widget, focus);
            if (overlay)
                KeyFocus::moveToTop(window);
            else
                focusFirstIn(widget);
            return false;
        }
        const QPointer<QWidget> before = focusBeforeOverlay().take(widget);
        if (focus && focus != widget && !widget->isAncestorOf(focus) && !KeyFocus::isCovered(focus))
            return false;
        if (before && before->isVisible() && !KeyFocus::isCovered(before))
            before->setFocus(Qt::OtherFocusReason);
        else
            KeyFocus::moveToTop(window);
        return false;
    }
};

// A touch: the tap being handed out, from the widget it landed on until its delivery has ended, or a finger still
// down, as a drag's.
struct Touch {
    QPointer<QWidget> on;
    // In its window.
    QPoint at;
    bool down = false;
};

Touch &tapInHand() {
    static Touch tap;
    return tap;
}

Touch touchNow() {
    if (tapInHand().on)
        return tapInHand();
    return {nullptr, {}, QGuiApplication::mouseButtons() != Qt::NoButton};
}

// What let the focus go, while it is nowhere.
Touch &letGo() {
    static Touch touch;
    return touch;
}

// A control laid over `tapped` that lets taps through to it, as a box's cells, under the point `at` of its window: a
// tap there is on that control too.
QWidget *controlOver(QWidget *tapped, const QPoint &at) {
    QWidget *over = nullptr;
    for (QWidget *child : tapped->findChildren<QWidget *>()) {
        if (child->testAttribute(Qt::WA_TransparentForMouseEvents) && (child->focusPolicy() & Qt::ClickFocus) &&
            takesTab(child) && shownRect(child).contains(at) && (!over || over->isAncestorOf(child)))
            over = child;
    }
    return over;
}

// Whether Qt gives a tap on `tapped` to a control itself: it or a widget holding it takes the focus by a click.
bool takesTapFocus(const QWidget *tapped) {
    for (const QWidget *w = tapped; w; w = w->parentWidget()) {
        if ((w->focusPolicy() & Qt::ClickFocus) && w->isEnabled())
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

class TapWatcher : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Handed the presses and releases of every object: the widget tapped first, then each parent it goes on to
        // with the same event.
        auto *mouse = static_cast<QMouseEvent *>(event);
        const bool handedOn = tapInHand().on && event->type() == m_type && mouse->timestamp() == m_timestamp;
        if (!watched->isWidgetType() || handedOn)
            return false;
        m_type = event->type();
        m_timestamp = mouse->timestamp();
        auto *widget = static_cast<QWidget *>(watched);
        const QPoint at = widget->mapTo(widget->window(), mouse->position().toPoint());
        tapInHand() = {widget, at, true};
        // Posted now, it runs once this event has been handed out.
        QMetaObject::invokeMethod(
            this, [] { tapInHand() = {}; }, Qt::QueuedConnection);
        // What a user taps takes the focus, a control that lets the tap through to what lies under it too.
        if (m_type == QEvent::MouseButtonPress && !takesTapFocus(widget)) {
            if (QWidget *over = controlOver(widget, at))
                over->setFocus(Qt::MouseFocusReason);
        }
        return false;
    }

private:
    QEvent::Type m_type = QEvent::None;
    quint64 m_timestamp = 0;
};

// A touch that let the focus go gives it to the control it landed on, else to what shows on top itself, never back
// to a control the rules would choose: the touch has put that away.
void focusAfterTouch(Window *window, const Touch &touch) {
    QWidget *tapped = touch.on ? controlOver(touch.on, touch.at) : nullptr;
    for (QWidget *w = touch.on; w && !tapped && w != window; w = w->parentWidget()) {
        if (takesTab(w) && shownRect(w).contains(touch.at))
            tapped = w;
    }
    if (tapped) {
        tapped->setFocus(Qt::MouseFocusReason);
        return;
    }
    if (QWidget *overlay = KeyFocus::topOverlay(window)) {
        focusFirstIn(overlay);
        return;
    }
    ViewController *top = window->rootViewController();
    if (!top)
        return;
    top = top->topPresented()->shownLeaf();
    QWidget *panel = KeyFocus::topPanel(top);
    (panel ? panel : top)->setFocus(Qt::OtherFocusReason);
}

} // namespace

void KeyFocus::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    AppEvents::watch(new OverlayWatcher, {QEvent::Show, QEvent::Hide});
    AppEvents::watch(new TapWatcher, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
    // Whatever takes the focus on a covered screen (a click during a slide, a screen's own call) gives it up to
    // what is on top.
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        static bool moving = false;
        if (now)
            arrivals().removeIf([now](const Arrival &a) { return a.landed != now; });
        auto *window = now ? qobject_cast<Window *>(now->window()) : nullptr;
        if (window && !isCovered(now))
            markFocus(now);
        if (moving || !window || !isCovered(now))
            return;
        moving = true;
        moveToTop(window);
        moving = false;
    });
    // The focus is never nowhere in an active window: a focused widget that went, or a window given back its
    // activation by another (the web engine's view shows as a window of its own for a moment), leaves it on what is
    // on top once the change has settled; a touch that let it go, on what the touch chose.
    const auto regain = [] {
        QTimer::singleShot(0, qApp, [] {
            auto *window = qobject_cast<Window *>(QApplication::activeWindow());
            if (!window || QApplication::focusWidget())
                return;
            const Touch touch = letGo();
            if (touch.down && (!touch.on || touch.on->window() == window))
                focusAfterTouch(window, touch);
            else
                moveToTop(window);
        });
    };
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [regain](QWidget *, QWidget *now) {
        letGo() = now ? Touch{} : touchNow();
        if (!now)
            regain();
    });
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [regain](QWindow *now) {
        if (now)
            regain();
    });
}

void KeyFocus::setModalPanel(QWidget *panel) {
    if (modalPanels().contains(panel))
        return;
    modalPanels().insert(panel);
    QObject::connect(panel, &QObject::destroyed, [panel] { modalPanels().remove(panel); });
}

void KeyFocus::setLanding(QWidget *screen, QWidget *control) {
    if (!landings().contains(screen))
        QObject::connect(screen, &QObject::destroyed, [screen] { landings().remove(screen); });
    landings().insert(screen, control);
}

void KeyFocus::setShade(QWidget *shade) {
    shade->setProperty(Shade, true);
}

bool KeyFocus::isModalPanel(const QWidget *widget) {
    return modalPanels().contains(widget);
}

QWidget *KeyFocus::topPanel(const QWidget *screen) {
    const auto widgets = screen->findChildren<QWidget *>();
    const auto panel = std::find_if(widgets.crbegin(), widgets.crend(), [](const QWidget *w) {
        return isModalPanel(w) && w->isVisible() && !isCovered(w);
    });
    return panel != widgets.crend() ? *panel : nullptr;
}

bool KeyFocus::isModalOverlay(const QWidget *widget) {
    auto *window = qobject_cast<const Window *>(widget->parentWidget());
    if (!window || !window->overlays().contains(const_cast<QWidget *>(widget)))
        return false;
    return widget->property("windowOverlayFills").toBool() || qobject_cast<const ViewController *>(widget);
}

QWidget *KeyFocus::topOverlay(const Window *window) {
    const QObjectList children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        auto *widget = qobject_cast<QWidget *>(*it);
        if (widget && widget->isVisible() && isModalOverlay(widget))
            return widget;
    }
    return nullptr;
}

bool KeyFocus::isCovered(const QWidget *widget) {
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
            (isModalOverlay(above) || (above->property(Shade).toBool() && above->geometry().contains(middle))))
            return true;
    }
    return false;
}

QString KeyFocus::wordsOf(const QWidget *widget) {
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    // A row has no words of its own: it reads as what it shows.
    if (qobject_cast<const TableViewCell *>(widget)) {
        QAccessibleInterface *row = QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget));
        if (auto *read = dynamic_cast<AccessibleRow *>(row))
            return read->words();
        if (row)
            return row->text(QAccessible::Name);
    }
    return QString();
}

QWidget *KeyFocus::alikeIn(const QWidget *area, const QMetaObject *kind, const QString &words) {
    const auto widgets = area->findChildren<QWidget *>();
    const auto alike = std::find_if(widgets.cbegin(), widgets.cend(), [area, kind, &words](const QWidget *w) {
        return w->metaObject() == kind && !words.isEmpty() && wordsOf(w) == words && w->isVisibleTo(area);
    });
    return alike != widgets.cend() ? *alike : nullptr;
}

void KeyFocus::moveInto(QWidget *screen) {
    if (auto *controller = qobject_cast<ViewController *>(screen))
        screen = controller->shownLeaf();
    QWidget *focus = QApplication::focusWidget();
    if (!screen->isVisible() || isCovered(screen) || (focus && screen->isAncestorOf(focus) && !isCovered(focus)))
        return;
    QWidget *panel = topPanel(screen);
    QWidget *area = panel ? panel : screen;
    // Back on a screen, the control that had the focus takes it again, though the screen may still be sliding in.
    QWidget *last = area->focusWidget();
    QWidget *rebuilt = panel ? nullptr : markedControl(screen);
    QWidget *marked = panel ? nullptr : markedBarButton(screen);
    // A list that loaded again meanwhile may show another row in the control that had the focus: the focus goes
    // with the row it was on.
    const bool moved = rebuilt && last && KeyFocus::wordsOf(last) != KeyFocus::wordsOf(rebuilt);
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

void KeyFocus::contentArrived(QWidget *screen) {
    if (!landedOn(screen) || landedOn(screen) != QApplication::focusWidget())
        return;
    // Once the content is laid out; the first content decides, later replies only change what is there.
    QTimer::singleShot(0, screen, [screen] {
        QWidget *landed = landedOn(screen);
        setLanding(screen, nullptr);
        if (!landed || landed != QApplication::focusWidget() || isCovered(screen))
            return;
        QWidget *first = firstControlOf(screen);
        // Nothing to land on yet: the next content may bring it.
        if (first == screen)
            setLanding(screen, first);
        else if (first != landed)
            first->setFocus(Qt::OtherFocusReason);
    });
}

void KeyFocus::moveToTop(Window *window) {
    if (QWidget *overlay = topOverlay(window)) {
        focusFirstIn(overlay);
        return;
    }
    ViewController *top = window->rootViewController();
    if (!top)
        return;
    top = top->topPresented();
    moveInto(top);
}

QList<QWidget *> KeyFocus::tabChain(const Window *window) {
    QList<QWidget *> chain;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (takesTab(widget))
            chain.append(widget);
    }
    return inReadingOrder(chain, window);
}

bool KeyFocus::step(Window *window, bool forward) {
    const QList<QWidget *> chain = tabChain(window);
    if (chain.isEmpty())
        return false;
    QWidget *focus = QApplication::focusWidget();
    qsizetype index = -1;
    for (QWidget *w = focus; w && index < 0 && w != window; w = w->parentWidget())
        index = chain.indexOf(w);
    // A focus on no stop, as a list keeps it when its row scrolls away, goes on from where it lies; on a screen,
    // from the screen's start.
    if (index < 0 && focus && focus != window && focus->isVisible() && !qobject_cast<ViewController *>(focus)) {
        const QPoint at = focus->mapTo(window, QPoint(0, 0));
        const auto after = std::find_if(chain.cbegin(), chain.cend(), [window, at](const QWidget *w) {
            const QPoint place = w->mapTo(window, QPoint(0, 0));
            return place.y() > at.y() || (place.y() == at.y() && place.x() >= at.x());
        });
        index = (after - chain.cbegin()) - (forward ? 1 : 0);
    }
    qsizetype next;
    if (index < 0 && !forward)
        next = chain.size() - 1;
    else
        next = (index + (forward ? 1 : chain.size() - 1)) % chain.size();
    QWidget *target = chain.at(next);
    // Tab into a list from outside it, as from the last stop back round to the content, starts at the list's top:
    // stops above its view, as a header scrolled away, would otherwise come back only by Shift+Tab.
    if (forward) {
        ScrollView *entered = nullptr;
        for (QWidget *w = target->parentWidget(); w && w != window; w = w->parentWidget()) {
            auto *list = qobject_cast<ScrollView *>(w);
            if (list && !(focus && list->isAncestorOf(focus)) && list->contentOffsetY() > list->minOffsetY())
                entered = list;
        }
        if (entered) {
            entered->setContentOffsetY(entered->minOffsetY());
            const QList<QWidget *> shown = tabChain(window);
            const auto first = std::find_if(shown.cbegin(), shown.cend(),
                                            [entered](const QWidget *w) { return entered->isAncestorOf(w); });
            if (first != shown.cend())
                target = *first;
        }
    }
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
