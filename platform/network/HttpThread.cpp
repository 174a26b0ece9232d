#include "platform/network/HttpThread.h"

#include "platform/network/HttpEngine.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Where the thread shares a core with the main thread, the frame the main thread is drawing goes first, as it goes
// before the client's readers: a batch thread never cuts in on it as it wakes, and runs whenever it waits. Unlike an
// idle one, it keeps its share of a core that other programs keep busy, so a reply is never starved.
constexpr int Niceness = 10;
} // namespace

HttpThread::HttpThread(Make make)
    : m_receiver(new QObject) {
    m_thread.setObjectName(QStringLiteral("http"));
    m_receiver->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_receiver, &QObject::deleteLater);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_receiver,
        [this, make = std::move(make)] {
            const sched_param batch{0};
            sched_setscheduler(0, SCHED_BATCH, &batch);
            setpriority(PRIO_PROCESS, id_t(gettid()), Niceness);
            // A file-creation mask of the thread's own: every folder and file the cache makes, whenever it makes
            // them, is the user's alone from its making, whatever the process's mask.
            if (unshare(CLONE_FS) == 0)
                umask(S_IRWXG | S_IRWXO);
            m_engine = make();
        },
        Qt::QueuedConnection);
}

HttpThread::~HttpThread() {
    stop();
}

void HttpThread::post(Call call) {
    const QMutexLocker lock(&m_lock);
    if (!m_stopped)
        QMetaObject::invokeMethod(
            m_receiver, [this, call = std::move(call)] { call(*m_engine); }, Qt::QueuedConnection);
}

bool HttpThread::wait(const Call &call) {
    const QMutexLocker lock(&m_lock);
    if (m_stopped)
        return false;
    QMetaObject::invokeMethod(
        m_receiver, [this, &call] { call(*m_engine); }, Qt::BlockingQueuedConnection);
    return true;
}

void HttpThread::stop() {
    {
        const QMutexLocker lock(&m_lock);
        if (m_stopped)
            return;
        m_stopped = true;
        // After every call made before.
        QMetaObject::invokeMethod(
            m_receiver,
            [this] {
                delete std::exchange(m_engine, nullptr);
                m_thread.quit();
            },
            Qt::QueuedConnection);
    }
    m_thread.wait();
}
