#include "platform/TabChain.h"

#include "platform/Covering.h"
#include "platform/ReadingOrder.h"
#include "platform/ScrollView.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QApplication>
#include <QHash>

#include <algorithm>
#include <climits>
#include <tuple>

namespace {

// The outermost scroller below `origin` that holds `widget`, or is it.
ScrollView *listOf(QWidget *widget, const QWidget *origin) {
    ScrollView *list = nullptr;
    for (QWidget *w = widget; w && w != origin; w = w->parentWidget()) {
        if (auto *scroller = qobject_cast<ScrollView *>(w))
            list = scroller;
    }
    return list;
}

// Where a stop of a list lies in the order of its content: the row (the list's child) it lies in, by its place in a
// table's order or else its top and left, then its rank among the row's controls in reading order. Scrolling changes
// none of it, nor what else shows, nor rows above measured as they come into view.
struct Place {
    int order = 0;
    int top = 0;
    int left = 0;
    qsizetype rank = 0;
    // Tops a point apart are one: a row scrolled to half a point stands a point off where it stood.
    bool operator<(const Place &other) const {
        if (order != other.order)
            return order < other.order;
        if (qAbs(top - other.top) > 1)
            return top < other.top;
        return std::tie(left, rank) < std::tie(other.left, other.rank);
    }
};

// The places of stops in one list. A row's controls are put in reading order once, however many of its stops ask.
class ListPlaces {
public:
    explicit ListPlaces(const ScrollView *list)
        : m_list(list) {}

    Place of(QWidget *stop) {
        if (stop == m_list)
            return {INT_MIN, 0, 0, 0};
        QWidget *row = stop;
        while (row->parentWidget() != m_list)
            row = row->parentWidget();
        auto controls = m_rows.find(row);
        if (controls == m_rows.end())
            controls = m_rows.insert(row, ReadingOrder::of(controlsOf(row), row));
        qsizetype rank = controls->indexOf(stop);
        // A focus on no control of the row, as one that Tab does not take: ranked among them as it lies.
        if (rank < 0)
            rank = ReadingOrder::of(controlsOf(row) << stop, row).indexOf(stop);
        if (const auto *table = qobject_cast<const TableView *>(m_list))
            return {table->orderOf(row), 0, 0, rank};
        return {0, qRound(row->y() + m_list->contentOffsetY()), row->x(), rank};
    }

private:
    // The row and the controls it shows: a cell made for another kind of row may hold hidden ones.
    static QList<QWidget *> controlsOf(QWidget *row) {
        QList<QWidget *> controls{row};
        for (QWidget *w : row->findChildren<QWidget *>()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(row))
                controls << w;
        }
        return controls;
    }

    const ScrollView *m_list;
    QHash<QWidget *, QList<QWidget *>> m_rows;
};

Place placeIn(const ScrollView *list, QWidget *stop) {
    return ListPlaces(list).of(stop);
}

// `stops` in reading order under `origin`, each list's stops together where the list lies and in the order of its
// content, however far it has scrolled: a row whose top is scrolled away stays after the bar above the list.
QList<QWidget *> inOrder(const QList<QWidget *> &stops, const QWidget *origin) {
    // The units to order: each list once, its stops held apart, and each stop in no list. A screen holds few lists.
    QList<QWidget *> units;
    QList<std::pair<QWidget *, QList<QWidget *>>> lists;
    const auto groupOf = [&lists](const QWidget *list) {
        return std::find_if(lists.begin(), lists.end(), [list](const auto &group) { return group.first == list; });
    };
    bool anyInList = false;
    for (QWidget *stop : stops) {
        ScrollView *list = listOf(stop, origin);
        if (!list) {
            units << stop;
            continue;
        }
        anyInList = anyInList || list != stop;
        auto group = groupOf(list);
        if (group == lists.end()) {
            units << list;
            group = lists.insert(lists.end(), {list, {}});
        }
        group->second << stop;
    }
    // Where no stop lies in a list, as on a screen whose content has not come yet, each stop is a unit of its own.
    if (!anyInList)
        return ReadingOrder::of(stops, origin);
    QList<QWidget *> ordered;
    for (QWidget *unit : ReadingOrder::of(units, origin)) {
        const auto group = groupOf(unit);
        if (group == lists.end()) {
            ordered << unit;
            continue;
        }
        QList<QWidget *> inside = group->second;
        if (inside.size() > 1) {
            ListPlaces lay(static_cast<ScrollView *>(unit));
            QHash<QWidget *, Place> places;
            for (QWidget *stop : std::as_const(inside))
                places.insert(stop, lay.of(stop));
            std::stable_sort(inside.begin(), inside.end(),
                             [&places](QWidget *a, QWidget *b) { return places.value(a) < places.value(b); });
        }
        ordered += inside;
    }
    return ordered;
}

