/*
 * Filters the mouse events of a watched content widget and decides, per left-button drag, whether
 * it scrolls this view sideways. Press records the start, the first move past the threshold fixes
 * the direction, and release resets the state. Events not claimed go to the base class's filter.
 */
#include "home/funds/SidewaysScrollView.h"

#include <QMouseEvent>

namespace {
constexpr qreal DragThreshold = 6;
}

SidewaysScrollView::SidewaysScrollView(QWidget *parent)
    : PagingScrollView(parent) {
    setPagingEnabled(false);
}

void SidewaysScrollView::watch(QWidget *content) {
    content->installEventFilter(this);
}

bool SidewaysScrollView::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            m_drag = Drag::Pending;
            // Global coordinates, because the content slides under the pointer while this view
            // scrolls.
            m_pressPosition = mouse->globalPosition();
            m_pressOffset = contentOffsetX();
        }
        break;
    }
    case QEvent::MouseMove: {
        if (m_drag == Drag::None || m_drag == Drag::Upright)
            break;
        const QPointF delta = static_cast<QMouseEvent *>(event)->globalPosition() - m_pressPosition;
        if (m_drag == Drag::Pending) {
            // A delta of (5, 3) stays undecided, (8, 4) turns sideways, and a tie such as (6, 6)
            // counts as upright.
            if (qMax(qAbs(delta.x()), qAbs(delta.y())) < DragThreshold)
                break;
            m_drag = qAbs(delta.x()) > qAbs(delta.y()) ? Drag::Sideways : Drag::Upright;
            if (m_drag == Drag::Upright)
                break;
        }
        // Pressed at offset 50 and dragged 30 left, the offset becomes 80. Content narrower than
        // the view gives an upper bound of 0.
        setContentOffsetX(qBound(0.0, m_pressOffset - delta.x(), qMax(0.0, contentWidth() - width())));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const bool sideways = m_drag == Drag::Sideways;
        m_drag = Drag::None;
        // The release is consumed too, so a sideways drag does not end as a click on the content.
        if (sideways)
            return true;
        break;
    }
    default:
        break;
    }
    return PagingScrollView::eventFilter(watched, event);
}
