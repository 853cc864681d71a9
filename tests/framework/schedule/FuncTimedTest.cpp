/*
 * Checks delayed calls, repeated calls and waits on scene loads and futures, by recording the
 * frame or time at which each callback arrives. Steps last 1/60 s, so delays turn into exact frame
 * counts: 0.15 s is 9 frames and 0.5 s is 30. Most waits are started on behalf of a host
 * component, and the tests vary the time scale, the wall clock and the host's state to see which
 * of them a wait depends on. Futures are the exception, as their results come from another thread
 * and are awaited in a bounded loop.
 */
#include "framework/FrameworkFixture.h"

#include "engine/time/Clock.h"
#include "foundation/CExtension.h"
#include "framework/schedule/FuncTimed.h"

#include <chrono>
#include <cmath>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

std::vector<std::string> g_oCalls;

// Requests a late call from inside its own Update(), once per request, so that the order of
// Update(), LateUpdate() and the late call within one frame can be seen.
class CHost : public CComponent {
public:
    bool m_bCallInUpdate = false;
    void Update() override {
        if (!m_bCallInUpdate) return;
        // Cleared before the call is made, so later frames do not log a second round.
        m_bCallInUpdate = false;
        g_oCalls.push_back("Update");
        Func::LateCallFunc(this,
                           [](CComponent*, const Func::TimedParams& a_oParams) {
                               // The cast needs the exact stored type. The argument is therefore
                               // wrapped in std::string below; a bare literal would be stored as a
                               // const char* and the cast would throw.
                               g_oCalls.push_back("late " + std::any_cast<std::string>(a_oParams.at(0)));
                           },
                           {std::string("call")});
    }
    void LateUpdate() override {
        // Logs only directly after "Update", which keeps LateUpdate() silent in tests that do not
        // use the request flag.
        if (!g_oCalls.empty() && g_oCalls.back() == "Update") g_oCalls.push_back("LateUpdate");
    }
};

class FuncTimedTest : public FrameworkFixture {
protected:
    void SetUp() override { g_oCalls.clear(); }
    // Puts the default clock back, since the source is global and one test replaces it.
    void TearDown() override { eng::Clock::SetSource(nullptr); }
    // Created by a member initializer, which runs after the base fixture has been constructed and
    // before SetUp().
    CHost* m_pHost = eng::GameObject::Create("Host")->AddComponent<CHost>();
};

TEST_F(FuncTimedTest, LateCallRunsAtTheEndOfTheFrameAfterTheLateUpdates) {
    m_pHost->m_bCallInUpdate = true;
    Step();
    EXPECT_EQ(g_oCalls, (std::vector<std::string>{"Update", "LateUpdate", "late call"}));
}

TEST_F(FuncTimedTest, GameTimeDelaysStopAtTimeScaleZeroWhileRealTimeDelaysGoOn) {
    // The callbacks capture frame by reference and so store the number of the frame they run in.
    // Frames count from 1, which leaves 0 to mean not called yet.
    int gameFrame = 0, realFrame = 0, frame = 0;
    Func::LateCallFunc(m_pHost, 0.5f, [&](CComponent*, const Func::TimedParams&) { gameFrame = frame; });
    Func::LateCallFunc(
        m_pHost, 0.5f, [&](CComponent*, const Func::TimedParams&) { realFrame = frame; }, true);
    eng::Time::SetTimeScale(0);
    for (frame = 1; frame <= 60; ++frame)
        Step();
    // 0.5 s is 30 frames of real time, whatever the time scale.
    EXPECT_EQ(realFrame, 30);
    EXPECT_EQ(gameFrame, 0);
    eng::Time::SetTimeScale(1);
    // Continues from 61. The game-time delay made no progress during the first 60 frames and needs
    // 30 of its own, so it ends in frame 60 + 30 = 90.
    for (; frame <= 120; ++frame)
        Step();
    EXPECT_EQ(gameFrame, 90);
}

