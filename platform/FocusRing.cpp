#include "platform/FocusRing.h"

#include "platform/AppEvents.h"
#include "platform/Covering.h"
#include "platform/ViewController.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
constexpr int Spread = 3;
constexpr qreal Width = 2.5;
const QColor RingColor(0x1a73e8);
} // namespace

FocusRing::FocusRing(QWidget *window)
    : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { follow(now); });
    AppEvents::watch(this, {QEvent::KeyPress, QEvent::MouseButtonPress, QEvent::Move, QEvent::Resize, QEvent::Show,
                            QEvent::Hide, QEvent::ZOrderChange});
}

void FocusRing::follow(QWidget *focus) {
    m_watched.clear();
    m_target = focus && focus->window() == parentWidget() ? focus : nullptr;
    // The ring follows the control and every container that moves it (a sliding screen, a scrolling list); the
    // application's filter hands it their events.
    for (QWidget *w = m_target; w && w != parentWidget(); w = w->parentWidget())
        m_watched.append(w);
    place();
}

void FocusRing::place() {
    QWidget *window = parentWidget();
    const bool shows = m_target && window->testAttribute(Qt::WA_KeyboardFocusChange) && m_target->isVisible() &&
                       !qobject_cast<ViewController *>(m_target.data()) && !Covering::isCovered(m_target);
    if (!shows) {
        hide();
        return;
    }
    QRect rect(m_target->mapTo(window, QPoint(0, 0)), m_target->size());
    for (QWidget *w = m_target->parentWidget(); w && w != window; w = w->parentWidget())
        rect &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    if (rect.isEmpty()) {
        hide();
        return;
    }
    setGeometry(rect.adjusted(-Spread, -Spread, Spread, Spread) & window->rect());
    show();
    raise();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // Any key, not Tab alone, shows where the keys go: Return that opens a panel leaves the focus in it.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == parentWidget() &&
            !parentWidget()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            parentWidget()->setAttribute(Qt::WA_KeyboardFocusChange);
            place();
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == parentWidget() &&
            parentWidget()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            parentWidget()->setAttribute(Qt::WA_KeyboardFocusChange, false);
            hide();
        }
        break;
    case QEvent::ZOrderChange:
        // An overlay laid over the window after the focus moved into it would cover the ring.
        if (watched != this && watched->parent() == parentWidget() && isVisible())
            raise();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // Compared as pointers: these come from every object, and the others are asked nothing.
        if (std::any_of(m_watched.cbegin(), m_watched.cend(),
                        [watched](const QPointer<QWidget> &w) { return w.data() == watched; }))
            place();
        break;
    default:
        break;
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(RingColor, Width));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = Width / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}
