/*
 * Drives the scheduler frame by frame through Step() and checks what it calls, when and in what
 * order. Ticking components and posted callbacks append to one shared list, so a single comparison
 * covers both the calls made and their order. Requests are queued: a component added, a component
 * removed or a callback posted between frames shows its effect only in the next Step(), so the
 * expected lists are built up one Step() at a time. The last two tests count calls instead, one
 * for callbacks posted from worker threads and one for timers.
 */
#include "framework/FrameworkFixture.h"

#include "engine/base/Log.h"
#include "foundation/KDefine.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// Log of tags in call order. It is global so that components and captureless lambdas can both
// write to it, and it outlives a single test, which is why SetUp() clears it.
std::vector<std::string> g_oUpdates;

class CTicker : public CComponent {
public:
    std::string m_oTag;
    // Starts at -1 because 0 is a real value here: a component updated at time scale 0 receives a
    // delta of 0.
    float m_fLastDeltaTime = -1;
    void OnUpdate(float a_fDeltaTime) override {
        m_fLastDeltaTime = a_fDeltaTime;
        g_oUpdates.push_back(m_oTag);
    }
};

class CScheduleManagerTest : public FrameworkFixture {
protected:
    void SetUp() override { g_oUpdates.clear(); }
    // Creates the object and its component but does not register it. A test must still pass the
    // result to AddComponent(), which lets it choose the registration order and moment.
    CTicker* MakeTicker(const std::string& a_oTag) {
        auto* ticker = eng::GameObject::Create(a_oTag)->AddComponent<CTicker>();
        ticker->m_oTag = a_oTag;
        return ticker;
    }
};

TEST_F(CScheduleManagerTest, IsASingletonNamedAfterItsClass) {
    EXPECT_EQ(CScheduleManager::Instance(), m_pScheduler);
    EXPECT_EQ(m_pScheduler->gameObject()->name(), "CScheduleManager");
    EXPECT_EQ(m_pScheduler->gameObject()->scene(), m_oEngine.persistentScene());
}

TEST_F(CScheduleManagerTest, UpdatesRegisteredComponentsFromTheNextFrameInRegistrationOrder) {
    // Created as b then a, and registered in that order too, so the expected "b", "a" cannot come
    // from sorting by name.
    CTicker* b = MakeTicker("b");
    CTicker* a = MakeTicker("a");
    m_pScheduler->AddComponent(b);
    m_pScheduler->AddComponent(a);
    m_pScheduler->AddComponent(b); // pending twice: registered once
    // Registration alone calls nothing; the component waits until the next frame.
    EXPECT_TRUE(g_oUpdates.empty());
    Step();
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"b", "a"}));
    // ScheduleCallback is set once the component has entered the update list and is empty again
    // after its removal, as the next test checks.
    EXPECT_TRUE(b->ScheduleCallback);
    m_pScheduler->AddComponent(b); // already registered: ignored
    Step();
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"b", "a", "b", "a"}));
}

TEST_F(CScheduleManagerTest, RemovalTakesEffectNextFrameAndIgnoresComponentsNotYetRegistered) {
    CTicker* a = MakeTicker("a");
    m_pScheduler->AddComponent(a);
    // The add is still pending, so this removal finds nothing to remove and does not cancel it.
    // That is why "a" is still updated in the following frame.
    m_pScheduler->RemoveComponent(a); // not in the update list yet: no effect
    Step();
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"a"}));
    // Now "a" is in the list. The removal is applied before the updates of the next frame, so the
    // log does not grow.
    m_pScheduler->RemoveComponent(a);
    Step();
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(a->ScheduleCallback);
    EXPECT_TRUE(m_pScheduler->ComponentInfoList().empty());
}

