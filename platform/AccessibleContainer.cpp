#include "platform/AccessibleContainer.h"

#include "platform/Accessibility.h"
#include "platform/CaptionReading.h"
#include "platform/Covering.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/TabBarController.h"
#include "platform/ViewController.h"

#include <algorithm>

namespace {

// The screen a navigation bar shows the title and items of, while it shows: the top of its stack.
ViewController *screenOfBar(const QWidget *widget) {
    auto *bar = qobject_cast<const NavigationBar *>(widget);
    auto *nav = bar ? qobject_cast<NavigationController *>(bar->parentWidget()) : nullptr;
    ViewController *top = nav && !nav->isNavigationBarHidden() ? nav->topViewController() : nullptr;
    return top && top->parentWidget() == nav && !top->isHidden() ? top : nullptr;
}

// A picture, a text or a row that says nothing, as an empty title's label, an icon beside the words it stands for
// or a blank row between groups of rows.
bool saysNothing(QWidget *widget) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface || !iface->text(QAccessible::Name).trimmed().isEmpty())
        return false;
    const QAccessible::Role role = iface->role();
    return (role == QAccessible::Graphic || role == QAccessible::StaticText || role == QAccessible::ListItem ||
            role == QAccessible::PageTabList) &&
           iface->childCount() == 0;
}

} // namespace

AccessibleContainer::AccessibleContainer(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QAccessible::Role AccessibleContainer::role() const {
    auto *screen = qobject_cast<ViewController *>(widget());
    ViewController *holder = screen ? screen->parentViewController() : nullptr;
    if (QAccessibleWidget::role() == QAccessible::Pane && holder && !qobject_cast<NavigationController *>(holder) &&
        !qobject_cast<TabBarController *>(holder))
        return QAccessible::Section;
    return QAccessibleWidget::role();
}

QAccessible::State AccessibleContainer::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (saysNothing(widget()))
        state.invisible = true;
    return state;
}

QAccessibleInterface *AccessibleContainer::parent() const {
    if (ViewController *screen = screenOfBar(widget()))
        return QAccessible::queryAccessibleInterface(screen);
    return QAccessibleWidget::parent();
}

QString AccessibleContainer::text(QAccessible::Text t) const {
    QString text = QAccessibleWidget::text(t);
    // A list without a name of its own is the list of the screen that shows it.
    if (role() == QAccessible::List && t == QAccessible::Name && text.isEmpty()) {
        for (QWidget *w = widget()->parentWidget(); w && text.isEmpty(); w = w->parentWidget()) {
            if (qobject_cast<ViewController *>(w))
                text = QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        }
    }
    // A strip of tabs without a name of its own is named by its tabs.
    if (role() == QAccessible::PageTabList && t == QAccessible::Name && text.isEmpty()) {
        QStringList tabs;
        for (QWidget *tab : shownChildren())
            tabs << QAccessible::queryAccessibleInterface(tab)->text(QAccessible::Name).simplified();
        tabs.removeAll(QString());
        text = tabs.join(u' ');
    }
    auto *screen = qobject_cast<ViewController *>(widget());
    if (screen && t == QAccessible::Name && text.isEmpty())
        text = screen->shownTitle();
    // A screen that shows a view in its title's place is named by what that view says.
    QWidget *titleView = screen && text.isEmpty() ? screen->navigationItem()->titleView() : nullptr;
    if (titleView && t == QAccessible::Name) {
        QStringList words{QAccessible::queryAccessibleInterface(titleView)->text(QAccessible::Name)};
        for (QWidget *child : titleView->findChildren<QWidget *>()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child);
            const CaptionReading::Partner partner = CaptionReading::partnerOf(child);
            if (child->isVisibleTo(titleView) && iface && (!partner.other || partner.reads) &&
                (iface->role() == QAccessible::StaticText || iface->role() == QAccessible::Button))
                words << iface->text(QAccessible::Name);
        }
        words.removeAll(QString());
        text = words.join(u' ');
    }
    return Accessibility::spoken(text);
}

QList<QWidget *> AccessibleContainer::shownChildren() const {
    QList<QWidget *> shown;
    for (QObject *object : widget()->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // A panel parked outside its container, as a keypad waits below the window, does not show either.
        if (!child || child->isWindow() || child->isHidden() || !child->geometry().intersects(widget()->rect()) ||
            Covering::isCovered(child))
            continue;
        if (auto *screen = qobject_cast<ViewController *>(child); screen && !screen->isTopScreen())
            continue;
        // A strip of tabs holds its tabs alone: what shows under them is said in their names.
        if (QAccessibleWidget::role() == QAccessible::PageTabList &&
            QAccessible::queryAccessibleInterface(child)->role() != QAccessible::PageTab)
            continue;
        // The bar reads with its screen, and what says nothing not at all; a text that a button lying over it reads,
        // or that its caption or value reads with it, is heard there.
        if (screenOfBar(child) || saysNothing(child) || CaptionReading::isUnderButton(child))
            continue;
        if (const CaptionReading::Partner partner = CaptionReading::partnerOf(child); partner.other && !partner.reads)
            continue;
        shown << child;
    }
    if (auto *screen = qobject_cast<ViewController *>(widget())) {
        NavigationController *nav = screen->navigationController();
        NavigationBar *bar = nav ? nav->navigationBar() : nullptr;
        if (bar && screenOfBar(bar) == screen && !Covering::isCovered(bar))
            shown << bar;
    }
    // A list's rows, reused as it scrolls, are read from its top down.
    if (role() == QAccessible::List)
        std::stable_sort(shown.begin(), shown.end(),
                         [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    return shown;
}

int AccessibleContainer::childCount() const {
    return int(shownChildren().size());
}

QAccessibleInterface *AccessibleContainer::child(int index) const {
    const QList<QWidget *> shown = shownChildren();
    return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface *child) const {
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return int(shownChildren().indexOf(static_cast<QWidget *>(child->object())));
}

void AccessibleContainer::titleChanged(QWidget *screen) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(screen, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}