// The stop of `list` after (or before) the place `from` in its content, the list scrolled on by half a view at a
// time until one shows; null, the list at its end, where there is none. Going back, a stop whose top the view cuts
// may hide controls of its own before the focus: the list scrolls back until its top shows.
QWidget *beyond(const Window *window, ScrollView *list, const Place &from, bool forward) {
    list->layoutIfNeeded();
    for (qreal offset = list->contentOffsetY();;) {
        QList<QWidget *> stops = TabChain::of(window);
        ListPlaces places(list);
        stops.removeIf([list, &from, forward, &places](QWidget *w) {
            if (!list->isAncestorOf(w))
                return true;
            const Place place = places.of(w);
            return forward ? !(from < place) : !(place < from);
        });
        QWidget *found = stops.isEmpty() ? nullptr : forward ? stops.first() : stops.last();
        const bool cut = found && TabChain::shownRect(found).top() > found->mapTo(window, QPoint(0, 0)).y();
        if (found && (forward || !cut))
            return found;
        list->setContentOffsetY(
            qBound(list->minOffsetY(), offset + (forward ? 0.5 : -0.5) * list->height(), list->maxOffsetY()));
        if (list->contentOffsetY() == offset)
            return found;
        offset = list->contentOffsetY();
    }
}

// The stop Tab enters `list` at: its first from its top going forward, its last from its end going back, so that a
// list is walked whole between the stops around it, both ways alike.
QWidget *entry(const Window *window, ScrollView *list, bool forward) {
    list->layoutIfNeeded();
    list->setContentOffsetY(forward ? list->minOffsetY() : list->maxOffsetY());
    const QList<QWidget *> stops = TabChain::of(window);
    const auto inside = [list](const QWidget *w) { return list->isAncestorOf(w); };
    if (forward) {
        const auto first = std::find_if(stops.cbegin(), stops.cend(), inside);
        return first != stops.cend() ? *first : nullptr;
    }
    const auto last = std::find_if(stops.crbegin(), stops.crend(), inside);
    return last != stops.crend() ? *last : nullptr;
}

} // namespace

QRect TabChain::shownRect(const QWidget *widget) {
    const QWidget *window = widget->window();
    QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        rect &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return rect & window->rect();
}

bool TabChain::reaches(const QWidget *widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisible() &&
           !widget->focusProxy() && !Covering::isCovered(widget) && !shownRect(widget).isEmpty();
}

QList<QWidget *> TabChain::of(const Window *window) {
    QList<QWidget *> chain;
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (reaches(widget))
            chain.append(widget);
    }
    return inOrder(chain, window);
}

bool TabChain::step(Window *window, bool forward) {
    QWidget *focus = QApplication::focusWidget();
    // A focus on no stop, as a list keeps it when its row scrolls away, goes on from where it lies; on a screen,
    // from the screen's start.
    const bool placed = focus && focus != window && window->isAncestorOf(focus) && focus->isVisible() &&
                        !qobject_cast<ViewController *>(focus);
    // Within a list, its stops go in the order of its content, the list scrolling on to them, before what lies past
    // it.
    for (QWidget *w = placed ? focus->parentWidget() : nullptr; w && w != window; w = w->parentWidget()) {
        auto *list = qobject_cast<ScrollView *>(w);
        if (QWidget *found = list ? beyond(window, list, placeIn(list, focus), forward) : nullptr) {
            found->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    const QList<QWidget *> chain = of(window);
    if (chain.isEmpty())
        return false;
    qsizetype index = -1;
    for (QWidget *w = focus; w && index < 0 && w != window; w = w->parentWidget())
        index = chain.indexOf(w);
    if (index < 0 && placed) {
        const qsizetype before = inOrder(chain + QList<QWidget *>{focus}, window).indexOf(focus);
        index = forward ? before - 1 : before;
    }
    const qsizetype next =
        index < 0 && !forward ? chain.size() - 1 : (index + (forward ? 1 : chain.size() - 1)) % chain.size();
    const bool wrapped = index >= 0 && (forward ? next <= index : next >= index);
    QWidget *target = chain.at(next);
    // Into a list from outside it, or round from its end to its start: the list is entered at its near end.
    if (ScrollView *list = listOf(target, window); list && (wrapped || !placed || !list->isAncestorOf(focus))) {
        if (QWidget *entered = entry(window, list, forward))
            target = entered;
    }
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
