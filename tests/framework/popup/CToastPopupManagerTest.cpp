/*
 * Queues toasts through CToastPopupManager and steps the engine to see them come up one at a time.
 * A queued toast already exists as an inactive object under the topmost root, and the manager
 * activates the next one when the current one is gone, whether it closed by itself or was
 * destroyed. Toasts stay off the navigation stack, so the back key does not reach them and their
 * closing leaves the time scale of an open popup alone.
 */
#include "framework/UIFixture.h"

#include "framework/popup/CAlertPopup.h"
#include "framework/popup/CToastPopupManager.h"
#include "framework/popup/FuncCreate.h"
#include "framework/scene/CSceneLayout.h"

namespace {

class CToastPopupManagerTest : public UIFixture {
protected:
    CToastPopupManager* m_pToasts = CToastPopupManager::Instance();

    // The toasts under the topmost root, in creation order.
    std::vector<CToastPopup*> Toasts() const {
        std::vector<CToastPopup*> out;
        // The true includes inactive objects. Without it the toasts still waiting in the queue
        // would be missing.
        m_pTopmostRoot->GetComponentsInChildren(out, true);
        return out;
    }
};

TEST_F(CToastPopupManagerTest, ThreeToastsAppearOneAfterAnotherInOrder) {
    for (const char* msg : {"one", "two", "three"})
        m_pToasts->ShowToastPopup(msg, 0.5f);
    std::vector<CToastPopup*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 3u);
    for (CToastPopup* toast : toasts) {
        // Even the first toast waits for a frame to run before it comes up.
        EXPECT_FALSE(toast->gameObject()->activeSelf());
        EXPECT_EQ(toast->gameObject()->name(), "ToastPopup");
        EXPECT_FALSE(m_pNav->TopComponent() == toast);
    }

    // Toasts are destroyed one by one during the loop, so they are followed through Refs and the
    // plain pointers are not used there.
    std::vector<eng::Ref<eng::GameObject>> refs;
    for (CToastPopup* toast : toasts)
        refs.emplace_back(toast->gameObject());
    std::vector<std::string> messages;
    for (CToastPopup* toast : toasts)
        messages.push_back(toast->MsgText()->text());
    EXPECT_EQ(messages, (std::vector<std::string>{"one", "two", "three"}));

    // Frame by frame: when each toast comes up (active) and when it is gone.
    std::vector<int> shownAt(3, -1), goneAt(3, -1);
    // Three toasts of 72 frames need about 216, so 400 leaves room for the gaps and still ends the
    // loop if the queue gets stuck.
    for (int frame = 0; frame < 400 && goneAt[2] < 0; ++frame) {
        Step();
        int up = 0;
        for (int i = 0; i < 3; ++i) {
            eng::GameObject* object = refs[i].Get();
            if (object && object->activeSelf()) {
                ++up;
                if (shownAt[i] < 0) shownAt[i] = frame;
            }
            if (!object && goneAt[i] < 0) goneAt[i] = frame;
        }
        EXPECT_LE(up, 1) << "frame " << frame;
    }
    for (int i = 0; i < 3; ++i) {
        // A toast that never came up still has -1 here, and one that never went away fails the
        // next check in the same way.
        EXPECT_GE(shownAt[i], 0) << i;
        EXPECT_GT(goneAt[i], shownAt[i]) << i;
        // Scaling up (0.35 s), 0.5 s up, scaling down (0.35 s): 1.2 s, 72 frames.
        EXPECT_NEAR(goneAt[i] - shownAt[i], 72, 3) << i;
    }
    // The next toast may come up in the frame before the one in which the last object is found
    // gone, but no earlier.
    EXPECT_GE(shownAt[1], goneAt[0] - 1);
    EXPECT_GE(shownAt[2], goneAt[1] - 1);
    EXPECT_FALSE(m_pToasts->IsShowToastPopup());
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(CToastPopupManagerTest, AToastIgnoresTheBackKey) {
    m_pToasts->ShowToastPopup("hello");
    // Ten frames are about 0.17 s, so the toast is still scaling up when the key arrives.
    Step(10);
    CToastPopup* toast = Toasts().at(0);
    m_pNav->SendNavigationEvent(ENavigationEventType::BACK_KEY_DOWN);
    EXPECT_FALSE(toast->IsClose);
}

TEST_F(CToastPopupManagerTest, AToastClosingOverAnAlertKeepsTheGameStopped) {
    auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_ALERT_POPUP));
    auto* alert = Func::CreateAlertPopup<CAlertPopup>("AlertPopup", prefab.get(), m_pPopupRoot,
                                                      {{"Msg", "x"}}, nullptr);
    alert->ShowPopup(nullptr, nullptr);
    m_pToasts->ShowToastPopup("hello", 0.2f);
    // A toast needs a frame to come up, so the wait for its end starts after one step.
    Step();
    StepUntil([&] { return !m_pToasts->IsShowToastPopup(); });
    EXPECT_FALSE(alert->IsClose);
    // The alert is still open and holds the time at 0. A toast that put the scale back to 1 on
    // closing would set the game running behind it.
    EXPECT_EQ(eng::Time::timeScale(), 0);
}

TEST_F(CToastPopupManagerTest, AToastDestroyedWhileUpLetsTheNextOneShow) {
    m_pToasts->ShowToastPopup("one");
    m_pToasts->ShowToastPopup("two");
    Step(5);
    std::vector<CToastPopup*> toasts = Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    // The first toast is destroyed from outside, without ClosePopup, so the manager has to notice
    // the loss itself.
    eng::Destroy(toasts[0]->gameObject());
    const eng::Ref<eng::GameObject> second = toasts[1]->gameObject();
    // Three frames are far fewer than the 72 of a full toast, so the second cannot be up because
    // the first ran out.
    Step(3);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->activeSelf());
}

// A toast queued before the window grew taller covers the new screen when it comes up:
// its content root (whose message sits a fixed height above the bottom) and its blocker.
TEST_F(CToastPopupManagerTest, AToastIsLaidOutAgainAfterTheScreenChanges) {
    // Takes in the starting screen first, so that the true from the later Refresh stands for the
    // change of size.
    CSceneLayout::Refresh();
    m_pToasts->ShowToastPopup("later", 0.5f);
    CToastPopup* toast = Toasts().front();
    eng::Screen::SetSize(720, 1560);
    Step();
    ASSERT_TRUE(CSceneLayout::Refresh());
    ASSERT_EQ(CSceneManager::CanvasSize, (eng::Vec2{720, 1560}));
    StepUntil([&] { return toast->gameObject()->activeSelf(); });
    Step();
    EXPECT_EQ(toast->ContentRoot()->rectTransform()->rect().h, 1560);
    EXPECT_EQ(toast->TouchResponder()->rectTransform()->rect().h, 1560);
}

} // namespace
