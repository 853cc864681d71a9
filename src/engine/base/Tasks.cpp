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

void TaskRunner::SetCurrent(TaskRunner* a_pRunner) {
    g_pCurrent.store(a_pRunner);
}

ThreadTaskRunner::~ThreadTaskRunner() {
    std::vector<Worker> workers;
    {
        std::lock_guard lock(m_oMutex);
        workers.swap(m_oWorkers);
    }
    for (auto& w : workers) {
        if (w.thread.joinable()) w.thread.join();
    }
}

void ThreadTaskRunner::Run(std::function<void()> a_oJob) {
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::thread thread([job = std::move(a_oJob), done] {
        job();
        done->store(true);
    });
    std::vector<Worker> finished;
    {
        std::lock_guard lock(m_oMutex);
        for (std::size_t i = 0; i < m_oWorkers.size();) {
            if (m_oWorkers[i].done->load()) {
                finished.push_back(std::move(m_oWorkers[i]));
                m_oWorkers.erase(m_oWorkers.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        m_oWorkers.push_back({std::move(thread), std::move(done)});
    }
    for (auto& w : finished)
        w.thread.join();
}

void QueuedTaskRunner::Run(std::function<void()> a_oJob) {
    std::lock_guard lock(m_oMutex);
    m_oJobs.push_back(std::move(a_oJob));
}

void QueuedTaskRunner::RunPending() {
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(m_oMutex);
        jobs.swap(m_oJobs);
    }
    for (auto& job : jobs)
        job();
}

bool QueuedTaskRunner::idle() const {
    std::lock_guard lock(m_oMutex);
    return m_oJobs.empty();
}

} // namespace eng
