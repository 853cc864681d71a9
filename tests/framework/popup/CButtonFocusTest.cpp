#include "framework/UIFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/popup/CAlertPopup.h"
#include "framework/popup/CButtonFocus.h"
#include "framework/popup/FuncCreate.h"

namespace {

// A screen on the navigation stack, as a scene manager is, naming where the keys start.
class CTestScreen : public CComponent {
public:
    eng::Button* FocusStartButton() const override { return m_oStart.Get(); }
    eng::Ref<eng::Button> m_oStart;
};

class CButtonFocusTest : public UIFixture {
protected:
    CButtonFocusTest() { m_oEngine.AddSystem(&m_oFocus); }
    ~CButtonFocusTest() override { m_oEngine.RemoveSystem(&m_oFocus); }

    // An alert with OK on the left and Cancel on the right; its answers go to m_oAnswers.
    CAlertPopup* Open() {
        auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_ALERT_POPUP));
        auto* alert = Func::CreateAlertPopup<CAlertPopup>(
            std::string(KDefine::U_OBJ_NAME_ALERT_POPUP), prefab.get(), m_pPopupRoot,
            {{"Msg", "Quit?"}, {"OKBtnText", "OK"}, {"CancelBtnText", "Cancel"}},
            [this](CAlertPopup*, bool a_bIsOK) { m_oAnswers.push_back(a_bIsOK); });
        alert->ShowPopup(nullptr, nullptr);
        return alert;
    }
    void Key(eng::KeyCode a_eKey, bool a_bShift = false) {
        if (a_bShift) eng::Input::PushKeyDown(eng::KeyCode::LeftShift);
        eng::Input::PushKeyDown(a_eKey);
        eng::Input::PushKeyUp(a_eKey);
        if (a_bShift) eng::Input::PushKeyUp(eng::KeyCode::LeftShift);
        Step();
    }
    std::string Focused() const {
        const eng::Button* button = m_oFocus.FocusedButton();
        return button ? button->gameObject()->name() : "";
    }

    CButtonFocus m_oFocus;
    std::vector<bool> m_oAnswers;
};

TEST_F(CButtonFocusTest, KeysMoveTheFocusInReadingOrderAndWrap) {
    CAlertPopup* alert = Open();
    Key(eng::KeyCode::RightArrow); // still showing: no focus yet
    EXPECT_EQ(Focused(), "");
    StepUntil([&] { return alert->IsShow; });
    const struct {
        eng::KeyCode key;
        bool shift;
        const char* focused;
    } steps[] = {
        {eng::KeyCode::RightArrow, false, "OKBtn"}, // the first key shows the focus where it starts
        {eng::KeyCode::RightArrow, false, "CancelBtn"}, {eng::KeyCode::RightArrow, false, "OKBtn"}, // wraps
        {eng::KeyCode::Tab, false, "CancelBtn"},        {eng::KeyCode::Tab, true, "OKBtn"},
        {eng::KeyCode::UpArrow, false, "CancelBtn"},    {eng::KeyCode::DownArrow, false, "OKBtn"},
    };
    for (const auto& s : steps) {
        Key(s.key, s.shift);
        EXPECT_EQ(Focused(), s.focused);
        ASSERT_TRUE(m_oFocus.Ring());
        EXPECT_EQ(m_oFocus.Ring()->parent()->name(), s.focused); // the ring stands around it
    }
    EXPECT_TRUE(m_oAnswers.empty());
    // The pointer takes over: the ring goes.
    Press({5, 5});
    Step();
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(m_oFocus.Ring());
}

TEST_F(CButtonFocusTest, ReturnOrSpacePressesTheFocusedButtonAndNothingUnderIt) {
    // Return at once presses the first button; two Tabs (show, move) lead to the second.
    for (const auto& [key, tabs, answer] :
         {std::tuple{eng::KeyCode::Return, 0, true}, std::tuple{eng::KeyCode::Space, 2, false}}) {
        m_oAnswers.clear();
        CAlertPopup* alert = Open();
        StepUntil([&] { return alert->IsShow; });
        for (int i = 0; i < tabs; ++i)
            Key(eng::KeyCode::Tab);
        eng::Input::PushKeyDown(key);
        eng::Input::PushKeyUp(key);
        m_oEngine.Step(1 / 60.f);
        // The press was answered: later readers of this frame do not see it.
        EXPECT_FALSE(eng::Input::GetKeyDown(key));
        StepUntil([&] { return !m_oAnswers.empty(); });
        EXPECT_EQ(m_oAnswers, std::vector<bool>{answer});
    }
}

TEST_F(CButtonFocusTest, AScreenTakesKeysOnlyWhenItNamesWhereTheyStart) {
    // Three buttons in a row; the screen's keys start on the middle one.
    std::vector<std::string> pressed;
    std::vector<eng::Button*> buttons;
    for (const char* name : {"Left", "Middle", "Right"}) {
        eng::GameObject* o = eng::GameObject::Create(name, m_pPopupRoot, true);
        o->rectTransform()->SetAnchoredPosition({float(buttons.size()) * 200 - 200, 0});
        o->rectTransform()->SetSizeDelta({150, 100});
        o->AddComponent<eng::Image>();
        auto* button = o->AddComponent<eng::Button>();
        button->onClick().AddListener([&pressed, name] { pressed.emplace_back(name); });
        buttons.push_back(button);
    }
    auto* screen = eng::GameObject::Create("Screen", nullptr, true)->AddComponent<CTestScreen>();
    m_pNav->AddComponent(screen);
    Step();
    Key(eng::KeyCode::Return); // names none: plays by keys of its own
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(Focused(), "");

    screen->m_oStart = buttons[1];
    Key(eng::KeyCode::Return);
    EXPECT_EQ(pressed, std::vector<std::string>{"Middle"});
    Key(eng::KeyCode::Tab, true);
    Key(eng::KeyCode::Space);
    EXPECT_EQ(pressed, (std::vector<std::string>{"Middle", "Left"}));
}

} // namespace
