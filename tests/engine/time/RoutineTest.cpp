/*
 * Runs coroutines on a component in an engine stepped frame by frame, and checks in which frame
 * and order the pieces of their bodies run. The bodies write to one global log through Note, which
 * adds the engine's frame number, so a single comparison covers both order and timing. A routine
 * has reached its first wait by the time StartRoutine returns, which is why entries made before
 * the first Step carry @0; from then on it advances as Step plays frames. The later tests end
 * routines early: by deactivation, destruction, a stop request or the engine quitting.
 */
#include "engine/time/Routine.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Global so that the routine lambdas need no captures. A coroutine reads captures through its
// lambda object, here a temporary that is gone by the first resume; parameters are copied into the
// coroutine's frame and stay valid.
std::vector<std::string> g_log;

void Note(const std::string& s) {
    g_log.push_back(s + "@" + std::to_string(eng::Time::frameCount()));
}

// Logs each Render, to tell when the end-of-frame waits resume.
struct RenderLog : eng::EngineSystem {
    void Render() override { Note("render"); }
};

class RoutineTest : public EngineFixture {
protected:
    void SetUp() override { g_log.clear(); }
    using Log = std::vector<std::string>;

    eng::Ref<eng::Component> owner = eng::GameObject::Create("Owner")->AddComponent<eng::Component>();
};

TEST_F(RoutineTest, WaitForSecondsResumesAfterExactlyNineFrames) {
    owner->StartRoutine([]() -> eng::Routine {
        Note("start");
        co_await eng::WaitForSeconds(0.15f);
        Note("resumed");
    }());
    // Three frames more than needed, so a late resume shows up as a wrong frame number, not as a
    // missing entry.
    Step(12);
    EXPECT_EQ(g_log, (Log{"start@0", "resumed@9"}));
}

TEST_F(RoutineTest, RealTimeWaitGoesOnAtTimeScaleZeroWhileGameTimeWaitStands) {
    owner->StartRoutine([]() -> eng::Routine {
        co_await eng::WaitForSeconds(0.05f);
        Note("game");
    }());
    owner->StartRoutine([]() -> eng::Routine {
        co_await eng::WaitForSecondsRealtime(0.05f);
        Note("real");
    }());
    eng::Time::SetTimeScale(0);
    Step(10);
    EXPECT_EQ(g_log, (Log{"real@3"}));
    eng::Time::SetTimeScale(1);
    Step(3);
    // The ten frames at scale 0 added nothing to the game-time wait, so its three frames only
    // start after them: 10 + 3 = 13.
    EXPECT_EQ(g_log, (Log{"real@3", "game@13"}));
}

TEST_F(RoutineTest, NextFrameAndEndOfFrame) {
    RenderLog render;
    // The engine is given the address of a local and outlives this test body, so the system has to
    // be removed again before the body ends.
    m_oEngine.AddSystem(&render);
    struct Starter : eng::Component {
        void Update() override {
            // Starting in Update puts "begin" ahead of that frame's render. The end-of-frame wait
            // then resumes after the render of the same frame, and a next-frame wait before the
            // render of the following one.
            if (eng::Time::frameCount() != 2) return;
            StartRoutine([]() -> eng::Routine {
                Note("begin");
                co_await eng::EndOfFrame();
                Note("end-of-frame");
                co_await eng::NextFrame();
                Note("next");
                co_await eng::NextFrame();
                Note("next");
            }());
        }
    };
    owner->gameObject()->AddComponent<Starter>();
    Step(4);
    m_oEngine.RemoveSystem(&render);
    EXPECT_EQ(g_log, (Log{"render@1", "begin@2", "render@2", "end-of-frame@2", "next@3", "render@3", "next@4",
                          "render@4"}));
}

eng::Routine Child(int n) {
    Note("child " + std::to_string(n));
    co_await eng::NextFrame();
    Note("child done " + std::to_string(n));
}

TEST_F(RoutineTest, NestedRoutinesRunAsChildren) {
    owner->StartRoutine([]() -> eng::Routine {
        Note("parent");
        // The child starts at once and the parent resumes in the frame the child ends, so handing
        // over costs no frame: "child done 1", "between" and "child 2" all fall in frame 1.
        co_await Child(1);
        Note("between");
        co_await Child(2);
        Note("parent done");
    }());
    Step(3);
    EXPECT_EQ(g_log, (Log{"parent@0", "child 1@0", "child done 1@1", "between@1", "child 2@1",
                          "child done 2@2", "parent done@2"}));
}

