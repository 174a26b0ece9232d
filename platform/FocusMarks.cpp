#include "platform/FocusMarks.h"

#include "platform/Accessibility.h"
#include "platform/AccessibleRow.h"
#include "platform/Button.h"
#include "platform/Covering.h"
#include "platform/Keyboard.h"
#include "platform/LinkedText.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/TabChain.h"
#include "platform/TableViewCell.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHash>
#include <QPointer>

#include <algorithm>

namespace {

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

} // namespace

QString FocusMarks::wordsOf(const QWidget *widget) {
    if (!widget->accessibleName().isEmpty())
        return widget->accessibleName();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    // A text with links, as a post's, reads as what it says.
    if (const auto *linked = dynamic_cast<const LinkedText *>(widget))
        return Accessibility::spoken(linked->linkedText());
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

QWidget *FocusMarks::alikeIn(const QWidget *area, const QMetaObject *kind, const QString &words) {
    const auto widgets = area->findChildren<QWidget *>();
    const auto alike = std::find_if(widgets.cbegin(), widgets.cend(), [area, kind, &words](const QWidget *w) {
        return w->metaObject() == kind && !words.isEmpty() && wordsOf(w) == words && w->isVisibleTo(area);
    });
    return alike != widgets.cend() ? *alike : nullptr;
}

void FocusMarks::mark(QWidget *focus) {
    const QString words = wordsOf(focus);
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

QWidget *FocusMarks::markedBarButton(QWidget *screen) {
    QWidget *control = focusMarks().value(screen).control;
    return control && !screen->isAncestorOf(control) && control->isVisible() && control->isEnabled() &&
                   (control->focusPolicy() & Qt::TabFocus) && !Covering::isCovered(control)
               ? control
               : nullptr;
}

QWidget *FocusMarks::markedControl(QWidget *screen) {
    const auto mark = focusMarks().constFind(screen);
    auto *window = qobject_cast<Window *>(screen->window());
    if (mark == focusMarks().cend() || !window)
        return nullptr;
    const QList<QWidget *> chain = TabChain::of(window);
    const auto alike = std::find_if(chain.cbegin(), chain.cend(), [screen, &mark](const QWidget *w) {
        return screen->isAncestorOf(w) && mark->kind == w->metaObject()->className() && wordsOf(w) == mark->words;
    });
    return alike != chain.cend() ? *alike : nullptr;
}
