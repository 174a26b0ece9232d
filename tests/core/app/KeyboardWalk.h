#pragma once

#include "platform/Button.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "tests/support/ShownTexts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

// What the walk checks of a screen as a keyboard and screen-reader user meets it.
namespace KeyboardWalk {

// The parts of the window that belong to `screen` on top: the screen, its navigation bar, the tab bar over a tab's
// root, and whatever lies over them in the window's overlays.
inline QList<QWidget *> ownAreas(ViewController *screen, QWidget *tabBar, Window *window) {
    QList<QWidget *> areas{screen};
    if (NavigationController *nav = screen->navigationController())
        areas << nav->navigationBar();
    if (tabBar && tabBar->isVisibleTo(window))
        areas << tabBar;
    for (QWidget *overlay : window->overlays()) {
        if (overlay->isVisible())
            areas << overlay;
    }
    return areas;
}

inline bool inside(const QWidget *widget, const QList<QWidget *> &areas) {
    return std::any_of(areas.cbegin(), areas.cend(),
                       [widget](const QWidget *area) { return area == widget || area->isAncestorOf(widget); });
}

inline QString nameOf(QWidget *widget) {
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name).trimmed() : QString();
}

inline bool isTextBox(const QWidget *widget) {
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget);
}

// A role a person acts on, for the items a control draws itself.
inline bool isActionRole(QAccessible::Role role);

// A button or a text box; a button that only shows a picture does not count.
inline bool isControl(QWidget *widget) {
    if (isTextBox(widget))
        return true;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    return qobject_cast<const QAbstractButton *>(widget) && iface && isActionRole(iface->role());
}

// A role a person acts on, for the items a control draws itself.
inline bool isActionRole(QAccessible::Role role) {
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::EditableText:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

inline QString describe(const QWidget *widget) {
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (auto *field = qobject_cast<const QLineEdit *>(widget))
        text = field->placeholderText();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += u'#' + widget->objectName();
    // The containers up to the screen that holds it.
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        name += QStringLiteral(" in ") + QString::fromLatin1(w->metaObject()->className());
        if (qobject_cast<const ViewController *>(w))
            break;
    }
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.left(30));
}

// Inside a web page, whose content the web engine tells a screen reader of itself.
inline bool inWebPage(const QWidget *widget) {
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const WebView *>(w))
            return true;
    }
    return false;
}

// The controls in `areas` that a screen reader lists: every one not hidden, on a page paged away or a row scrolled
// out of view too.
inline QList<QWidget *> listedControls(const QList<QWidget *> &areas, Window *window) {
    QList<QWidget *> controls;
    for (QWidget *area : areas) {
        QList<QWidget *> widgets = area->findChildren<QWidget *>();
        widgets.prepend(area);
        for (QWidget *widget : widgets) {
            if (!widget->isVisibleTo(window) || inWebPage(widget))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            if (isControl(widget) || (iface && iface->childCount() > 0 && isActionRole(iface->child(0)->role())))
                controls << widget;
        }
    }
    return controls;
}

// The controls a person can reach in `areas`: shown, not parked away.
inline QList<QWidget *> reachableControls(const QList<QWidget *> &areas, Window *window) {
    QList<QWidget *> controls = listedControls(areas, window);
    controls.removeIf([window](const QWidget *widget) {
        return ShownTexts::isParked(widget, window) || ShownTexts::visibleRect(widget, window).isEmpty();
    });
    return controls;
}

