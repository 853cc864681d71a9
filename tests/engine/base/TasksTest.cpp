// The main-loop task runner of builds without threads: jobs wait for the loop's call, run in
// the order given, and a job queued by a job waits for the next call.
#include "engine/base/Tasks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
