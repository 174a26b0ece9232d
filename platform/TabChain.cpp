#include "platform/TabChain.h"

#include "platform/Covering.h"
#include "platform/ReadingOrder.h"
#include "platform/ScrollView.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QApplication>

#include <algorithm>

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
    return ReadingOrder::of(chain, window);
}

bool TabChain::step(Window *window, bool forward) {
    const QList<QWidget *> chain = of(window);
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
            const QList<QWidget *> shown = of(window);
            const auto first = std::find_if(shown.cbegin(), shown.cend(),
                                            [entered](const QWidget *w) { return entered->isAncestorOf(w); });
            if (first != shown.cend())
                target = *first;
        }
    }
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}
