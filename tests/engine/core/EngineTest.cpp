/*
 * Checks three duties of the engine's frame and event handling: running the added systems phase by
 * phase in their declared order, letting a key press live for exactly one frame, and passing
 * application pauses through an optional filter. The systems and the component used here only
 * record what they are called with, and the tests compare those records.
 */
#include "engine/core/Engine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes its name for every phase it takes part in.
class PhaseRecorder : public eng::EngineSystem {
public:
    PhaseRecorder(std::string name, eng::SystemOrder order, std::vector<std::string>& log)
        : m_name(std::move(name)), m_order(order), m_log(log) {}
    eng::SystemOrder order() const override { return m_order; }
    void PreUpdate() override { m_log.push_back("pre " + m_name); }
    void PostUpdate() override { m_log.push_back("post " + m_name); }
    void Render() override { m_log.push_back("render " + m_name); }

private:
    std::string m_name;
    eng::SystemOrder m_order;
    // Shared by all recorders of a test, so the entries show how their calls interleave; it has to
    // outlive them.
    std::vector<std::string>& m_log;
};

using EngineTest = EngineFixture;

TEST_F(EngineTest, SystemsRunInTheirOrderWhateverOrderTheyWereAddedIn) {
    std::vector<std::string> log;
    PhaseRecorder observer("observer", eng::SystemOrder::Observers, log);
    PhaseRecorder input("input", eng::SystemOrder::Input, log);
    PhaseRecorder replies("replies", eng::SystemOrder::DeviceReplies, log);
    PhaseRecorder layout("layout", eng::SystemOrder::Layout, log);
    // Added out of order on purpose, and input twice: the second add must not make it run twice.
    for (eng::EngineSystem* system : {&observer, &input, &replies, &layout, &input})
        m_oEngine.AddSystem(system);
    Step();
    // A phase runs through all systems before the next phase begins, each time in the order device
    // replies, layout, input, observers.
    const std::vector<std::string> expected = {
        "pre replies", "pre layout",    "pre input",      "pre observer",  "post replies", "post layout",
        "post input",  "post observer", "render replies", "render layout", "render input", "render observer"};
    EXPECT_EQ(log, expected);
    // The recorders are locals of this test, so the engine must let go of them before they are
    // destroyed.
    for (eng::EngineSystem* system : {&observer, &input, &replies, &layout})
        m_oEngine.RemoveSystem(system);
}

TEST_F(EngineTest, KeyPressesLastOneFrameWithoutAnEventSystem) {
    // Press and release both arrive before the same frame; the press must still be seen during it.
    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    eng::Input::PushKeyUp(eng::KeyCode::Escape);
    Step();
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::KeyCode::Escape));
    Step();
    EXPECT_FALSE(eng::Input::GetKeyDown(eng::KeyCode::Escape));
}

// Counts the application pauses it is given.
class PauseCounter : public eng::Component {
public:
    std::vector<bool> pauses;
    void OnApplicationPause(bool isPause) override { pauses.push_back(isPause); }
};

TEST_F(EngineTest, ThePauseFilterSeesEveryPauseAndHoldsBackThoseItRefuses) {
    auto* counter = eng::GameObject::Create("Counter")->AddComponent<PauseCounter>();
    Step();
    std::vector<bool> seen;
    m_oEngine.SetApplicationPauseFilter([&](bool a_bPause) {
        seen.push_back(a_bPause);
        return !a_bPause; // resumes only
    });
    // The filter sees the pause and refuses it, then sees the resume and lets it through. Once it
    // is removed, the last pause reaches the component directly, so it appears only in the
    // component's list.
    m_oEngine.SendApplicationPause(true);
    m_oEngine.SendApplicationPause(false);
    m_oEngine.SetApplicationPauseFilter(nullptr);
    m_oEngine.SendApplicationPause(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_EQ(counter->pauses, (std::vector<bool>{false, true}));
}

} // namespace
