#include "core/screens/ReplyRoad.h"

#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "platform/NotificationCenter.h"
#include "platform/ViewController.h"

#include <QPointer>

#include <algorithm>

ReplyRoad::ReplyRoad(Screen screen)
    : QObject(screen.view)
    , m_screen(std::move(screen)) {}

void ReplyRoad::listen(const QString &name) {
    NotificationCenter::defaultCenter()->addObserver(this, name, [this](const Notification &notification) {
        if (auto *task = qobject_cast<NetTask *>(notification.object))
            receive(task);
    });
}

void ReplyRoad::receive(NetTask *task) {
    // Replies travel under the class name; another instance of the class must not act on this one's reply.
    if (task->parent() != m_screen.view)
        return;
    if (!m_screen.takes()) {
        m_screen.setAside();
        return;
    }
    if (!m_screen.view->isOnScreen()) {
        keep(task);
        return;
    }
    // What came earlier goes first; one of those handlers may close the screen or cover it.
    const QPointer<ViewController> screen(m_screen.view);
    handOver();
    if (!screen)
        return;
    if (!screen->isOnScreen()) {
        keep(task);
        return;
    }
    m_screen.handle(task);
}

void ReplyRoad::keep(NetTask *task) {
    m_screen.setAside();
    m_kept.removeIf([task](const NetTaskState &kept) { return kept.taskId == task->taskId; });
    m_kept.append(task->state());
}

void ReplyRoad::screenAppeared() {
    if (!m_kept.isEmpty())
        QMetaObject::invokeMethod(this, &ReplyRoad::handOver, Qt::QueuedConnection);
}

void ReplyRoad::handOver() {
    // Gone off screen again before its turn came: they wait for the next appearance.
    if (!m_screen.view->isOnScreen())
        return;
    const QList<NetTaskState> kept = std::exchange(m_kept, {});
    const QPointer<ViewController> screen(m_screen.view);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // A handler may close the screen, and the road with it.
        if (!screen)
            return;
        // Or cover it: the rest wait for its next appearance, ahead of what came meanwhile.
        if (!screen->isOnScreen()) {
            QList<NetTaskState> rest = kept.mid(i);
            rest.removeIf([this](const NetTaskState &waiting) {
                return std::any_of(m_kept.cbegin(), m_kept.cend(),
                                   [&waiting](const NetTaskState &later) { return later.taskId == waiting.taskId; });
            });
            m_kept = rest + m_kept;
            return;
        }
        const NetTaskState &state = kept.at(i);
        // A reply of an ended session reaches no screen.
        if (state.generation != DataCenter::currentGeneration())
            continue;
        const QPointer<NetTask> task = new NetTask(state, m_screen.view);
        m_screen.handle(task);
        delete task;
    }
}
