#include "engine/ui/Input.h"

#include "engine/UiTestUtil.h"
#include "engine/ui/EventSystem.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records what the game would read in its update of each frame.
struct KeyProbe : eng::Component {
    // One entry per Update, 1 for true and 0 for false, so the index is the frame number.
    std::vector<int> down, held, up;
    void Update() override {
        down.push_back(eng::Input::GetKeyDown(eng::KeyCode::Escape));
        held.push_back(eng::Input::GetKey(eng::KeyCode::Escape));
        up.push_back(eng::Input::GetKeyUp(eng::KeyCode::Escape));
    }
};

class InputTest : public EngineFixture {
protected:
    void SetUp() override {
        m_oEngine.AddSystem(&events);
        probe = eng::GameObject::Create("Probe")->AddComponent<KeyProbe>();
    }
    uitest::ScreenGuard screen;
    eng::EventSystem events;
    eng::Ref<KeyProbe> probe = nullptr;
};

TEST_F(InputTest, KeyDownLastsTheFrameAfterThePress) {
    Step();
    // Pushed after frame 0, so frame 1 is the first to see it. The key then reads as held in
    // frames 1 and 2, and the release shows in frame 3 only.
    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    Step();
    Step();
    eng::Input::PushKeyUp(eng::KeyCode::Escape);
    Step();
    Step();
    EXPECT_EQ(probe->down, (std::vector<int>{0, 1, 0, 0, 0}));
    EXPECT_EQ(probe->held, (std::vector<int>{0, 1, 1, 0, 0}));
    EXPECT_EQ(probe->up, (std::vector<int>{0, 0, 0, 1, 0}));
}

TEST_F(InputTest, PressAndReleaseInOneFrameStillReadAsDown) {
    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    eng::Input::PushKeyUp(eng::KeyCode::Escape);
    eng::Input::PushKeyDown(eng::KeyCode::Escape); // a repeat while held is not a new press
    Step();
    Step();
    EXPECT_EQ(probe->down, (std::vector<int>{1, 0}));
    // The last event pushed was a press, so the key stays held in the second frame although down
    // has already ended.
    EXPECT_EQ(probe->held, (std::vector<int>{1, 1}));
}

TEST_F(InputTest, AKeyPressedAndLetGoInOneFrameReadsAsHeldInIt) {
    // As Shift around Tab in one frame: the Tab reads as Shift+Tab.
    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    eng::Input::PushKeyUp(eng::KeyCode::Escape);
    Step();
    Step();
    EXPECT_EQ(probe->held, (std::vector<int>{1, 0}));
    EXPECT_EQ(probe->up, (std::vector<int>{1, 0}));
}

TEST_F(InputTest, PointerReadsInScreenPixelsFromTheBottomLeft) {
    eng::Input::PushPointerDown({100, 1000}); // window pixels: 1000 down from the top
    Step();
    EXPECT_TRUE(eng::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(eng::Input::GetMouseButton(0));
    // The height is 1280, so 1280 - 1000 = 280 from the bottom.
    EXPECT_EQ(eng::Input::mousePosition(), eng::Vec2(100, 280));
    eng::Input::PushPointerDown({5, 5}, 1); // a second finger is not followed
    eng::Input::PushPointerUp({120, 1010});
    Step();
    EXPECT_FALSE(eng::Input::GetMouseButtonDown(0));
    EXPECT_FALSE(eng::Input::GetMouseButton(0));
    EXPECT_TRUE(eng::Input::GetMouseButtonUp(0));
    EXPECT_EQ(eng::Input::mousePosition(), eng::Vec2(120, 270));
    Step();
    EXPECT_FALSE(eng::Input::GetMouseButtonUp(0));
}

} // namespace
