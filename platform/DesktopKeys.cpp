/*
 * Turns desktop keys and the mouse's back button into the app's own moves: back, refresh, scroll,
 * change of tab and submit. One watcher sees the events before the widgets do and swallows those
 * it acts on by returning true; the rest go on to the widget. Each move first finds what lies on
 * top, through Covering and the presented screens, so that nothing under a panel reacts. Panels
 * and forms register their back action and submit button in two tables keyed by widget.
 */
#include "platform/DesktopKeys.h"

#include "platform/AppEvents.h"
#include "platform/Covering.h"
#include "platform/FocusLanding.h"
#include "platform/Keyboard.h"
#include "platform/NavigationController.h"
#include "platform/RefreshControl.h"
#include "platform/ScrollView.h"
#include "platform/TabBarController.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// Keyed by bare address, so an entry must go when its widget is destroyed, or a later widget at
// the same address would inherit it.
QHash<const QWidget *, std::function<void()>> &backHandlers() {
    static QHash<const QWidget *, std::function<void()>> handlers;
    return handlers;
}

// The button may be destroyed before its form, so it is held by a QPointer and reads as null from
// then on.
QHash<const QWidget *, QPointer<QAbstractButton>> &submitButtons() {
    static QHash<const QWidget *, QPointer<QAbstractButton>> buttons;
    return buttons;
}

bool isBackKey(const QKeyEvent *key) {
    // The keypad flag is dropped so that an arrow key that carries it still matches Alt+Left.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) || key->key() == Qt::Key_Back ||
           (key->key() == Qt::Key_Left && modifiers == Qt::AltModifier);
}

class KeyWatcher : public QObject {
protected:
    // Handed the events of its kinds of every object, the web engine's too.
    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (!watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        switch (type) {
        // A widget is polished once before it first shows, so this reaches text boxes wherever
        // they are created.
        case QEvent::Polish:
            // The phone's text boxes never take a Tab: it moves on to the next control.
            if (auto *text = qobject_cast<QTextEdit *>(widget))
                text->setTabChangesFocus(true);
            else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
                plain->setTabChangesFocus(true);
            return false;
        case QEvent::KeyPress:
            return keyPressed(widget, static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            return mouseButton(widget, static_cast<QMouseEvent *>(event));
        default:
            return false;
        }
    }

private:
    // The first rule that matches decides. Back comes first, so Escape never reaches a widget of
    // the app's windows; windows of another class keep their keys.
    static bool keyPressed(QWidget *widget, QKeyEvent *key) {
        auto *window = qobject_cast<Window *>(widget->window());
        if (!window)
            return false;
        if (isBackKey(key)) {
            // Holding the key goes back one step, not through the whole stack; the repeats are
            // swallowed too.
            if (!key->isAutoRepeat())
                DesktopKeys::goBack(window);
            return true;
        }
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_F5 || (key->key() == Qt::Key_R && modifiers == Qt::ControlModifier))
            return key->isAutoRepeat() || DesktopKeys::refresh(window);
        // Text inputs keep these keys for their caret. Repeats are let through, so holding Page
        // Down goes on scrolling.
        if (modifiers == Qt::NoModifier && !Keyboard::isTextInput(widget) && DesktopKeys::scroll(window, key->key()))
            return true;
        if (modifiers == Qt::ControlModifier && DesktopKeys::switchTab(window, key->key()))
            return true;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || !qobject_cast<QLineEdit *>(widget) || !DesktopKeys::submitButton(widget))
            return false;
        // Enter is swallowed once a submit button is found, even when submit() does not click it
        // because it is hidden.
        if (!key->isAutoRepeat())
            DesktopKeys::submit(widget);
        return true;
    }

    static bool mouseButton(QWidget *widget, QMouseEvent *mouse) {
        auto *window = qobject_cast<Window *>(widget->window());
        if (!window)
            return false;
        // The press goes back, and the release is swallowed with it so that no widget gets half a
        // click.
        if (mouse->button() == Qt::BackButton) {
            if (mouse->type() == QEvent::MouseButtonPress)
                DesktopKeys::goBack(window);
            return true;
        }
        return false;
    }
};

} // namespace

