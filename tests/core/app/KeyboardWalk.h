#pragma once

#include "platform/Accessibility.h"
#include "platform/Button.h"
#include "platform/Covering.h"
#include "platform/Label.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/TabChain.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/ViewController.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "tests/support/ShownTexts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTextEdit>

#include <functional>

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

// Whether a screen reader lands on what `iface` is: a control or an item it acts on, a list or strip of tabs it moves
// through, a picture, or anything that takes the keyboard or a press.
inline bool landsThere(QAccessibleInterface *iface) {
    if (iface->state().invisible)
        return false;
    switch (iface->role()) {
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::PageTabList:
    case QAccessible::Graphic:
    case QAccessible::Chart:
        return true;
    default:
        break;
    }
    QAccessibleActionInterface *actions = iface->actionInterface();
    return isActionRole(iface->role()) || iface->state().focusable || (actions && !actions->actionNames().isEmpty());
}

// The name of the screen that shows `widget`, as a screen reader hears it.
inline QString screenNameOf(const QWidget *widget) {
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const ViewController *>(w) && !nameOf(const_cast<QWidget *>(w)).isEmpty())
            return nameOf(const_cast<QWidget *>(w));
    }
    return {};
}

// What a screen reader lands on in `areas`, as it walks the tree, that it cannot name; the web engine names what its
// pages hold itself. Alike ones are counted on one line.
inline QStringList unnamedLandings(const QList<QWidget *> &areas) {
    QStringList flaws;
    // The navigation bar is an area and part of its screen's tree too: each is read once.
    QSet<QObject *> read;
    std::function<void(QAccessibleInterface *, int)> visit = [&](QAccessibleInterface *iface, int depth) {
        if (!iface || depth > 60 || (iface->object() && read.contains(iface->object())))
            return;
        if (iface->object())
            read.insert(iface->object());
        auto *widget = qobject_cast<QWidget *>(iface->object());
        if (widget && (qobject_cast<WebView *>(widget) || inWebPage(widget)))
            return;
        // A list is named by its screen, whose own name the announcement's check asks for.
        const bool screenUnnamed = iface->role() == QAccessible::List && widget && screenNameOf(widget).isEmpty();
        if (landsThere(iface) && iface->text(QAccessible::Name).trimmed().isEmpty() && !screenUnnamed) {
            QAccessibleInterface *owner = iface;
            while (owner && !owner->object())
                owner = owner->parent();
            auto *shown = owner ? qobject_cast<QWidget *>(owner->object()) : nullptr;
            flaws << QStringLiteral("a reader lands on an unnamed %1: %2")
                         .arg(QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role())),
                              shown ? describe(shown) : QStringLiteral("?"));
        }
        for (int i = 0; i < iface->childCount(); ++i)
            visit(iface->child(i), depth + 1);
    };
    for (QWidget *area : areas)
        visit(QAccessible::queryAccessibleInterface(area), 0);
    QStringList counted;
    for (const QString &flaw : std::as_const(flaws)) {
        const qsizetype count = flaws.count(flaw);
        const QString line = count > 1 ? flaw + QStringLiteral(" (×%1)").arg(count) : flaw;
        if (!counted.contains(line))
            counted << line;
    }
    return counted;
}

// What a reader may meet without walking the tree to it, as the source of an event or under a pointer: every shown
// widget in `areas` it would land on, surfaces that controls draw their items on included, that it cannot name.
inline QStringList unnamedWidgets(const QList<QWidget *> &areas, Window *window) {
    QStringList flaws;
    for (QWidget *area : areas) {
        for (QWidget *widget : area->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window) || inWebPage(widget) || qobject_cast<WebView *>(widget))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            const bool screenUnnamed = iface && iface->role() == QAccessible::List && screenNameOf(widget).isEmpty();
            if (iface && landsThere(iface) && !screenUnnamed && iface->text(QAccessible::Name).trimmed().isEmpty())
                flaws << QStringLiteral("a reader may meet an unnamed %1: %2")
                             .arg(QString::fromLatin1(
                                      QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role())),
                                  describe(widget));
        }
    }
    flaws.removeDuplicates();
    return flaws;
}

