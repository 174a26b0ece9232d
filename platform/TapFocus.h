#pragma once

#include <QEvent>
#include <QObject>

class QWidget;
class Window;

// Decides the focus a tap gives, since a tap always wins over the focus rules: what a user taps takes the focus, a
// control laid over it that lets the tap through too, and a focus a tap or a drag lets go stays with what was tapped,
// else with what shows on top itself. Handed the presses and releases of every widget.
class TapFocus : public QObject {
public:
    // Tells that the focus moved to `now`, or went nowhere: then the touch going on, if any, let it go.
    static void focusMovedTo(QWidget *now);
    // Gives the focus back in `window`, where it is nowhere: to what the touch that let it go chose, else to what is
    // on top.
    static void regain(Window *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QEvent::Type m_type = QEvent::None;
    quint64 m_timestamp = 0;
};
