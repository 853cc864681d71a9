/*
 * Follows scene loads frame by frame: plain, faded, asynchronous, additive and by way of the
 * loading scene. The tests ask m_pLoader or Func for a load, step the engine, and check on which
 * frame the active scene, the fade and the reports change. Scene A is active when a test body
 * begins. The fade is looked up in the static touch responder registry of CSceneManager, so its
 * screen root has to be set before a faded load. The frame counts rest on sixty steps a second,
 * which makes 0.15 s nine frames.
 */
#include "framework/SceneFixture.h"

#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/popup/KPopupDefine.h"
#include "framework/scene/CSceneLoader.h"
#include "framework/scene/FuncScene.h"

namespace {

class CSceneLoaderTest : public SceneFixture {
protected:
    void SetUp() override {
        // C is registered although no test reaches it. Its absence later then proves that the load
        // was dropped, not that its data was unknown.
        for (const char* name : {"A", "B", "C"})
            RegisterScene(name);
        m_oEngine.LoadSceneNow("A");
        CSceneManager::ScreenAbsoluteUIRoot = MakeScreenCanvas("IS_ScreenAbsoluteUI", "ScreenAbsoluteUIs");
        m_pLoader = CSceneLoader::Instance();
    }
    // Gives null once the key is given up, even while the fading object is still alive. A test
    // that follows the object past the switch must take an eng::Ref beforehand.
    static eng::GameObject* Fade() {
        return CSceneManager::GetTouchResponder(std::string(KDefine::U_OBJ_NAME_SCREEN_F_TOUCH_RESPONDER));
    }
    static float FadeAlpha(const eng::Ref<eng::GameObject>& a_oFade) {
        return a_oFade->GetComponent<eng::Image>()->color().a;
    }
    CSceneLoader* m_pLoader = nullptr;
};

TEST_F(CSceneLoaderTest, FadedLoadCoversTheSwitchAndDropsASecondFadedLoad) {
    m_pLoader->LoadScene("B");
    m_pLoader->LoadScene("C"); // asked for while the fade runs: dropped
    eng::Ref<eng::GameObject> fade = Fade();
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->parent(), CSceneManager::ScreenAbsoluteUIRoot.Get());
    EXPECT_FALSE(CLoadingSceneManager::IsAnimation);

    // 0.15 s of fading in: the scene stays until the screen is black.
    float last = 0;
    int frames = 0;
    // The limit of 30 frames ends the loop if the load never applies, so the test fails on the
    // scene name instead of hanging.
    while (ActiveSceneName() == "A" && frames < 30) {
        Step();
        ++frames;
        ASSERT_TRUE(fade);
        EXPECT_GE(FadeAlpha(fade), last);
        last = FadeAlpha(fade);
    }
    EXPECT_EQ(ActiveSceneName(), "B");
    EXPECT_EQ(frames, 9); // 0.15 s of fade, then the load applies at the end of that frame
    EXPECT_EQ(FadeAlpha(fade), 1);
    EXPECT_TRUE(CLoadingSceneManager::IsAnimation);

    // The cover survived the switch; the new root scene fades it out and removes it.
    EXPECT_FALSE(Fade()); // its key is given up at once
    Step(5);
    ASSERT_TRUE(fade);
    EXPECT_LT(FadeAlpha(fade), 1);
    EXPECT_GT(FadeAlpha(fade), 0);
    Step(6);
    EXPECT_FALSE(fade);
    // Half a second more, so that a load of C that was queued instead of dropped would have time
    // to show.
    Step(30);
    EXPECT_EQ(ActiveSceneName(), "B");
    EXPECT_FALSE(m_oEngine.GetSceneByName("C"));
}

TEST_F(CSceneLoaderTest, LoadWithoutFadeAppliesAtTheEndOfTheFrame) {
    // Set to true first, so that the false below shows the load without a fade clearing the flag
    // itself.
    CLoadingSceneManager::IsAnimation = true;
    m_pLoader->LoadScene("B", false, false);
    EXPECT_FALSE(CLoadingSceneManager::IsAnimation);
    EXPECT_FALSE(Fade());
    Step();
    EXPECT_EQ(ActiveSceneName(), "B");
}

TEST_F(CSceneLoaderTest, AdditiveLoadNeverFadesAndMakesASubSceneManager) {
    Func::LoadAdditiveScene("B");
    EXPECT_FALSE(Fade());
    Step();
    EXPECT_EQ(ActiveSceneName(), "A");
    ASSERT_TRUE(ManagerOf("B"));
    EXPECT_FALSE(ManagerOf("B")->IsRootScene());
}

// A snapshot of one callback. The progress and the active scene are copied at the call because
// both change in later frames.
struct STReport {
    int m_nFrame;
    float m_fProgress;
    bool m_bIsComplete;
    std::string m_oActiveScene;
};