void DesktopKeys::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    AppEvents::watch(new KeyWatcher,
                     {QEvent::Polish, QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

void DesktopKeys::setBackHandler(QWidget *panel, std::function<void()> back) {
    // Connects only for a panel not yet in the table; a second call replaces the handler without
    // adding another connection.
    if (!backHandlers().contains(panel))
        QObject::connect(panel, &QObject::destroyed, [panel] { backHandlers().remove(panel); });
    backHandlers().insert(panel, std::move(back));
}

void DesktopKeys::setSubmitButton(QWidget *form, QAbstractButton *submit) {
    if (!submitButtons().contains(form))
        QObject::connect(form, &QObject::destroyed, [form] { submitButtons().remove(form); });
    submitButtons().insert(form, submit);
}

QAbstractButton *DesktopKeys::submitButton(const QWidget *field) {
    // Starts at the field itself and walks outwards, so the innermost form wins. A form whose
    // button is gone is passed over for the next one out.
    for (const QWidget *w = field; w; w = w->parentWidget()) {
        if (QAbstractButton *submit = submitButtons().value(w))
            return submit;
    }
    return nullptr;
}

bool DesktopKeys::submit(const QWidget *field) {
    QAbstractButton *button = submitButton(field);
    if (!button)
        return false;
    // The result says that a submit button exists, not that it was clicked.
    if (button->isVisible())
        button->click();
    return true;
}

namespace {

// The cancel of a panel on top; a panel with none stays.
bool closePanel(const QWidget *panel) {
    // A copy, because the handler may destroy its panel, which removes the table's entry while the
    // handler is still running.
    const std::function<void()> back = backHandlers().value(panel);
    if (!back)
        return false;
    back();
    return true;
}

} // namespace

namespace {

// The screen on top of `window`, or null under a panel of the window.
ViewController *screenOnTop(Window *window) {
    ViewController *top = window->rootViewController();
    if (!top || Covering::topOverlay(window))
        return nullptr;
    top = top->topPresented();
    return top->shownLeaf();
}

// What the keys scroll: the scroller the focus is in, else the one that shows most of the screen on top.
ScrollView *scrollerOnTop(Window *window) {
    // The focus may lie in a panel over the window, whose own scroller is then found here, though
    // screenOnTop() gives none.
    for (QWidget *w = QApplication::focusWidget(); w && w->window() == window; w = w->parentWidget()) {
        if (auto *scroller = qobject_cast<ScrollView *>(w); scroller && !Covering::isCovered(scroller))
            return scroller;
    }
    ViewController *screen = screenOnTop(window);
    ScrollView *largest = nullptr;
    for (ScrollView *scroller : screen ? screen->findChildren<ScrollView *>() : QList<ScrollView *>()) {
        // Compares areas: 300 by 600 beats 300 by 200, and of two equal ones the first found
        // stays.
        if (scroller->isVisible() && !Covering::isCovered(scroller) &&
            (!largest || scroller->height() * scroller->width() > largest->height() * largest->width()))
            largest = scroller;
    }
    return largest;
}

} // namespace

bool DesktopKeys::refresh(Window *window) {
    ScrollView *scroller = scrollerOnTop(window);
    // False lets the key go on to the widget when there is nothing to refresh or a refresh is
    // already running.
    if (!scroller || !scroller->refreshHeader() || scroller->isHeaderRefreshing())
        return false;
    scroller->headerBeginRefreshing();
    return true;
}

bool DesktopKeys::scroll(Window *window, int key) {
    if (key != Qt::Key_PageUp && key != Qt::Key_PageDown && key != Qt::Key_Home && key != Qt::Key_End)
        return false;
    ScrollView *scroller = scrollerOnTop(window);
    if (!scroller)
        return false;
    // At the end of a list that loads more, the keys that go down load it, as a pull past the end does.
    RefreshControl *footer = scroller->refreshFooter();
    // Must come before the check for room to scroll, or a list too short to scroll could not load
    // more by key.
    if ((key == Qt::Key_PageDown || key == Qt::Key_End) && scroller->contentOffsetY() >= scroller->maxOffsetY() &&
        footer && footer->isVisible() && !scroller->isFooterRefreshing()) {
        scroller->footerBeginRefreshing();
        return true;
    }
    if (scroller->maxOffsetY() <= scroller->minOffsetY())
        return false;
    // A page is the view less a line, so the line at its edge shows again.
    const qreal page = qMax<qreal>(scroller->height() - 44, scroller->height() / 2.0);
    qreal offset = scroller->contentOffsetY();
    if (key == Qt::Key_Home)
        offset = scroller->minOffsetY();
    else if (key == Qt::Key_End)
        offset = scroller->maxOffsetY();
    else
        offset += key == Qt::Key_PageDown ? page : -page;
    // In a view 600 high a page is 556: Page Down from offset 700 would reach 1256 and stops at a
    // maximum of 1000. In one 60 high a page is half the height, 30, as 60 less 44 leaves only 16.
    scroller->setContentOffsetY(qBound(scroller->minOffsetY(), offset, scroller->maxOffsetY()));
    return true;
}

bool DesktopKeys::switchTab(Window *window, int key) {
    auto *tabs = qobject_cast<TabBarController *>(window->rootViewController());
    // Without a tab bar the count is 0, which also keeps the remainder below from dividing by
    // zero.
    const int count = tabs ? int(tabs->viewControllers().size()) : 0;
    int index = -1;
    if (key == Qt::Key_PageDown || key == Qt::Key_PageUp)
        index = count ? (tabs->selectedIndex() + (key == Qt::Key_PageDown ? 1 : count - 1)) % count : -1;
    else if (key >= Qt::Key_1 && key <= Qt::Key_9)
        index = key - Qt::Key_1;
    // The page keys wrap around: with 4 tabs, Page Up from 0 gives (0 + 3) % 4 = 3 and Page Down
    // from 3 gives 0. Ctrl+5 would be index 4, which is no tab, so the key goes on.
    if (index < 0 || index >= count)
        return false;
    // The key is swallowed but the tab stays while a screen or panel lies over the tabs.
    if (tabs->topPresented() != tabs || Covering::topOverlay(window))
        return true;
    tabs->setSelectedIndex(index);
    // Off the tab bar's button too, which a change of tab by its button keeps.
    ViewController *selected = tabs->selectedViewController();
    // Without any focus this holds too, so the next key has a place to start from.
    if (selected && !selected->isAncestorOf(QApplication::focusWidget()))
        FocusLanding::moveInto(selected);
    return true;
}

// Closes only the topmost thing: a panel over the window, else a panel in the screen, else the
// screen itself. A panel without a back handler ends the search with false, and what it covers
// stays as it is.
bool DesktopKeys::goBack(Window *window) {
    if (QWidget *overlay = Covering::topOverlay(window))
        return closePanel(overlay);
    ViewController *top = window->rootViewController();
    if (!top)
        return false;
    top = top->topPresented();
    ViewController *screen = top->shownLeaf();
    if (QWidget *panel = Covering::topPanel(screen))
        return closePanel(panel);
    NavigationController *nav = screen->navigationController();
    // The first screen of a stack cannot be popped; it can be left only when something presented
    // it.
    const bool pushed = nav && nav->viewControllers().size() > 1;
    if (!pushed && !top->presentingViewController())
        return false;
    // A screen that may not be left stays, yet the call returns true, as there was a screen to go
    // back from.
    if (top->mayBeLeft())
        screen->keyBack();
    return true;
}