TEST_F(CScheduleManagerTest, DeltaTimesAreCappedAtTwoTargetFrames) {
    CTicker* a = MakeTicker("a");
    m_pScheduler->AddComponent(a);
    // One frame of 0.2 s is cut to 1/30 s, two frames at 60 per second. Both the delta passed to
    // the component and the unscaled one are capped.
    Step(1, 0.2f);
    EXPECT_FLOAT_EQ(a->m_fLastDeltaTime, 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(m_pScheduler->UnscaleDeltaTime, 1.0f / 30.0f);
    eng::Time::SetTimeScale(0.5f);
    // Each delta is capped on its own. The scaled one is 0.05 * 0.5 = 0.025 s, below the 1/30 s
    // limit, so it passes unchanged, while the unscaled 0.05 s is cut to 1/30 s.
    Step(1, 0.05f);
    EXPECT_FLOAT_EQ(m_pScheduler->DeltaTime, 0.025f);
    EXPECT_FLOAT_EQ(m_pScheduler->UnscaleDeltaTime, 1.0f / 30.0f);
    eng::Time::SetTimeScale(0);
    // At scale 0 the component is still updated, with a delta of 0, and the unscaled delta keeps
    // the full frame length.
    Step();
    EXPECT_FLOAT_EQ(a->m_fLastDeltaTime, 0.0f);
    EXPECT_FLOAT_EQ(m_pScheduler->UnscaleDeltaTime, kFrame);
}

TEST_F(CScheduleManagerTest, InactiveComponentsAreSkippedUntilActiveAgain) {
    CTicker* a = MakeTicker("a");
    m_pScheduler->AddComponent(a);
    Step();
    a->gameObject()->SetActive(false);
    // The component stays registered during these two frames, so activating it again is enough to
    // resume updates without another AddComponent(). Two entries remain: one from before the pause
    // and one from after.
    Step(2);
    a->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"a", "a"}));
}

TEST_F(CScheduleManagerTest, AComponentDestroyedWhileRegisteredUnregistersItself) {
    CTicker* a = MakeTicker("a");
    CTicker* b = MakeTicker("b");
    m_pScheduler->AddComponent(a);
    m_pScheduler->AddComponent(b);
    Step();
    eng::Destroy(a->gameObject());
    Step(); // still updated: destroyed at the end of this frame
    Step(); // the removal is applied
    // Frame by frame the log is "a b", then "a b" again, then "b".
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"a", "b", "a", "b", "b"}));
    ASSERT_EQ(m_pScheduler->ComponentInfoList().size(), 1u);
    // The remaining entry must be b, which shows that the removal took out the right element and
    // not just one of the two.
    EXPECT_EQ(m_pScheduler->ComponentInfoList()[0].m_oComponent.Get(), b);
}

TEST_F(CScheduleManagerTest, AComponentDestroyedBeforeItsFirstUpdateIsNeverCalled) {
    CTicker* a = MakeTicker("a");
    m_pScheduler->AddComponent(a);
    eng::Destroy(a->gameObject());
    // Carries out the destruction at once instead of at the end of a frame, so the component is
    // gone while its registration is still pending.
    m_oEngine.FlushDestroyed();
    Step(2);
    EXPECT_TRUE(g_oUpdates.empty());
}

TEST_F(CScheduleManagerTest, CallbacksRunOnceAfterTheUpdatesOfTheNextFrame) {
    CTicker* a = MakeTicker("a");
    m_pScheduler->AddComponent(a);
    Step();
    m_pScheduler->AddCallback("K", [] { g_oUpdates.push_back("K1"); });
    // Posting a key twice outside a pass keeps both callbacks, and they run in posting order.
    m_pScheduler->AddCallback("K", [] { g_oUpdates.push_back("K2"); });
    m_pScheduler->AddCallback("L", [] { g_oUpdates.push_back("L"); });
    // The first of these frames logs "a", "K1", "K2", "L" and the second only "a", since callbacks
    // are used up by the pass that runs them.
    Step(2);
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"a", "a", "K1", "K2", "L", "a"}));
}

TEST_F(CScheduleManagerTest, ACallbackCannotRepostItsOwnKeyButMayPostOthersForTheNextPass) {
    m_pScheduler->AddCallback("Self", [this] {
        g_oUpdates.push_back("Self");
        // While the callback for "Self" runs, its own key is blocked, so this post is lost.
        // "Other" is accepted but waits for the next pass instead of joining the current one.
        m_pScheduler->AddCallback("Self", [] { g_oUpdates.push_back("Self again"); });
        m_pScheduler->AddCallback("Other", [] { g_oUpdates.push_back("Other"); });
    });
    Step();
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"Self"}));
    Step();
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"Self", "Other"}));
    // A third frame adds nothing, so the blocked "Self" was dropped and not merely delayed.
    Step();
    EXPECT_EQ(g_oUpdates.size(), 2u);
}

