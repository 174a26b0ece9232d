/*
 * Queues jobs behind one mutex and runs them on threads started on demand. run() adds a job and
 * either starts a thread or wakes an idle one, while work() is each thread's loop, taking the
 * oldest job first and running it with the lock released.
 */
#include "devserver/http/WorkerPool.h"

WorkerPool::WorkerPool(int maxThreads, std::chrono::milliseconds idleEnd)
    : m_maxThreads(maxThreads)
    , m_idleEnd(idleEnd) {}

WorkerPool::~WorkerPool() {
    stop();
}

void WorkerPool::run(std::function<void()> job) {
    std::lock_guard lock(m_mutex);
    joinEnded();
    m_jobs.push_back(std::move(job));
    // A notified thread counts as idle until it has the lock again, and its job stays queued as
    // long. With one idle thread, a first job wakes it; a second queued before it wakes makes 2 >
    // 1 and starts another.
    if (m_jobs.size() > size_t(m_idle) && int(m_threads.size()) < m_maxThreads) {
        std::thread thread([this] { work(); });
        const std::thread::id id = thread.get_id();
        m_threads.emplace(id, std::move(thread));
    } else {
        m_wake.notify_one();
    }
}

void WorkerPool::stop() {
    std::map<std::thread::id, std::thread> threads;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Joining happens on a local map with the lock released, because the threads need the lock
        // to drain the queue and return.
        threads.swap(m_threads);
        m_ended.clear();
    }
    m_wake.notify_all();
    for (auto &[id, thread] : threads)
        thread.join();
    std::lock_guard lock(m_mutex);
    m_stopping = false;
}

int WorkerPool::threads() const {
    std::lock_guard lock(m_mutex);
    return int(m_threads.size() - m_ended.size());
}

void WorkerPool::work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_wake.wait_for(lock, m_idleEnd, [this] { return !m_jobs.empty() || m_stopping; });
        --m_idle;
        if (m_jobs.empty()) {
            // Stopping, or no work for a while: the thread ends, and the next job or stop() joins it.
            if (!m_stopping)
                m_ended.push_back(std::this_thread::get_id());
            return;
        }
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

void WorkerPool::joinEnded() {
    for (const std::thread::id &id : m_ended) {
        auto found = m_threads.find(id);
        found->second.join();
        m_threads.erase(found);
    }
    m_ended.clear();
}
