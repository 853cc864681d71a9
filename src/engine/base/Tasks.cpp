#include "engine/base/Tasks.h"

namespace eng {
namespace {
std::atomic<TaskRunner*> g_pCurrent{nullptr};
} // namespace

TaskRunner& TaskRunner::Current() {
    static ThreadTaskRunner s_oDefault;
    TaskRunner* runner = g_pCurrent.load();
    return runner ? *runner : s_oDefault;
}

void TaskRunner::SetCurrent(TaskRunner* runner) {
    g_pCurrent.store(runner);
}

ThreadTaskRunner::~ThreadTaskRunner() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(m_mutex);
        workers.swap(m_workers);
    }
    for (auto& w : workers) {
        if (w.thread.joinable()) w.thread.join();
    }
}

void ThreadTaskRunner::Run(std::function<void()> job) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([job = std::move(job), done] {
        job();
        done->store(true);
    });
    std::vector<Worker> finished;
    {
        std::lock_guard lock(m_mutex);
        for (std::size_t i = 0; i < m_workers.size();) {
            if (m_workers[i].done->load()) {
                finished.push_back(std::move(m_workers[i]));
                m_workers.erase(m_workers.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        m_workers.push_back({std::move(thread), std::move(done)});
    }
    for (auto& w : finished)
        w.thread.join();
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