// Tabs a screen reader finds outside a strip of tabs, and strips of tabs that hold anything but their tabs.
inline QStringList looseTabs(const QList<QWidget *> &areas) {
    QStringList flaws;
    const auto roleName = [](QAccessibleInterface *iface) {
        return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(iface->role()));
    };
    const auto shown = [](QAccessibleInterface *iface) {
        while (iface && !iface->object())
            iface = iface->parent();
        auto *widget = iface ? qobject_cast<QWidget *>(iface->object()) : nullptr;
        return widget ? describe(widget) : QStringLiteral("?");
    };
    std::function<void(QAccessibleInterface *, int)> visit = [&](QAccessibleInterface *iface, int depth) {
        if (!iface || depth > 60 || iface->state().invisible)
            return;
        auto *widget = qobject_cast<QWidget *>(iface->object());
        if (widget && (qobject_cast<WebView *>(widget) || inWebPage(widget)))
            return;
        QAccessibleInterface *parent = iface->parent();
        if (iface->role() == QAccessible::PageTab && (!parent || parent->role() != QAccessible::PageTabList))
            flaws << QStringLiteral("a tab outside a strip of tabs: %1").arg(shown(iface));
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface *child = iface->child(i);
            if (child && iface->role() == QAccessible::PageTabList && child->role() != QAccessible::PageTab)
                flaws << QStringLiteral("a strip of tabs holds a %1: %2").arg(roleName(child), shown(iface));
            visit(child, depth + 1);
        }
    };
    for (QWidget *area : areas)
        visit(QAccessible::queryAccessibleInterface(area), 0);
    flaws.removeDuplicates();
    return flaws;
}

// Charts a screen reader finds without words for what they show: a chart is never decorative, as a picture beside
// the words it shows, or under the button that names it, may be.
inline QStringList silentCharts(const QList<QWidget *> &areas, Window *window) {
    QStringList flaws;
    for (QWidget *area : areas) {
        for (QWidget *widget : area->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            if (iface && iface->role() == QAccessible::Chart &&
                (iface->text(QAccessible::Name).isEmpty() || iface->text(QAccessible::Description).isEmpty()))
                flaws << QStringLiteral("a chart says nothing: %1").arg(describe(widget));
        }
    }
    return flaws;
}

// The words a text shows, as a person reads them, whatever a screen reader reads with them.
inline QString shownWords(const QWidget *widget) {
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return Accessibility::spoken(button->text()).simplified();
    return Accessibility::spoken(ShownTexts::displayedText(widget)).simplified();
}

// Where each text shows in `origin`: a label's one line where its alignment puts it.
inline QRect wordsRectIn(const QWidget *widget, const QWidget *origin) {
    const QRect rect(widget->mapTo(origin, QPoint(0, 0)), widget->size());
    auto *label = qobject_cast<const QLabel *>(widget);
    if (!label || label->wordWrap() || label->textFormat() == Qt::RichText)
        return rect;
    const int width = qMin(rect.width(), label->fontMetrics().horizontalAdvance(label->text()));
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), QSize(width, rect.height()), rect);
}

