#include "engine/base/Tasks.h"

namespace eng {
namespace {
std::atomic<TaskRunner*> g_current{nullptr};
} // namespace

TaskRunner& TaskRunner::Current() {
    static ThreadTaskRunner s_default;
    TaskRunner* runner = g_current.load();
    return runner ? *runner : s_default;
}

void TaskRunner::SetCurrent(TaskRunner* runner) {
    g_current.store(runner);
}

ThreadTaskRunner::~ThreadTaskRunner() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

void ThreadTaskRunner::Run(std::function<void()> job) {
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        // Each queued job has a waiting thread of its own, or gets a new one.
        if (m_jobs.size() > m_idle) {
            m_threads.emplace_back([this] { Work(); });
            return;
        }
    }
    m_wake.notify_one(); // outside the lock: the woken thread need not wait for it
}

void ThreadTaskRunner::Work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        ++m_idle;
        m_wake.wait(lock, [this] { return !m_jobs.empty() || m_stopping; });
        --m_idle;
        if (m_jobs.empty()) return; // stopping, nothing left to run
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

void QueuedTaskRunner::Run(std::function<void()> job) {
    std::lock_guard lock(m_jobsMutex);
    m_jobs.push_back(std::move(job));
}

void QueuedTaskRunner::RunPending() {
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(m_jobsMutex);
        jobs.swap(m_jobs);
    }
    for (auto& job : jobs)
        job();
}

bool QueuedTaskRunner::idle() const {
    std::lock_guard lock(m_jobsMutex);
    return m_jobs.empty();
}

} // namespace eng
