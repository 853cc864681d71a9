// The thread runner: a job never waits behind another, idle threads are used again, and
// destruction lets every job finish. The main-loop runner of builds without threads: jobs
// wait for the loop's call, run in the order given, and a job queued by a job waits for the
// next call.
#include "engine/base/Tasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Jobs that block on each other finish only if each one runs at once. The second pair is
// asked while the first pair's threads are idle again, so it runs on threads started for
// the first.
TEST(ThreadTaskRunnerTest, JobsThatWaitForEachOtherAllRunAtOnce) {
    eng::ThreadTaskRunner runner;
    for (int round = 0; round < 2; ++round) {
        std::promise<void> first, second;
        std::future<void> firstDone = first.get_future(), secondDone = second.get_future();
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        runner.Run([&, released] {
            released.wait();
            first.set_value();
        });
        runner.Run([&] {
            release.set_value();
            second.set_value();
        });
        ASSERT_EQ(secondDone.wait_for(10s), std::future_status::ready);
        ASSERT_EQ(firstDone.wait_for(10s), std::future_status::ready);
    }
}

// Jobs asked one after another, each after the one before ended, run on threads that ran
// jobs before (a thread counts the jobs it ran).
TEST(ThreadTaskRunnerTest, IdleThreadsRunLaterJobs) {
    eng::ThreadTaskRunner runner;
    int mostJobsOnOneThread = 0;
    for (int i = 0; i < 20; ++i) {
        std::promise<int> jobsHere;
        runner.Run([&] {
            thread_local int count = 0;
            jobsHere.set_value(++count);
        });
        mostJobsOnOneThread = std::max(mostJobsOnOneThread, jobsHere.get_future().get());
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_GE(mostJobsOnOneThread, 2);
}

TEST(ThreadTaskRunnerTest, DestructionLetsQueuedJobsFinish) {
    std::atomic<int> done = 0;
    {
        eng::ThreadTaskRunner runner;
        for (int i = 0; i < 20; ++i)
            runner.Run([&] {
                std::this_thread::sleep_for(1ms);
                ++done;
            });
    }
    EXPECT_EQ(done, 20);
}

TEST(QueuedTaskRunnerTest, JobsRunAtTheLoopsCallInOrder) {
    eng::QueuedTaskRunner runner;
    std::string log;
    runner.Run([&] { log += "a"; });
    runner.Run([&] {
        log += "b";
        runner.Run([&] { log += "c"; });
    });
    EXPECT_EQ(log, ""); // never inline
    EXPECT_FALSE(runner.idle());
    runner.RunPending();
    EXPECT_EQ(log, "ab");
    EXPECT_FALSE(runner.idle());
    runner.RunPending();
    EXPECT_EQ(log, "abc");
    EXPECT_TRUE(runner.idle());
}

TEST(QueuedTaskRunnerTest, InstalledRunnerTakesTheJobs) {
    eng::QueuedTaskRunner runner;
    eng::TaskRunner::SetCurrent(&runner);
    bool ran = false;
    eng::TaskRunner::Current().Run([&] { ran = true; });
    eng::TaskRunner::SetCurrent(nullptr);
    EXPECT_FALSE(ran);
    runner.RunPending();
    EXPECT_TRUE(ran);
}

} // namespace