// What `heard` says of the figures among `texts`, shown in `origin`: each figure's caption must be said beside it,
// nothing but a blank or a comma between them. A caption is a label of a short text without figures (six characters, or
// more ending in a colon or a unit in brackets) stacked on the figure in one column (each centred over the other,
// neither with a text just before it on its line), or, where `sameLine` is set, one ending in a colon or a unit in
// brackets just before the figure on its line.
inline QStringList captionsApart(const QList<QWidget *> &texts, const QWidget *origin, const QString &heard,
                                 bool sameLine) {
    const auto within = [](int x, const QRect &r) { return r.left() <= x && x <= r.right(); };
    static const QRegularExpression digit(QStringLiteral("\\d"));
    static const QRegularExpression leading(QStringLiteral("[:：)）]$"));
    // A text with another just before it on its line reads with that one.
    const auto textBefore = [&texts, origin](const QWidget *text) {
        const QRect r = wordsRectIn(text, origin);
        return std::any_of(texts.cbegin(), texts.cend(), [&r, origin](const QWidget *other) {
            const QRect o = wordsRectIn(other, origin);
            return o.right() < r.left() && r.left() - o.right() <= 48 && r.top() <= o.center().y() &&
                   o.center().y() <= r.bottom();
        });
    };
    // Each caption with the nearest figure that takes it as its own.
    QHash<QWidget *, std::pair<QWidget *, int>> pairs;
    for (QWidget *figure : texts) {
        if (!Label::isFigure(shownWords(figure)))
            continue;
        const QRect f = wordsRectIn(figure, origin);
        QWidget *caption = nullptr;
        int distance = 0;
        for (QWidget *other : texts) {
            const QString words = shownWords(other);
            if (other == figure || !qobject_cast<QLabel *>(other) || digit.match(words).hasMatch() ||
                (words.size() > 6 && !leading.match(words).hasMatch()))
                continue;
            const QRect c = wordsRectIn(other, origin);
            int gap = -1;
            if (within(f.center().x(), c) && within(c.center().x(), f) && !textBefore(figure) && !textBefore(other)) {
                gap = c.bottom() < f.top() ? f.top() - c.bottom() : c.top() > f.bottom() ? c.top() - f.bottom() : -1;
                if (gap > qMax(f.height(), c.height()))
                    gap = -1;
            } else if (sameLine && leading.match(words).hasMatch() && f.top() <= c.center().y() &&
                       c.center().y() <= f.bottom() && c.right() < f.left() && f.left() - c.right() <= 30) {
                gap = f.left() - c.right();
            }
            if (gap >= 0 && (!caption || gap < distance)) {
                caption = other;
                distance = gap;
            }
        }
        if (caption && (!pairs.contains(caption) || distance < pairs.value(caption).second))
            pairs.insert(caption, {figure, distance});
    }
    QStringList flaws;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        const QString words = shownWords(it.key());
        const QString value = shownWords(it.value().first);
        const QRegularExpression together(
            QStringLiteral("%1[ ,]+%2|%2[ ,]+%1")
                .arg(QRegularExpression::escape(words), QRegularExpression::escape(value)));
        if (!together.match(heard).hasMatch())
            flaws
                << QStringLiteral("\"%1\" read away from its value \"%2\": \"%3\"").arg(words, value, heard.left(120));
    }
    return flaws;
}

// What a row says of a figure it shows: the figure's caption beside it. The words in or under a button are the
// button's, read with it.
inline QStringList captionsAway(TableViewCell *row) {
    QList<QRect> buttons;
    for (QAbstractButton *button : row->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(row))
            buttons << QRect(button->mapTo(row, QPoint(0, 0)), button->size());
    }
    QList<QWidget *> texts;
    for (QLabel *label : row->findChildren<QLabel *>()) {
        const QPoint middle = label->mapTo(row, label->rect().center());
        if (label->isVisibleTo(row) && !shownWords(label).isEmpty() &&
            std::none_of(buttons.cbegin(), buttons.cend(), [&middle](const QRect &b) { return b.contains(middle); }))
            texts << label;
    }
    return captionsApart(texts, row, nameOf(row), true);
}

// What a reader hears of `iface` and what it holds, in the tree's order, one name after another.
inline QStringList heardInTree(QAccessibleInterface *iface, int depth = 0) {
    QStringList names;
    if (!iface || depth > 60 || iface->state().invisible)
        return names;
    const QString name = iface->text(QAccessible::Name).simplified();
    if (!name.isEmpty())
        names << name;
    for (int i = 0; i < iface->childCount(); ++i)
        names += heardInTree(iface->child(i), depth + 1);
    return names;
}

