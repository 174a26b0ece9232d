#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class DragScroller;

// Decides, as the phone does, which scroller a drag belongs to. A drag locks to the direction of its first few
// points of movement; it goes to the innermost scroller under the finger along that direction that can still
// move that way (one at its edge hands it on outwards), else to the innermost one along it. The press the drag
// started with is taken back from the widget under the finger, so a drag never becomes a tap; a press and
// release without a drag reaches the widgets as usual. A drag that begins on a control with a gesture of its own
// (a slider, a reorder handle) stays with that control.
class DragArbiter : public QObject {
    Q_OBJECT
public:
    // Distance a finger moves before its direction decides the drag.
    static constexpr qreal LockDistance = 6;

    // Installed on the application once, by the first scroller made.
    static void ensureInstalled();
    // Drags that begin on `widget` (or inside it) stay with it instead of scrolling what holds it.
    static void setKeepsOwnDrag(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Idle, Pressed, Dragging, PassingThrough };

    explicit DragArbiter(QObject *parent);
    bool press(QWidget *receiver, const QPointF &global, quint64 timestamp);
    bool move(const QPointF &global);
    bool release(const QPointF &global);
    void lock(const QPointF &delta);
    qreal along(const QPointF &delta) const;

    State m_state = State::Idle;
    QPointer<QWidget> m_receiver;
    QList<QPointer<QWidget>> m_chain;
    QPointer<QWidget> m_target;
    Qt::Orientation m_axis = Qt::Vertical;
    QPointF m_pressGlobal;
    quint64 m_pressTimestamp = 0;
    bool m_cancelling = false;
};