TEST_F(CSceneLoaderTest, AsyncLoadActivatesOnlyAfterTheFirstReportAtNinetyPercent) {
    std::vector<STReport> reports;
    // The callback captures this by reference and so records the value of the loop counter at the
    // time it runs. It stays 0 for a report made before the first step.
    int frame = 0;
    m_pLoader->LoadSceneAsync(
        "B",
        [&](eng::AsyncOperation* a_oOperation, bool a_bIsComplete) {
            reports.push_back({frame, a_oOperation->progress(), a_bIsComplete, ActiveSceneName()});
        },
        0, false, false, false);
    int activeFrame = -1;
    for (frame = 1; frame <= 60; ++frame) {
        Step();
        if (activeFrame < 0 && ActiveSceneName() == "B") activeFrame = frame;
    }
    ASSERT_GE(reports.size(), 2u);
    // The engine holds at 0.9 long before; the scene waits for the first report.
    EXPECT_FLOAT_EQ(reports[0].m_fProgress, 0.9f);
    EXPECT_FALSE(reports[0].m_bIsComplete);
    EXPECT_EQ(reports[0].m_oActiveScene, "A");
    // The report still sees A, yet the step that made it ends with B active: activation follows at
    // the end of the same frame.
    EXPECT_EQ(activeFrame, reports[0].m_nFrame);
    // Reports every 0.15 s; completion 0.15 s after the report that saw it done.
    EXPECT_EQ(reports[1].m_nFrame - reports[0].m_nFrame, 9);
    EXPECT_TRUE(reports.back().m_bIsComplete);
    // Three reports: held at 0.9, at 1, and complete. Were the first on frame 9, the others would
    // come on 18 and 27, well within the 60 steps.
    EXPECT_EQ(reports.size(), 3u);
    EXPECT_FLOAT_EQ(reports[1].m_fProgress, 1);
    EXPECT_EQ(reports[2].m_nFrame - reports[1].m_nFrame, 9);
}

TEST_F(CSceneLoaderTest, FadedAsyncLoadActivatesOnceTheScreenIsBlack) {
    std::vector<STReport> reports;
    int frame = 0;
    m_pLoader->LoadSceneAsync(
        "B",
        [&](eng::AsyncOperation* a_oOperation, bool a_bIsComplete) {
            reports.push_back({frame, a_oOperation->progress(), a_bIsComplete, ActiveSceneName()});
        },
        0, false, true, false);
    int activeFrame = -1;
    float alphaAtSwitch = -1;
    for (frame = 1; frame <= 60; ++frame) {
        // Fetched before the step, since the key is given up during the step that switches scenes
        // and a look-up afterwards would find nothing.
        eng::Ref<eng::GameObject> fade = Fade();
        Step();
        if (activeFrame < 0 && ActiveSceneName() == "B") {
            activeFrame = frame;
            alphaAtSwitch = fade ? FadeAlpha(fade) : -1;
        }
    }
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(activeFrame, reports[0].m_nFrame + 9); // the fade begins the frame after the report
    EXPECT_EQ(alphaAtSwitch, 1);
    EXPECT_TRUE(reports.back().m_bIsComplete);
}

TEST_F(CSceneLoaderTest, LoadThroughTheLoadingSceneReachesTheTarget) {
    std::vector<std::string> seen;
    m_pLoader->LoadScene("B", false, false, true);
    for (int i = 0; i < 10; ++i) {
        Step();
        // Repeats are folded, so ten steps leave one entry for each stay in a scene.
        if (seen.empty() || seen.back() != ActiveSceneName()) seen.push_back(ActiveSceneName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"01.LoadingScene", "B"}));
    EXPECT_EQ(CLoadingSceneManager::NextSceneName, "B");
}

TEST_F(CSceneLoaderTest, ActivityIndicatorStaysUpThroughTheLoadingSceneUntilTheTargetsFirstFrame) {
    CSceneManager::ScreenTopmostUIRoot = MakeScreenCanvas("IS_ScreenTopmostUI", "ScreenTopmostUIs");
    const std::string blocker(KDefine::U_OBJ_NAME_ACTIVITY_I_TOUCH_RESPONDER);
    Step(); // A's first frame has stopped the indicator of its own load
    m_pLoader->LoadScene("B", true, false, true);
    EXPECT_TRUE(CSceneManager::GetTouchResponder(blocker));
    std::vector<std::string> seen;
    int framesInB = 0;
    for (int i = 0; i < 12; ++i) {
        Step();
        if (seen.empty() || seen.back() != ActiveSceneName()) seen.push_back(ActiveSceneName());
        // The step that switches to B ends with the count at 1 and the blocker still up. B's own
        // first frame is the next step, count 2, and takes it down.
        if (ActiveSceneName() == "B" && ++framesInB > 1) {
            EXPECT_FALSE(CSceneManager::GetTouchResponder(blocker)) << i;
        } else {
            EXPECT_TRUE(CSceneManager::GetTouchResponder(blocker)) << i;
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"01.LoadingScene", "B"}));
    EXPECT_EQ(CActivityIndicatorManager::Instance()->RefCount(), 0);
}

TEST_F(CSceneLoaderTest, AsyncLoadThroughTheLoadingSceneForwardsItsReports) {
    std::vector<STReport> reports;
    m_pLoader->LoadSceneAsync(
        "B",
        [&](eng::AsyncOperation* a_oOperation, bool a_bIsComplete) {
            reports.push_back({0, a_oOperation->progress(), a_bIsComplete, ActiveSceneName()});
        },
        0, false, false, true);
    // The test for empty has to come first, because back() on an empty vector is undefined.
    StepUntil([&] { return !reports.empty() && reports.back().m_bIsComplete; });
    EXPECT_EQ(ActiveSceneName(), "B");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().m_oActiveScene, "01.LoadingScene");
    EXPECT_TRUE(reports.back().m_bIsComplete);
}

TEST_F(CSceneLoaderTest, AdditiveLoadThroughTheLoadingSceneUnloadsIt) {
    // The fade time is spelled out only to reach the load mode behind it. The mode applies to B,
    // so A stays loaded and active.
    m_pLoader->LoadScene("B", false, false, true, 0.15f, eng::LoadSceneMode::Additive);
    StepUntil([&] { return m_oEngine.GetSceneByName("B") && !m_oEngine.GetSceneByName("01.LoadingScene"); },
              120);
    EXPECT_EQ(ActiveSceneName(), "A");
    EXPECT_TRUE(m_oEngine.GetSceneByName("B"));
    EXPECT_FALSE(m_oEngine.GetSceneByName("01.LoadingScene"));
}

} // namespace