TEST_F(CScheduleManagerTest, RemoveCallbackOnlyActsOnKeysOfTheRunningPass) {
    m_pScheduler->AddCallback("K", [] { g_oUpdates.push_back("K"); });
    m_pScheduler->RemoveCallback("K"); // outside a pass: no effect
    m_pScheduler->AddCallback("R", [this] {
        // Drops the next "R" posted before the following pass.
        m_pScheduler->RemoveCallback("R");
    });
    Step();
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"K"}));
    // The removal made inside the last pass uses itself up on this post. The second post under the
    // same key goes through, which leaves "K" and "R2".
    m_pScheduler->AddCallback("R", [] { g_oUpdates.push_back("R"); });
    m_pScheduler->AddCallback("R", [] { g_oUpdates.push_back("R2"); });
    Step();
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"K", "R2"}));
}

TEST_F(CScheduleManagerTest, AThrowingCallbackDoesNotStopTheOthers) {
    eng::Log::SetQuiet(true);
    m_pScheduler->AddCallback("Bad", [] { throw std::runtime_error("boom"); });
    m_pScheduler->AddCallback("Good", [] { g_oUpdates.push_back("Good"); });
    Step();
    // The second frame shows that neither callback is run again after the exception.
    Step();
    eng::Log::SetQuiet(false);
    EXPECT_EQ(g_oUpdates, (std::vector<std::string>{"Good"}));
}

TEST_F(CScheduleManagerTest, CallbacksPostedFromOtherThreadsRunOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<int> ranOnMain{0};
    std::atomic<int> ranElsewhere{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        // The loop counter is captured by value because it changes while the threads start.
        // Together with j it makes every key unique, so no post shares a key with another.
        threads.emplace_back([&, i] {
            for (int j = 0; j < 50; ++j) {
                CScheduleManager::PostCallback(fmt::format("T{}_{}", i, j), [&] {
                    // The conditional picks which atomic counter to increment, depending on the
                    // thread the callback runs on.
                    ++(std::this_thread::get_id() == mainThread ? ranOnMain : ranElsewhere);
                });
                std::this_thread::yield();
            }
        });
    }
    // Frames run while the threads post.
    for (int frame = 0; frame < 20; ++frame)
        Step();
    for (auto& t : threads)
        t.join();
    // Runs what was posted after the last frame of the loop. It must follow the joins, since only
    // then are all 4 * 50 = 200 posts queued.
    Step();
    EXPECT_EQ(ranOnMain.load(), 200);
    EXPECT_EQ(ranElsewhere.load(), 0);
}

TEST_F(CScheduleManagerTest, TimersCountInGameOrRealTimeAndAreRemovedById) {
    CTicker* owner = MakeTicker("owner");
    int game = 0, real = 0, endless = 0;
    m_pScheduler->AddTimer(owner, 0.1f, 2, [&] { ++game; });
    m_pScheduler->AddRealtimeTimer(owner, 0.1f, 3, [&] { ++real; });
    // With the infinite repeat count this timer ends only through its id, so the id has to be
    // kept.
    const eng::TimerId tick = m_pScheduler->AddRealtimeTimer(
        owner, KDefine::B_DELTA_TIME_INTERMEDIATE, KDefine::B_TIMES_UINT_INFINITE, [&] { ++endless; });
    eng::Time::SetTimeScale(0);
    Step(30); // 0.5 s of real time, none of game time
    EXPECT_EQ(game, 0);
    // Three calls 0.1 s apart need 0.3 s, so the count is used up within the 0.5 s and the timer
    // stops at 3.
    EXPECT_EQ(real, 3);
    EXPECT_EQ(endless, 30); // every frame
    m_pScheduler->RemoveTimer(tick);
    eng::Time::SetTimeScale(1);
    Step(30);
    // With the scale back at 1 the game timer makes its two calls within 0.5 s, while the removed
    // timer stays at 30.
    EXPECT_EQ(game, 2);
    EXPECT_EQ(endless, 30);
}

} // namespace