// Controls, and items a control draws itself, that a screen reader cannot name; alike ones counted on one line.
inline QStringList unnamed(const QList<QWidget *> &controls) {
    QStringList flaws;
    const auto counted = [&flaws] {
        QStringList lines;
        for (const QString &flaw : std::as_const(flaws)) {
            if (lines.contains(flaw) || lines.contains(flaw + QStringLiteral(" (×%1)").arg(flaws.count(flaw))))
                continue;
            const qsizetype count = flaws.count(flaw);
            lines << (count > 1 ? flaw + QStringLiteral(" (×%1)").arg(count) : flaw);
        }
        return lines;
    };
    // A sign alone ("×", "+") tells a screen reader nothing of what the control does.
    const auto sign = [](const QString &name) {
        return !name.isEmpty() &&
               std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    };
    for (QWidget *widget : controls) {
        if (isControl(widget) && nameOf(widget).isEmpty())
            flaws << QStringLiteral("no accessible name: %1").arg(describe(widget));
        else if (isControl(widget) && sign(nameOf(widget)))
            flaws << QStringLiteral("named by a sign alone: %1").arg(describe(widget));
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        for (int i = 0; iface && i < iface->childCount(); ++i) {
            QAccessibleInterface *item = iface->child(i);
            if (item && !item->object() && isActionRole(item->role()) && item->text(QAccessible::Name).isEmpty())
                flaws << QStringLiteral("no accessible name: item %1 of %2").arg(i).arg(describe(widget));
        }
    }
    return counted();
}

// The unnamed controls of every list in `areas` as it scrolls from its top to its end, a view at a time: rows
// exist only while they show.
inline QStringList unnamedInLists(const QList<QWidget *> &areas, Window *window) {
    QStringList flaws;
    for (QWidget *area : areas) {
        for (TableView *list : area->findChildren<TableView *>()) {
            if (!list->isVisibleTo(window) || list->height() <= 0)
                continue;
            const qreal start = list->contentOffsetY();
            for (qreal offset = list->minOffsetY(); offset < list->maxOffsetY(); offset += list->height()) {
                list->setContentOffsetY(qMin(offset + list->height(), list->maxOffsetY()));
                flaws += unnamed(listedControls({list}, window));
            }
            list->setContentOffsetY(start);
        }
    }
    flaws.removeDuplicates();
    return flaws;
}

// Taps the back the navigation bar shows for `screen`; false when it shows none.
inline bool tapBack(ViewController *screen) {
    NavigationController *nav = screen->navigationController();
    if (!nav || nav->isNavigationBarHidden())
        return false;
    NavigationBar *bar = nav->navigationBar();
    auto *left = qobject_cast<QAbstractButton *>(bar->leftWidget());
    QAbstractButton *back = left && left->isVisibleTo(bar) ? left : nullptr;
    if (!back && bar->backButton()->isVisibleTo(bar))
        back = bar->backButton();
    if (!back || !back->isEnabled())
        return false;
    QTest::mouseClick(back, Qt::LeftButton);
    return true;
}

inline void press(Window *window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key, modifiers);
}

// Where the focus lies and where Tab takes it: always in `areas`, never on a covered screen.
inline QStringList focusFlaws(const QList<QWidget *> &areas, Window *window, int stops) {
    QStringList flaws;
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        flaws << QStringLiteral("no focus in the screen");
    else if (!inside(focus, areas))
        flaws << QStringLiteral("focus on a covered screen: %1").arg(describe(focus));
    for (int i = 0; i < stops + 1; ++i) {
        press(window, Qt::Key_Tab);
        focus = QApplication::focusWidget();
        if (focus && !inside(focus, areas)) {
            flaws << QStringLiteral("Tab reaches a covered screen: %1").arg(describe(focus));
            break;
        }
    }
    return flaws;
}

// Text boxes that keep Tab: it types a character or leaves the focus where it was.
inline QStringList tabTraps(const QList<QWidget *> &controls, Window *window) {
    QStringList flaws;
    for (QWidget *box : controls) {
        if (!isTextBox(box) || !box->isEnabled() || !box->isVisible())
            continue;
        box->setFocus(Qt::MouseFocusReason);
        if (!box->hasFocus())
            continue;
        const auto text = [box] {
            if (auto *line = qobject_cast<QLineEdit *>(box))
                return line->text();
            if (auto *rich = qobject_cast<QTextEdit *>(box))
                return rich->toPlainText();
            return qobject_cast<QPlainTextEdit *>(box)->toPlainText();
        };
        const QString before = text();
        press(window, Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // A control laid inside the field (an eye, a clear button) is a step of its own.
        if (text() != before || focus == box || (focus && box->isAncestorOf(focus) && !isControl(focus)))
            flaws << QStringLiteral("Tab trapped in %1").arg(describe(box));
    }
    return flaws;
}

} // namespace KeyboardWalk
