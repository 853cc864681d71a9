/*
 * Schedules callbacks on the engine's timer system and checks in which frames they fire. Most
 * tests share a pattern: add a timer, let FramesWithCalls step the engine, and compare the frames
 * in which a counter grew with those worked out from the interval. The rest change something
 * between frames, such as the time scale, the owner's state or the engine's run, and check that
 * timers pause, go on or end accordingly.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/time/TimerSystem.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr float kSmallest = std::numeric_limits<float>::denorm_min(); // 1.4e-45: every frame

class TimerTest : public EngineFixture {
protected:
    // Steps n frames and returns the frame numbers (1-based, counted by this fixture) in
    // which `calls` grew.
    std::vector<int> FramesWithCalls(int n, const int& calls) {
        // The counter comes in by reference, so its growth during Step is visible here. Several
        // calls within one frame would still give a single entry.
        std::vector<int> frames;
        for (int i = 0; i < n; ++i) {
            const int before = calls;
            Step();
            ++frame;
            if (calls != before) frames.push_back(frame);
        }
        return frames;
    }

    // The base fixture holds the engine and is built before these members, so their initialisers
    // can use it.
    eng::TimerSystem& timers = m_oEngine.timers();
    eng::Ref<eng::Component> owner = eng::GameObject::Create("Owner")->AddComponent<eng::Component>();
    int frame = 0;
};

TEST_F(TimerTest, RepeatCountEndsTheTimer) {
    int calls = 0;
    // 0.05 s is 3 frames.
    eng::TimerId id = timers.Add(owner.Get(), 0.05f, 3, [&] { ++calls; });
    // Frame 12 is where a fourth call would fall, so the run is just long enough to show that the
    // timer stopped at three.
    EXPECT_EQ(FramesWithCalls(12, calls), (std::vector<int>{3, 6, 9}));
    EXPECT_FALSE(timers.IsActive(id));
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(TimerTest, IntervalOfNineFramesFiresOnTheNinth) {
    int calls = 0;
    timers.Add(owner.Get(), 0.15f, 2, [&] { ++calls; });
    EXPECT_EQ(FramesWithCalls(20, calls), (std::vector<int>{9, 18}));
}

TEST_F(TimerTest, EndlessSmallestIntervalTicksEveryFrameUntilRemovedFromItsOwnCallback) {
    int calls = 0;
    eng::TimerId id = 0;
    // The callback captures the id by reference and first runs during a Step, after the
    // assignment. It removes its own timer on the fifth call, and frames 6 to 8 have to stay
    // quiet.
    id = timers.Add(owner.Get(), kSmallest, eng::TimerSystem::kEndless, [&] {
        if (++calls == 5) timers.Remove(id);
    });
    EXPECT_EQ(FramesWithCalls(8, calls), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(timers.IsActive(id));
}

TEST_F(TimerTest, RealTimeGoesOnAtTimeScaleZeroWhileGameTimeStands) {
    int game = 0, real = 0;
    timers.Add(owner.Get(), kSmallest, eng::TimerSystem::kEndless, [&] { ++game; });
    timers.Add(
        owner.Get(), 0.05f, eng::TimerSystem::kEndless, [&] { ++real; }, eng::TimerMode::RealTime);
    eng::Time::SetTimeScale(0);
    EXPECT_EQ(FramesWithCalls(6, real), (std::vector<int>{3, 6}));
    // A frame of zero length does not reach even the smallest positive interval.
    EXPECT_EQ(game, 0);
    eng::Time::SetTimeScale(1);
    Step();
    // One call, not seven: the six frames at scale 0 are not made up for.
    EXPECT_EQ(game, 1);
}

TEST_F(TimerTest, DestroyedOwnerEndsTheTimerAndInactiveOwnerPausesIt) {
    int dead = 0, paused = 0;
    auto* other = eng::GameObject::Create("Other")->AddComponent<eng::Component>();
    eng::TimerId deadId = timers.Add(other, 0.05f, 10, [&] { ++dead; });
    timers.Add(owner.Get(), 0.05f, 10, [&] { ++paused; });
    Step();
    eng::Destroy(other->gameObject());
    owner->gameObject()->SetActive(false);
    // Three frames take the run to frame 4, past frame 3 in which both timers would have fired.
    Step();
    Step();
    Step();
    EXPECT_EQ(dead, 0);
    EXPECT_FALSE(timers.IsActive(deadId));
    EXPECT_EQ(paused, 0);
    // One frame of the interval ran before the pause; two more after it finish it.
    owner->gameObject()->SetActive(true);
    // Counts from the reactivation. The interval is 3 frames and one had passed before the pause,
    // so the call comes in the second frame from here.
    frame = 0;
    EXPECT_EQ(FramesWithCalls(4, paused), (std::vector<int>{2}));
}

TEST_F(TimerTest, TimerAddedDuringAFrameDoesNotCountThatFrame) {
    int calls = 0;
    struct Adder : eng::Component {
        int* calls = nullptr;
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            // So small an interval would fire in the very frame it was added if that frame
            // counted, so the first call in frame 2 shows that it does not. The lambda copies the
            // pointer to the counter instead of capturing the component.
            eng::Engine::Current()->timers().Add(this, kSmallest, 1, [c = calls] { ++*c; });
        }
    };
    owner->gameObject()->AddComponent<Adder>()->calls = &calls;
    EXPECT_EQ(FramesWithCalls(3, calls), (std::vector<int>{2}));
}

TEST_F(TimerTest, NothingIsScheduledWithoutOwnerCallbackOrCount) {
    // An id of 0 means that no timer was made. The three calls leave out the owner, the callback
    // and the repeat count in turn.
    EXPECT_EQ(timers.Add(nullptr, 1, 1, [] {}), 0u);
    EXPECT_EQ(timers.Add(owner.Get(), 1, 1, nullptr), 0u);
    EXPECT_EQ(timers.Add(owner.Get(), 1, 0, [] {}), 0u);
    EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(TimerTest, QuitDropsTimersWithoutCalls) {
    int calls = 0;
    eng::TimerId id = timers.Add(owner.Get(), kSmallest, eng::TimerSystem::kEndless, [&] { ++calls; });
    m_oEngine.Quit();
    EXPECT_FALSE(timers.IsActive(id));
    EXPECT_EQ(calls, 0);
}

} // namespace
