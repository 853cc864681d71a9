// The click events of the menu buttons, routed by the screen they were pressed on.
#include "game/menu/FuncMenu.h"
#include "engine/core/GameObject.h"
#include "framework/schedule/CScheduleManager.h"
#include "services/CAppsFlyerManager.h"
#include "services/CServicesLog.h"
#include "support/EngineFixture.h"

namespace {

class FuncMenuTest : public EngineFixture {
protected:
    // Initialisation finishes some frames after Init, so the engine is stepped until IsInit is
    // set, for a bounded time. The log is cleared after that wait, so that nothing logged during
    // start-up is counted as a click.
    void SetUp() override {
        CScheduleManager::Instance();
        CAppsFlyerManager::Instance()->Init({"", "key"}, {});
        StepUntil([] { return CAppsFlyerManager::Instance()->IsInit; }, 10);
        CServicesLog::Instance().Reset();
        m_oEngine.CreateScene("Menu", eng::LoadSceneMode::Single);
    }
    // The getter is global state and would otherwise supply its score to later tests.
    void TearDown() override { Func::SetMainBtnScoreGetter(nullptr); }
};

TEST_F(FuncMenuTest, EachScreenSendsItsOwnEventAndOthersNone) {
    Func::SetMainBtnScoreGetter([] { return std::int64_t(1234); });
    // What one sender should produce. An empty event means that nothing is sent, and an empty
    // option that the parameter is absent or blank.
    struct Case {
        const char* sender;
        const char* event;
        const char* option2;
        const char* option3;
    };
    // The sender's name selects the event. On the two pause screens the score takes option2 and
    // moves the button name to option3; elsewhere the button name is option2 itself.
    for (const Case& c :
         {Case{"SceneManager", "c_scene_home", "email", ""},
          Case{"GameOverPopup", "c_scene_result", "email", ""},
          Case{"PausePopup", "c_scene_play", "1234", "email"},
          Case{"PauseMenuPopup", "c_scene_play", "1234", "email"}, Case{"Somewhere", "", "", ""}}) {
        CServicesLog::Instance().Reset();
        eng::GameObject* sender = eng::GameObject::Create(c.sender, nullptr);
        Func::SendMainBtnClickLog(sender, "email");
        const auto& events = CServicesLog::Instance().Events();
        // Leaves the round here because events.back() below needs an entry.
        if (!*c.event) {
            EXPECT_TRUE(events.empty()) << c.sender;
            continue;
        }
        ASSERT_EQ(events.size(), 1u) << c.sender;
        EXPECT_EQ(events.back().m_oName, c.event);
        // Returns "" for a key that was not sent, so an absent option3 compares equal to the "" in
        // the table.
        auto param = [&](const std::string& a_oKey) {
            for (const auto& [key, value] : events.back().m_oParams)
                if (key == a_oKey) return value;
            return std::string();
        };
        EXPECT_EQ(param("option2"), c.option2) << c.sender;
        EXPECT_EQ(param("option3"), c.option3) << c.sender;
    }
}

} // namespace
