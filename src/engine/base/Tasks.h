#pragma once
// Background work. The game hands jobs to the current runner and never creates threads
// itself, so that a build without threads can run jobs another way. Jobs must not touch
// engine objects; they hand results back through the scheduler's callback queue.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class TaskRunner {
public:
    virtual ~TaskRunner() = default;
    // Starts the job away from the caller; never runs it inline.
    virtual void Run(std::function<void()> job) = 0;
    // False for a runner without threads (a browser build), which runs jobs later on the
    // caller's thread: work that must be done before the caller goes on is then done inline.
    virtual bool hasThreads() const { return true; }

    // The installed runner, or the process-wide thread runner when none is installed.
    static TaskRunner& Current();
    // Installs a runner (nullptr restores the default). The runner must outlive its use.
    static void SetCurrent(TaskRunner* runner);
};

// Runs every job on a thread of its own at once: an idle thread from earlier jobs when there
// is one (starting a thread costs the caller more than the job's hand-over), else a new
// one, so a job never waits behind another, however long that one blocks. Threads stay for
// later jobs; the destructor lets the queued and running jobs finish (so jobs must end),
// then joins every thread.
class ThreadTaskRunner final : public TaskRunner {
public:
    ~ThreadTaskRunner() override;
    void Run(std::function<void()> job) override;

private:
    void Work();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    std::size_t m_idle = 0; // threads waiting for a job
    bool m_stopping = false;
};

// Jobs kept in a queue and run by whoever owns the main loop, between frames: for a
// build without threads (a browser's). Jobs queued while the queue runs wait for the
// next RunPending, so a job that queues another cannot hold up a frame.
class QueuedTaskRunner final : public TaskRunner {
public:
    void Run(std::function<void()> job) override;
    bool hasThreads() const override { return false; }
    // Runs the jobs queued before this call, oldest first. Main loop only.
    void RunPending();
    bool idle() const;

private:
    mutable std::mutex m_jobsMutex;
    std::vector<std::function<void()>> m_jobs;
};

} // namespace eng