TEST_F(FuncTimedTest, CallsAreDroppedWithTheirOwnerOrWithoutOne) {
    int calls = 0;
    auto count = [&](CComponent*, const Func::TimedParams&) { ++calls; };
    // Without an owner nothing is scheduled and the returned id is 0.
    EXPECT_EQ(Func::LateCallFunc(nullptr, 0.1f, count), 0u);
    Func::LateCallFunc(m_pHost, 0.1f, count);
    auto* other = eng::GameObject::Create("Other")->AddComponent<CComponent>();
    Func::LateCallFunc(other, 0.1f, count, true);
    m_pHost->gameObject()->SetActive(false);
    eng::Destroy(other->gameObject());
    // Two frames are fewer than the 6 that a 0.1 s delay takes, so the calls are still waiting
    // when their owner is switched off or destroyed.
    Step(2);
    m_pHost->gameObject()->SetActive(true);
    // Long enough for the delay to pass several times over. A count of 0 shows that activating the
    // owner again does not revive the call.
    Step(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(FuncTimedTest, RepeatCallThatStopsAtOnceIsToldOfCompletionAfterOneInterval) {
    std::vector<std::pair<int, bool>> calls;
    int frame = 0;
    Func::RepeatCallFunc(m_pHost, 0.15f, 15.0f,
                         [&](CComponent*, const Func::TimedParams&, bool a_bIsComplete) {
                             calls.emplace_back(frame, a_bIsComplete);
                             // Returning false ends the repetition long before the 15 s limit. The
                             // completion call follows in the same frame, hence two entries for
                             // frame 9.
                             return false;
                         });
    for (frame = 1; frame <= 40; ++frame)
        Step();
    EXPECT_EQ(calls, (std::vector<std::pair<int, bool>>{{9, false}, {9, true}}));
}

TEST_F(FuncTimedTest, RepeatCallEndsAtTheFirstPollAfterTheWallClockLimit) {
    // The wall clock here runs at half the speed of game time: the limit counts wall time.
    eng::Clock::SetSource([] { return static_cast<double>(eng::Time::frameCount()) / 120.0; });
    std::vector<double> polls;
    int completions = 0;
    const double start = eng::Clock::Now();
    Func::RepeatCallFunc(m_pHost, 0.15f, 15.0f,
                         [&](CComponent*, const Func::TimedParams&, bool a_bIsComplete) {
                             if (a_bIsComplete)
                                 ++completions;
                             else
                                 polls.push_back(eng::Clock::Now() - start);
                             return true;
                         });
    // The expected 200 polls take 200 * 9 = 1800 frames, so 4000 leaves room while still ending
    // the loop if completion never comes.
    StepUntil([&] { return completions > 0; }, 4000);
    ASSERT_EQ(completions, 1);
    ASSERT_GE(polls.size(), 2u);
    EXPECT_GE(polls.back(), 15.0);
    // The last poll is at or past 15 s and the one before it is not, so the limit is tested at
    // each poll and ends the repetition at the first one that reaches it.
    EXPECT_LT(polls[polls.size() - 2], 15.0);
    EXPECT_EQ(polls.size(), 200u); // every 0.15 s of game time = 0.075 s of wall time
    // More than three further intervals pass without a second completion call.
    Step(30);
    EXPECT_EQ(completions, 1);
}

// One progress callback. The time is game time in one test and unscaled time in the other,
// matching the clock that drives the polling.
struct Report {
    double m_dTime;
    bool m_bIsComplete;
    float m_fProgress;
};

TEST_F(FuncTimedTest, AsyncOperationDoneAtFirstReportCompletesOneIntervalLater) {
    m_oEngine.RegisterSceneData("Next", R"({"objects": []})");
    auto operation = m_oEngine.LoadSceneAsync("Next", eng::LoadSceneMode::Additive);
    std::vector<Report> reports;
    m_pHost->StartRoutine(
        Func::WaitAsyncOperation(operation, [&](eng::AsyncOperation* a_oOperation, bool a_bIsDone) {
            reports.push_back({eng::Time::time(), a_bIsDone, a_oOperation->progress()});
        }));
    // One second has room for six reports, so a count of exactly two shows that reporting stops
    // after completion.
    Step(60);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NEAR(reports[0].m_dTime, 0.15, 1e-4);
    // The first report says not done even if the load has already finished; completion is
    // announced only one interval later.
    EXPECT_FALSE(reports[0].m_bIsComplete);
    EXPECT_NEAR(reports[1].m_dTime, 0.30, 1e-4);
    EXPECT_TRUE(reports[1].m_bIsComplete);
}

TEST_F(FuncTimedTest, AsyncOperationHeldBackKeepsReportingProgress) {
    m_oEngine.RegisterSceneData("Next", R"({"objects": []})");
    auto operation = m_oEngine.LoadSceneAsync("Next", eng::LoadSceneMode::Additive);
    // Keeps the load from finishing, with its progress resting at 0.9, until activation is allowed
    // again.
    operation->SetAllowSceneActivation(false);
    std::vector<Report> reports;
    m_pHost->StartRoutine(Func::WaitAsyncOperation(
        operation,
        [&](eng::AsyncOperation* a_oOperation, bool a_bIsDone) {
            reports.push_back({eng::Time::unscaledTime(), a_bIsDone, a_oOperation->progress()});
        },
        true));
    eng::Time::SetTimeScale(0); // real-time polling goes on
    Step(36);                   // 0.6 s: reports at 0.15, 0.30, 0.45, 0.60
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_FLOAT_EQ(reports.back().m_fProgress, 0.9f);
    operation->SetAllowSceneActivation(true);
    Step(30);
    // Half a second holds three more intervals. Two are needed: one last report that is not
    // complete, then the completion 0.15 s after it.
    ASSERT_GE(reports.size(), 6u);
    EXPECT_TRUE(reports.back().m_bIsComplete);
    EXPECT_FALSE(reports[reports.size() - 2].m_bIsComplete);
    EXPECT_NEAR(reports.back().m_dTime - reports[reports.size() - 2].m_dTime, 0.15, 1e-4);
    // Only the last report may be complete. Writing i + 1 < size() avoids subtracting from an
    // unsigned size.
    for (std::size_t i = 0; i + 1 < reports.size(); ++i)
        EXPECT_FALSE(reports[i].m_bIsComplete);
}

TEST_F(FuncTimedTest, AsyncTaskResultsArriveOnTheMainThreadInTheAfterUpdatesPass) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::promise<int> succeeding;
    std::promise<void> failing;
    std::vector<std::string> seen;
    Func::WaitAsyncTask<int>(succeeding.get_future(), [&](std::shared_future<int> a_oTask) {
        // Adds two entries for the successful task: the thread it was delivered on and its value.
        // The failed task adds one, so three entries mean both have arrived.
        seen.push_back(std::this_thread::get_id() == mainThread ? "main" : "worker");
        seen.push_back(std::to_string(a_oTask.get()));
    });
    Func::WaitAsyncTask<void>(failing.get_future().share(), [&](std::shared_future<void> a_oTask) {
        // A future that holds an exception is ready but does not count as complete, so the
        // callback can tell failure from success without calling get().
        seen.push_back(CExtension::ExIsComplete(a_oTask) ? "complete" : "faulted");
    });
    Step(3);
    // Neither promise has been fulfilled yet, so no callback may have run.
    EXPECT_TRUE(seen.empty());
    std::thread finisher([&] {
        succeeding.set_value(42);
        failing.set_exception(std::make_exception_ptr(std::runtime_error("lost")));
    });
    finisher.join();
    // Results can take some real time to reach the main thread, so each round sleeps briefly and
    // then runs a frame. The bound of 500 turns a lost result into a failed comparison instead of
    // an endless loop.
    for (int i = 0; i < 500 && seen.size() < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    // The two tasks may arrive in either order, so the entries are sorted before the comparison.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"42", "faulted", "main"}));
}

} // namespace
