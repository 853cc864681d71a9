#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// A block face's controller: "Merge" swells the child "Face" and settles back in 0.2 s,
// then returns to Idle; "Cancel" returns to Idle from anywhere. Cancel is listed first.
const char* kController = R"({
  "defaultState": "Idle",
  "states": [
    {"name": "Merge", "next": "Idle",
     "tracks": [{"target": "Face", "property": "localScale",
                 "keys": [[0, 1], [0.1, [1.5, 1.5]], [0.2, 1]]}],
     "events": [{"time": 0, "name": "MergeBegin"}, {"time": 0.2, "name": "MergeEnd"}]},
    {"name": "Idle"},
    {"name": "Spin", "loop": true, "duration": 0.5,
     "tracks": [{"property": "localRotation", "keys": [[0, 0], [0.5, 180]]}],
     "events": [{"time": 0.25, "name": "Half"}]}
  ],
  "transitions": [
    {"trigger": "Cancel", "to": "Idle"},
    {"trigger": "Merge", "to": "Merge"},
    {"from": "Idle", "trigger": "Spin", "to": "Spin"}
  ]
})";

struct EventLog : eng::Component {
    std::vector<std::string> events;
    void OnMessage(std::string_view name, const std::any& arg) override {
        if (name == eng::Animator::kEventMessage) events.push_back(std::any_cast<std::string>(arg));
    }
};

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        m_oEngine.RegisterSceneData("Anim", std::string(R"({"objects": [{"name": "Block", "components": [
            {"type": "Animator", "updateMode": "unscaledTime", )") +
                                                std::string(kController + 1) +
                                                R"(], "children": [{"name": "Face"}]}]})");
        m_oEngine.LoadSceneNow("Anim");
        block = m_oEngine.Find("Block");
        animator = block->GetComponent<eng::Animator>();
        face = block->Find("Face")->transform();
        log = block->AddComponent<EventLog>();
        Step(); // Start
    }
    eng::Ref<eng::GameObject> block = nullptr;
    eng::Ref<eng::Animator> animator = nullptr;
    eng::Ref<eng::Transform> face = nullptr;
    eng::Ref<EventLog> log = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysTheStateAndItsEndReturnsToIdle) {
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetTrigger("Merge");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Merge");
    EXPECT_FALSE(animator->IsTriggerSet("Merge")); // used up by the transition
    EXPECT_EQ(log->events, (std::vector<std::string>{"MergeBegin"}));
    for (int frame = 1; frame <= 11; ++frame) {
        Step();
        const float t = frame * kFrame;
        const float want = t <= 0.1f ? 1 + 5 * t : 1.5f - 5 * (t - 0.1f);
        ASSERT_EQ(animator->currentStateName(), "Merge") << frame;
        EXPECT_NEAR(face->localScale().x, want, 1e-4) << frame;
        EXPECT_NEAR(face->localScale().z, 1, 1e-6) << frame; // an axis the key leaves out stays 1
    }
    Step(); // 0.2 s: the last pose is written, the end event sent, Idle entered
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_NEAR(face->localScale().x, 1, 1e-6);
    EXPECT_EQ(log->events, (std::vector<std::string>{"MergeBegin", "MergeEnd"}));

    // Idle writes nothing: a value set by others stays.
    face->SetLocalScale({2, 2, 2});
    Step(5);
    EXPECT_EQ(face->localScale().x, 2);
}

TEST_F(AnimatorTest, PendingTriggersWaitForATransitionThatUsesThem) {
    animator->SetTrigger("Spin");
    animator->SetTrigger("Merge");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Merge"); // Merge comes first in the list; Spin waits
    EXPECT_TRUE(animator->IsTriggerSet("Spin"));      // no transition from Merge uses it
    Step(12);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Spin");

    // A stop followed by a restart in one frame: Cancel then Merge on the next frame,
    // because one transition is taken per frame in list order.
    animator->SetTrigger("Merge");
    animator->SetTrigger("Cancel");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Idle");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Merge");

    // A cleared trigger is gone.
    animator->SetTrigger("Spin");
    animator->ResetTrigger("Spin");
    Step(30);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, LoopingStateWrapsAndRaisesItsEventEachCycle) {
    animator->SetTrigger("Spin");
    Step();
    Step(50); // 0.833 s: past the event of the first cycle and of the second
    EXPECT_EQ(animator->currentStateName(), "Spin");
    EXPECT_NEAR(animator->stateTime(), 50 * kFrame - 0.5f, 1e-4);
    EXPECT_NEAR(block->transform()->localRotation(), (50 * kFrame - 0.5f) * 360, 1e-2);
    EXPECT_EQ(log->events, (std::vector<std::string>{"Half", "Half"}));
}

TEST_F(AnimatorTest, TimeModeDecidesWhetherAStoppedClockHoldsIt) {
    eng::Time::SetTimeScale(0);
    animator->SetTrigger("Merge");
    Step(13);
    EXPECT_EQ(animator->currentStateName(), "Idle"); // unscaled: the popup-time animation ran

    animator->SetUseUnscaledTime(false);
    animator->SetTrigger("Merge");
    Step(30);
    EXPECT_EQ(animator->currentStateName(), "Merge");
    EXPECT_EQ(animator->stateTime(), 0);
    eng::Time::SetTimeScale(1);
    Step(13);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ReenablingStartsOverInTheDefaultState) {
    animator->SetTrigger("Spin");
    Step();
    block->SetActive(false);
    animator->SetTrigger("Merge"); // kept while inactive
    block->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Merge");
    EXPECT_FALSE(animator->Play("Nowhere"));
    EXPECT_TRUE(animator->Play("Spin"));
    EXPECT_EQ(animator->currentStateName(), "Spin");
}

TEST(AnimatorControllerTest, SkipsMalformedPartsAndDefaultsToTheFirstState) {
    auto c = eng::AnimatorController::FromJson(nlohmann::json::parse(R"({
      "states": [{"name": "A", "tracks": [{"property": "colour", "keys": [[0, 1]]},
                                          {"property": "localPosition", "keys": [[0.4, [1, 2]], "bad", [0.1, 3]]}]},
                 {"name": "A"}, {"duration": 1}, "junk"],
      "transitions": [{"trigger": "T", "to": "Missing"}, {"to": "A"}, {"trigger": "T", "to": "A"}]})"));
    ASSERT_EQ(c->states().size(), 1u);
    EXPECT_EQ(c->defaultState(), 0);
    const eng::AnimatorState& a = c->states()[0];
    ASSERT_EQ(a.tracks.size(), 1u);
    EXPECT_FLOAT_EQ(a.duration, 0.4f); // from the last key, after sorting the keys by time
    EXPECT_EQ(a.tracks[0].Sample(0), (eng::Vec3{3, 3, 3}));
    EXPECT_EQ(a.tracks[0].Sample(1), (eng::Vec3{1, 2, 0}));
    EXPECT_EQ(c->transitions().size(), 1u);
    EXPECT_EQ(eng::AnimatorController::FromJson(nlohmann::json::array())->defaultState(), -1);
}

} // namespace
