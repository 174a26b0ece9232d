#pragma once

#include "core/net/NetTaskState.h"

#include <QList>
#include <QObject>

#include <functional>

class NetTask;
class ViewController;

// The last stretch of the request road, to one screen: the replies posted under the screen's class name reach it only
// when it built their task. On screen a reply is handled at once; off screen it ends the spinner and a copy of it
// waits (the road lets the task go), the latest delivery of each task only. The kept replies are handed over, oldest
// first, on the turn after the screen has appeared, so no handler runs inside its appearance; a handler that covers
// the screen again leaves the rest waiting; a reply of a session ended meanwhile reaches no screen.
class ReplyRoad : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(NetTask *task)>;

    // What the road asks of its screen, which owns it.
    struct Screen {
        ViewController *view;
        // Whether the screen takes replies at all; one it does not take only ends its spinner.
        std::function<bool()> takes;
        // The screen's handling of a reply.
        Handler handle;
        // Ends what a reply was awaited with, the spinner, when the reply is not handled now.
        std::function<void()> setAside;
    };

    explicit ReplyRoad(Screen screen);

    // Hears the replies posted under `name` for as long as the road lives.
    void listen(const QString &name);
    // A reply posted under the screen's name.
    void receive(NetTask *task);
    // Called as the screen has appeared: the replies kept meanwhile follow on the next turn.
    void screenAppeared();

private:
    // Ends the reply's spinner and keeps a copy of it for the screen's next appearance, in place of any earlier one.
    void keep(NetTask *task);
    void handOver();

    Screen m_screen;
    // Copies of the replies that came while the screen was off screen, oldest first.
    QList<NetTaskState> m_kept;
};
