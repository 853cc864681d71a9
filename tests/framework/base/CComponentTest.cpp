/*
 * Tests the life cycle of CComponent and the classes built around it: the callbacks on
 * destruction, the back key, the singleton's lifetime and the switching of widgets. Destruction is
 * requested first and carried out by a later step, so the tests step the engine before they look
 * at the results. Callbacks append names to one shared list, which makes their order visible as
 * well as their number.
 */
#include "framework/FrameworkFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/ui/Selectable.h"
#include "framework/base/CSingleton.h"
#include "framework/base/CUIComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class CComponentTest : public FrameworkFixture {
protected:
    // The remover is static and may refer to a test's local variables, so it is cleared after each
    // test.
    void TearDown() override { CComponent::SetNavigationStackRemover(nullptr); }
    std::vector<std::string> m_oCalls;
    // The name is captured by value, so the callback stays valid after the argument string is
    // gone.
    CComponent::Callback Record(const std::string& a_oName) {
        return [this, a_oName](CComponent*) { m_oCalls.push_back(a_oName); };
    }
};

TEST_F(CComponentTest, DestructionCallsTheThreeCallbacksInOrder) {
    auto* component = eng::GameObject::Create("C")->AddComponent<CComponent>();
    component->DestroyCallback = Record("destroy");
    component->NavigationCallback = Record("navigation");
    m_pScheduler->AddComponent(component);
    Step();
    ASSERT_TRUE(component->ScheduleCallback);
    // The scheduler has installed its own callback by now. It is copied into inner before being
    // replaced and is still called, because the scheduler's list is expected to be empty at the
    // end.
    component->ScheduleCallback = [this, inner = component->ScheduleCallback](CComponent* c) {
        m_oCalls.push_back("schedule");
        inner(c);
    };
    eng::Destroy(component->gameObject());
    Step();
    EXPECT_EQ(m_oCalls, (std::vector<std::string>{"destroy", "schedule", "navigation"}));
    Step();
    EXPECT_TRUE(m_pScheduler->ComponentInfoList().empty());
}

TEST_F(CComponentTest, DestructionDuringQuitCallsNoCallback) {
    auto* component = eng::GameObject::Create("C")->AddComponent<CComponent>();
    component->DestroyCallback = Record("destroy");
    component->ScheduleCallback = Record("schedule");
    component->NavigationCallback = Record("navigation");
    // Quitting tears the objects down with all three callbacks set, yet none of them may run.
    m_oEngine.Quit();
    EXPECT_TRUE(eng::Application::isQuitting());
    EXPECT_TRUE(m_oCalls.empty());
}

TEST_F(CComponentTest, BackKeyRemovesFromTheNavigationStackUnlessIgnored) {
    std::vector<CComponent*> removed;
    CComponent::SetNavigationStackRemover([&](CComponent* c) { removed.push_back(c); });
    auto* component = eng::GameObject::Create("C")->AddComponent<CComponent>();
    // TOP and REMOVE must not reach the remover; the back key does, once, until the ignore flag is
    // set.
    component->OnReceiveNavigationEvent(ENavigationEventType::TOP);
    component->OnReceiveNavigationEvent(ENavigationEventType::REMOVE);
    EXPECT_TRUE(removed.empty());
    component->OnReceiveNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    EXPECT_EQ(removed, (std::vector<CComponent*>{component}));
    component->IsIgnoreNavigationEvent = true;
    component->OnReceiveNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(CComponentTest, CreationFillsTheRectTransform) {
    auto* plain = eng::GameObject::Create("Plain")->AddComponent<CComponent>();
    // The third argument asks for an object with a RectTransform; without it the component's
    // reference stays empty.
    auto* rect = eng::GameObject::Create("Rect", nullptr, true)->AddComponent<CComponent>();
    EXPECT_FALSE(plain->m_oRectTransform);
    EXPECT_EQ(rect->m_oRectTransform.Get(), rect->gameObject()->rectTransform());
}

class CCounterSingleton : public CSingleton<CCounterSingleton> {
public:
    int m_nValue = 0;
};

TEST_F(CComponentTest, SingletonIsCreatedOnceNamedAfterItsClassAndSurvivesSceneLoads) {
    EXPECT_FALSE(CCounterSingleton::IsCreated());
    CCounterSingleton* first = CCounterSingleton::Instance();
    first->m_nValue = 7;
    // Create on an existing singleton hands back the same instance instead of making a second one.
    EXPECT_EQ(CCounterSingleton::Create(), first);
    EXPECT_EQ(first->gameObject()->name(), "CCounterSingleton");
    EXPECT_EQ(first->gameObject()->parent(), nullptr);
    m_oEngine.RegisterSceneData("Empty", R"({"name": "Empty", "objects": []})");
    m_oEngine.LoadScene("Empty");
    Step(2);
    EXPECT_EQ(CCounterSingleton::Instance(), first);
    EXPECT_EQ(CCounterSingleton::Instance()->m_nValue, 7);
}

// Uses no fixture because the test itself has to destroy the engine and build another. The value
// is compared rather than the address, since a new object could be placed where the old one was: 3
// is written, and the new instance must read 0.
TEST(CSingletonLifetimeTest, ANewEngineGetsANewInstance) {
    auto engine = std::make_unique<eng::Engine>();
    CCounterSingleton::Instance()->m_nValue = 3;
    engine.reset();
    EXPECT_FALSE(CCounterSingleton::IsCreated());
    engine = std::make_unique<eng::Engine>();
    EXPECT_EQ(CCounterSingleton::Instance()->m_nValue, 0);
}

TEST_F(CComponentTest, UIComponentTogglesItsWidgetsWithItsObject) {
    auto* root = eng::GameObject::Create("Panel");
    auto* button = eng::GameObject::Create("Button", root)->AddComponent<eng::Selectable>();
    auto* hidden = eng::GameObject::Create("Hidden", root);
    auto* toggle = hidden->AddComponent<eng::Selectable>();
    hidden->SetActive(false);
    auto* ui = root->AddComponent<CUIComponent>();

    // Before the first frame the widget list is empty: nothing changes.
    root->SetActive(false);
    EXPECT_TRUE(button->interactable());
    root->SetActive(true);
    Step();
    // Two widgets are found, so the one on the inactive child is collected too.
    EXPECT_EQ(ui->m_oSelectables.size(), 2u);

    root->SetActive(false);
    EXPECT_FALSE(button->interactable());
    // The hidden child's own active flag does not matter here: its widget follows the panel in
    // both directions.
    EXPECT_FALSE(toggle->interactable());
    root->SetActive(true);
    EXPECT_TRUE(button->interactable());
    EXPECT_TRUE(toggle->interactable());
}

} // namespace
