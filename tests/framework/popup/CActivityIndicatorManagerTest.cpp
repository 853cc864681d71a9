/*
 * Tests the reference-counted activity indicator, which puts a touch blocker under the topmost
 * root and tells a platform spinner to show or hide. Starts raise the count and stops lower it;
 * blocker and spinner go away when it reaches zero. The spinner calls are captured as a list of
 * booleans, and the blocker is looked up by name afresh at each check.
 */
#include "framework/UIFixture.h"

#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/popup/KPopupDefine.h"

#include <vector>

namespace {

class CActivityIndicatorManagerTest : public UIFixture {
protected:
    CActivityIndicatorManagerTest() {
        CActivityIndicatorManager::SetSpinnerSender(
            [this](bool a_bIsShow) { m_oSpinner.push_back(a_bIsShow); });
    }
    // The sender is static and captures this fixture, so it is cleared before m_oSpinner is
    // destroyed.
    ~CActivityIndicatorManagerTest() override { CActivityIndicatorManager::SetSpinnerSender(nullptr); }

    static eng::GameObject* Blocker() {
        return CSceneManager::GetTouchResponder(std::string(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER));
    }

    // Initialised after the UIFixture constructor has run, so the engine and the topmost root
    // already exist.
    CActivityIndicatorManager* m_pIndicator = CActivityIndicatorManager::Instance();
    std::vector<bool> m_oSpinner;
};

// The count goes 1, 2, 1, 0. Both starts send true, but false is sent just once, when the last
// stop brings the count to zero.
TEST_F(CActivityIndicatorManagerTest, TwoStartsNeedTwoStops) {
    m_pIndicator->StartActivityIndicator(true);
    eng::GameObject* blocker = Blocker();
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->parent(), m_pTopmostRoot);
    m_pIndicator->StartActivityIndicator(true);
    EXPECT_EQ(Blocker(), blocker);
    EXPECT_EQ(m_pIndicator->RefCount(), 2);

    m_pIndicator->StopActivityIndicator();
    EXPECT_EQ(Blocker(), blocker);
    EXPECT_EQ(m_oSpinner, (std::vector<bool>{true, true}));

    m_pIndicator->StopActivityIndicator();
    EXPECT_EQ(Blocker(), nullptr);
    EXPECT_EQ(m_oSpinner, (std::vector<bool>{true, true, false}));
    // A surplus stop leaves the count at 0 instead of going negative, which would swallow the next
    // start.
    m_pIndicator->StopActivityIndicator();
    EXPECT_EQ(m_pIndicator->RefCount(), 0);
}

TEST_F(CActivityIndicatorManagerTest, AStopWithResetHidesAtOnceAndAStartWithResetCountsOne) {
    for (int i = 0; i < 3; ++i)
        m_pIndicator->StartActivityIndicator(false);
    m_pIndicator->StopActivityIndicator(true);
    EXPECT_EQ(m_pIndicator->RefCount(), 0);
    EXPECT_EQ(Blocker(), nullptr);

    m_pIndicator->StartActivityIndicator(false);
    // The reset discards the start before it, so the count is 1 rather than 2 and a single stop is
    // enough.
    m_pIndicator->StartActivityIndicator(false, true, true);
    EXPECT_EQ(m_pIndicator->RefCount(), 1);
    m_pIndicator->StopActivityIndicator();
    EXPECT_EQ(Blocker(), nullptr);
    // Starts without the spinner send nothing, while both times the indicator is hidden a false is
    // sent.
    EXPECT_EQ(m_oSpinner, (std::vector<bool>{false, false}));
}

TEST_F(CActivityIndicatorManagerTest, TheBlockerKeepsTheBackKeyAndHandsTheTopBackWhenItGoes) {
    struct Receiver : CComponent {
        std::vector<ENavigationEventType> m_oEvents;
        void OnReceiveNavigationEvent(ENavigationEventType a_eEvent) override {
            m_oEvents.push_back(a_eEvent);
        }
    };
    auto* below = eng::GameObject::Create("Below")->AddComponent<Receiver>();
    m_pNav->AddComponent(below);
    m_pIndicator->StartActivityIndicator(false);
    m_pNav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    EXPECT_TRUE(Blocker());
    m_pIndicator->StopActivityIndicator();
    // The first TOP comes from being added, the second from the blocker leaving the stack. A back
    // key that got past the blocker would stand between them.
    EXPECT_EQ(below->m_oEvents,
              (std::vector<ENavigationEventType>{ENavigationEventType::TOP, ENavigationEventType::TOP}));
}

TEST_F(CActivityIndicatorManagerTest, WithoutTheBlindOnlyTheSpinnerShows) {
    m_pIndicator->StartActivityIndicator(true, false);
    EXPECT_EQ(Blocker(), nullptr);
    EXPECT_EQ(m_oSpinner, std::vector<bool>{true});
}

} // namespace
