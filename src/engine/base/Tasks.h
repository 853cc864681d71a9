#pragma once
// Background work. The game hands jobs to the current runner and never creates threads
// itself, so that a build without threads can run jobs another way. Jobs must not touch
// engine objects; they hand results back through the scheduler's callback queue.
#include <atomic>
#include <functional>
#include <memory>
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

// One thread per job. Finished threads are joined at the next Run; the rest when the
// runner is destroyed (so jobs must end).
class ThreadTaskRunner final : public TaskRunner {
public:
    ~ThreadTaskRunner() override;
    void Run(std::function<void()> job) override;

private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex m_mutex;
    std::vector<Worker> m_workers;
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