// Outside the rows of lists, as a header of figures lays them out: each caption stacked on its figure is heard with
// it, as one thing a reader lands on. The texts of a container are its labels and its buttons with words.
inline QStringList captionsAwayOutsideRows(const QList<QWidget *> &areas, Window *window) {
    QStringList flaws;
    for (QWidget *area : areas) {
        QList<QWidget *> containers = area->findChildren<QWidget *>();
        containers.prepend(area);
        for (QWidget *container : containers) {
            if (!container->isVisibleTo(window) || qobject_cast<TableViewCell *>(container) || inWebPage(container) ||
                isTextBox(container) || qobject_cast<QAbstractButton *>(container))
                continue;
            bool inRow = false;
            for (QWidget *w = container->parentWidget(); w && !inRow; w = w->parentWidget())
                inRow = qobject_cast<TableViewCell *>(w);
            if (inRow)
                continue;
            QList<QWidget *> texts;
            for (QObject *object : container->children()) {
                auto *text = qobject_cast<QWidget *>(object);
                if (text && text->isVisibleTo(container) &&
                    (qobject_cast<QLabel *>(text) || qobject_cast<QAbstractButton *>(text)) &&
                    !shownWords(text).isEmpty())
                    texts << text;
            }
            if (texts.size() < 2)
                continue;
            // Each caption and its value are one thing a reader lands on.
            const QString heard =
                heardInTree(QAccessible::queryAccessibleInterface(container)).join(QStringLiteral(" | "));
            flaws += captionsApart(texts, container, heard, false);
        }
    }
    return flaws;
}

// A row a screen reader says nothing of, though it shows words or a picture and holds no named control: a label
// with a letter or a digit, or a widget of its own drawing bigger than a line.
inline bool readsNothing(TableViewCell *row) {
    if (!nameOf(row).isEmpty())
        return false;
    bool shows = false;
    for (QWidget *child : row->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(row))
            continue;
        if (isControl(child) && !nameOf(child).isEmpty())
            return false;
        if (auto *label = qobject_cast<QLabel *>(child)) {
            const QString text = ShownTexts::displayedText(label);
            shows = shows || std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
        } else if (child->findChildren<QWidget *>().isEmpty() && child->width() >= 10 && child->height() >= 10) {
            shows = true;
        }
    }
    return shows;
}

// The unnamed controls of every list in `areas` as it scrolls from its top to its end, a view at a time (rows
// exist only while they show), and its rows that read nothing or read a caption away from its value.
inline QStringList unnamedInLists(const QList<QWidget *> &areas, Window *window) {
    QStringList flaws;
    const auto readRows = [&flaws, window](TableView *list) {
        flaws += unnamed(listedControls({list}, window)) + silentCharts({list}, window);
        for (TableViewCell *row : list->visibleCells()) {
            if (!row->isVisibleTo(window))
                continue;
            if (readsNothing(row))
                flaws << QStringLiteral("a row reads nothing: %1").arg(describe(row));
            flaws += captionsAway(row);
        }
    };
    for (QWidget *area : areas) {
        for (TableView *list : area->findChildren<TableView *>()) {
            if (!list->isVisibleTo(window) || list->height() <= 0)
                continue;
            const qreal start = list->contentOffsetY();
            readRows(list);
            for (qreal offset = list->minOffsetY(); offset < list->maxOffsetY(); offset += list->height()) {
                list->setContentOffsetY(qMin(offset + list->height(), list->maxOffsetY()));
                readRows(list);
            }
            list->setContentOffsetY(start);
        }
    }
    flaws.removeDuplicates();
    return flaws;
}

