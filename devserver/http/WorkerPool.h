#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

// The threads that serve a port's requests: one more whenever a job finds every thread busy, up to a cap, and each one
// ends after a while without work. A request holds its thread only while it is answered, never while its body comes or
// its reply goes, and the pool grows up to its cap with the requests answered at once.
class WorkerPool {
public:
    WorkerPool(int maxThreads, std::chrono::milliseconds idleEnd);
    ~WorkerPool();
    WorkerPool(const WorkerPool &) = delete;
    WorkerPool &operator=(const WorkerPool &) = delete;

    void run(std::function<void()> job);
    // Runs every job queued, then ends every thread.
    void stop();
    // The threads alive now.
    int threads() const;

private:
    void work();
    // Joins the threads that ended for want of work; called with the lock held.
    void joinEnded();

    const int m_maxThreads;
    const std::chrono::milliseconds m_idleEnd;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::map<std::thread::id, std::thread> m_threads;
    std::vector<std::thread::id> m_ended;
    int m_idle = 0;
    bool m_stopping = false;
};