TEST_F(RoutineTest, RoutinesEndWhenTheirObjectIsDeactivatedOrDestroyed) {
    auto* second = eng::GameObject::Create("Second")->AddComponent<eng::Component>();
    auto ticker = [](std::string name) -> eng::Routine {
        while (true) {
            Note(name);
            co_await eng::NextFrame();
        }
    };
    owner->StartRoutine(ticker("a"));
    second->StartRoutine(ticker("b"));
    Step();
    owner->gameObject()->SetActive(false);
    eng::Destroy(second->gameObject());
    Step(3);
    owner->gameObject()->SetActive(true); // does not bring the routine back
    Step(2);
    EXPECT_EQ(g_log, (Log{"a@0", "b@0", "a@1", "b@1"}));
    // The log only shows that the bodies stopped running; the count shows that the engine dropped
    // the routines instead of keeping them suspended.
    EXPECT_EQ(m_oEngine.routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivationEndsTheRoutinesOfADisabledComponentToo) {
    owner->StartRoutine([]() -> eng::Routine {
        while (true) {
            Note("tick");
            co_await eng::NextFrame();
        }
    }());
    owner->SetEnabled(false); // a disabled component's routines go on
    Step();
    // Off and on again between two frames: a check made only at the next frame would find the
    // object active and miss it, so the routine has to end at the deactivation itself.
    owner->gameObject()->SetActive(false);
    owner->gameObject()->SetActive(true); // within the same frame
    Step(2);
    EXPECT_EQ(g_log, (Log{"tick@0", "tick@1"}));
}

TEST_F(RoutineTest, StopAskedWhileARoutineRunsHoldsAtItsNextWait) {
    // From its first step, before it has ever waited.
    owner->StartRoutine([](eng::Component* self) -> eng::Routine {
        // The request comes while StartRoutine is still running the body. The body goes on to its
        // co_await, so "first" is logged, and is not resumed from there.
        self->StopAllRoutines();
        Note("first");
        co_await eng::NextFrame();
        Note("never");
    }(owner.Get()));
    // From a child: the parent stays where it waits.
    owner->StartRoutine([](eng::Component* self) -> eng::Routine {
        auto child = [](eng::Component* s) -> eng::Routine {
            co_await eng::NextFrame();
            s->StopAllRoutines();
            Note("child ends");
        };
        eng::Routine routine = child(self);
        co_await routine;
        Note("never");
    }(owner.Get()));
    Step(3);
    EXPECT_EQ(g_log, (Log{"first@0", "child ends@1"}));
    EXPECT_EQ(m_oEngine.routines().Count(), 0u);
}

TEST_F(RoutineTest, StopRoutineFromInsideRunsOnlyToTheNextWait) {
    eng::RoutineId id = 0;
    // The id is passed by address because StartRoutine returns it only after the body's first part
    // has run. The wait at the top makes sure it is assigned before it is read.
    id = owner->StartRoutine([](eng::Component* self, eng::RoutineId* me) -> eng::Routine {
        co_await eng::NextFrame();
        Note("stopping");
        self->StopRoutine(*me);
        Note("still here");
        co_await eng::NextFrame();
        Note("never");
    }(owner.Get(), &id));
    Step(4);
    EXPECT_EQ(g_log, (Log{"stopping@1", "still here@1"}));
    EXPECT_EQ(m_oEngine.routines().Count(), 0u);
}

// Counts the frames freed: a local of a routine is destroyed with the routine's frame.
struct FrameSentinel {
    int* freed;
    ~FrameSentinel() { ++*freed; }
};

eng::Routine Forever(int* freed) {
    FrameSentinel sentinel{freed};
    while (true)
        co_await eng::NextFrame();
}

TEST_F(RoutineTest, EndingARoutineFreesTheChildItWaitsOn) {
    int freed = 0;
    auto parent = [](int* n) -> eng::Routine {
        // Parent and child hold one sentinel each, so one ended routine adds 2 to the count: 2
        // after the stop, 4 after the quit.
        FrameSentinel sentinel{n};
        co_await Forever(n);
    };
    eng::RoutineId stopped = owner->StartRoutine(parent(&freed));
    owner->StartRoutine(parent(&freed));
    Step();
    owner->StopRoutine(stopped);
    Step();
    EXPECT_EQ(freed, 2);
    // The frames still alive point at the local counter, so they have to be freed before this test
    // body returns.
    m_oEngine.Quit(); // ends the other one with the run
    EXPECT_EQ(freed, 4);
}

} // namespace