// Tab stops where no control shows: what shows of each lies under other widgets, but for the words laid over a
// see-through button and what its own control shows under a stop that taps go through.
inline QStringList hiddenTabStops(Window *window) {
    QStringList flaws;
    for (QWidget *stop : TabChain::of(window)) {
        const QRect shown = ShownTexts::visibleRect(stop, window);
        const QPoint spots[] = {shown.center(), (shown.topLeft() + shown.center()) / 2,
                                (shown.bottomRight() + shown.center()) / 2};
        QWidget *hit = nullptr;
        const bool seen = std::any_of(std::begin(spots), std::end(spots), [&](const QPoint &spot) {
            hit = window->childAt(spot);
            if (hit == stop || stop->isAncestorOf(hit))
                return true;
            // A stop taps go through, laid over what its own control shows, as a carousel's page.
            if (hit && stop->testAttribute(Qt::WA_TransparentForMouseEvents) && stop->parentWidget()->isAncestorOf(hit))
                return true;
            const QRect over(hit ? hit->mapTo(window, QPoint(0, 0)) : QPoint(), hit ? hit->size() : QSize());
            return hit && !isControl(hit) && shown.adjusted(-2, -2, 2, 2).contains(over);
        });
        if (!seen)
            flaws << QStringLiteral("a Tab stop with no visible control: %1 under %2")
                         .arg(describe(stop), hit ? describe(hit) : QStringLiteral("nothing"));
    }
    return flaws;
}

// Whether the screen on top says its name as it shows: the window a frame, the screen a panel named by the title
// a sighted user reads (its bar's, or its tab's), and the focus inside it.
inline QStringList announceFlaws(ViewController *screen, Window *window) {
    QStringList flaws;
    if (QAccessible::queryAccessibleInterface(window)->role() != QAccessible::Window)
        flaws << QStringLiteral("the window is no frame");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(screen);
    NavigationController *nav = screen->navigationController();
    const QString title = nav && !nav->isNavigationBarHidden() && nav->topViewController() == screen &&
                                  !nav->navigationBar()->title().isEmpty()
                              ? nav->navigationBar()->title()
                              : screen->title();
    // A screen that shows no title of its own, as one pushed here without the title its opener gives, is named by
    // whatever its bar shows in the title's place, if anything.
    const bool titled = !title.isEmpty() || (nav && nav->navigationBar()->titleView());
    if (iface->role() != QAccessible::Pane || (titled && iface->text(QAccessible::Name).isEmpty()))
        flaws << QStringLiteral("the screen has no name");
    else if (!title.isEmpty() && iface->text(QAccessible::Name) != Accessibility::spoken(title))
        flaws << QStringLiteral("the screen is named \"%1\", its title is \"%2\"")
                     .arg(iface->text(QAccessible::Name), title);
    // A field the screen lays in its bar, as a search box, is the screen's: the bar reads as part of it.
    QWidget *focus = QApplication::focusWidget();
    const bool inOwnBar = focus && nav && nav->topViewController() == screen &&
                          nav->navigationBar()->isAncestorOf(focus) && isTextBox(focus);
    if (!focus || (focus != screen && !screen->isAncestorOf(focus) && !inOwnBar))
        flaws << QStringLiteral("the focus does not land on the screen: %1")
                     .arg(focus ? describe(focus) : QStringLiteral("nowhere"));
    return flaws;
}

// Widgets a screen reader finds in the tree that do not show: a covered screen's, a hidden panel's. Qt's own text
// boxes and scroll areas keep their parts as they are.
inline QStringList hiddenInTree(Window *window) {
    QStringList flaws;
    std::function<void(QAccessibleInterface *, int)> visit = [&](QAccessibleInterface *iface, int depth) {
        if (!iface || depth > 60)
            return;
        if (auto *widget = qobject_cast<QWidget *>(iface->object())) {
            if (isTextBox(widget) || qobject_cast<QAbstractScrollArea *>(widget) || qobject_cast<WebView *>(widget))
                return;
            if (!widget->isVisible() || Covering::isCovered(widget) ||
                (widget->parentWidget() && !widget->geometry().intersects(widget->parentWidget()->rect()))) {
                flaws << QStringLiteral("in the tree but not shown: %1").arg(describe(widget));
                return;
            }
        }
        for (int i = 0; i < iface->childCount(); ++i)
            visit(iface->child(i), depth + 1);
    };
    visit(QAccessible::queryAccessibleInterface(window), 0);
    return flaws;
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
