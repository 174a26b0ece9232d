/*
 * Lays a strip of colour over the part of a window above a dim layer. An event filter on the layer
 * calls sync() when the layer shows, hides, moves, resizes or changes parent, and sync() works the
 * strip out afresh each time, so no geometry is kept in step by hand.
 */
#include "platform/BarShade.h"

#include "platform/Covering.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

BarShade::BarShade(QWidget *dimLayer, const QColor &color)
    : m_layer(dimLayer)
    , m_color(color) {
    hide();
    Covering::setShade(this);
    dimLayer->installEventFilter(this);
    connect(dimLayer, &QObject::destroyed, this, &QObject::deleteLater);
}

BarShade *BarShade::follow(QWidget *dimLayer, const QColor &color) {
    // What the layer dims takes no key either.
    Covering::setModalPanel(dimLayer);
    auto *shade = new BarShade(dimLayer, color);
    shade->sync();
    return shade;
}

bool BarShade::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ParentChange:
        if (watched == m_layer)
            sync();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BarShade::sync() {
    QWidget *top = m_layer ? m_layer->window() : nullptr;
    // A layer that is itself the window has nothing above it to dim, and a destroyed one reads as
    // null here.
    if (!top || top == m_layer) {
        hide();
        return;
    }
    if (parentWidget() != top)
        setParent(top);
    // The layer's top edge in the window is the strip's height: at y 64 the strip covers 0 to 64,
    // at 0 there is none.
    const int bottom = m_layer->mapTo(top, QPoint(0, 0)).y();
    if (!m_layer->isVisible() || bottom <= 0) {
        hide();
        return;
    }
    // Reparenting above hides a widget, so show() must come after it.
    setGeometry(0, 0, top->width(), bottom);
    show();
    raise();
}

void BarShade::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), m_color);
}

void BarShade::mousePressEvent(QMouseEvent *event) {
    event->accept();
}

void BarShade::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
}
