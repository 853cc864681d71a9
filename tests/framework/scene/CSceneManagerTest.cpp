/*
 * Checks what scene managers do to the shared state of CSceneManager: the registry of managers,
 * the navigation stack, cameras, touch responders, safe-area offsets and object pools. The fixture
 * supplies scenes as JSON, and their managers set themselves up as the scenes load. A scene loaded
 * singly becomes the root and fills the statics, while one loaded additively is only entered in
 * the registry. LoadSceneNow works at once, whereas LoadScene applies during the next Step. Since
 * the state is static, flags, screen sizes and screen roots must be set before the load that reads
 * them.
 */
#include "framework/SceneFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/resources/ObjectPool.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "framework/popup/CActivityIndicatorManager.h"
#include "framework/popup/CPopup.h"
#include "framework/popup/FuncCreate.h"
#include "framework/resources/FuncObjPool.h"
#include "framework/sound/CSndManager.h"

namespace {

using nlohmann::json;

class CSceneManagerTest : public SceneFixture {};

// The overlay scene's manager keeps its cameras above the root scene's.
class OverlaySceneManager : public TestSceneManager {
public:
    float UICameraDepth() const override { return 51; }
    float MainCameraDepth() const override { return 52; }
};

// A popup that stops game time while it is up.
class TimeStopPopup : public CPopup {};

TEST_F(CSceneManagerTest, CameraDepthsComeFromTheManagersOverrides) {
    // The scene data names its components by type string, so the class has to be registered under
    // that name before the scene is loaded.
    eng::ComponentFactory::Register<OverlaySceneManager>("OverlaySceneManager");
    RegisterScene("A");
    std::string overlay = SceneJson("20.TopStateScene");
    // Swaps the manager's type in the JSON text, first occurrence only. If the name were not in
    // the text, find would give npos and replace would throw.
    overlay.replace(overlay.find("TestSceneManager"), std::string("TestSceneManager").size(),
                    "OverlaySceneManager");
    m_oEngine.RegisterSceneData("20.TopStateScene", overlay);
    m_oEngine.LoadSceneNow("A");
    m_oEngine.LoadSceneNow("20.TopStateScene", eng::LoadSceneMode::Additive);
    TestSceneManager *a = ManagerOf("A"), *top = ManagerOf("20.TopStateScene");
    ASSERT_TRUE(a && top);
    EXPECT_EQ(a->SubUICamera->depth(), KDefine::U_DEPTH_UI_CAMERA);
    EXPECT_EQ(a->SubMainCamera->depth(), KDefine::U_DEPTH_MAIN_CAMERA);
    EXPECT_EQ(top->SubUICamera->depth(), 51);
    EXPECT_EQ(top->SubMainCamera->depth(), 52);
}

TEST_F(CSceneManagerTest, ARootSceneTakesTheTimeScaleOfThePopupStillUp) {
    eng::ComponentFactory::Register<TimeStopPopup>("TimeStopPopup");
    // The type string must equal the name registered above, or the prefab would not yield a
    // TimeStopPopup.
    const nlohmann::json popupNode = {
        {"name", "Popup"},
        {"rect", {{"size", {720, 1280}}}},
        {"components", {{{"type", "TimeStopPopup"}}}},
        {"children", {{{"name", "Contents"}, {"rect", {{"size", {400, 300}}}}}}}};
    const eng::Prefab prefab("Prefabs/Test/TimeStopPopup", popupNode);
    RegisterScene("A");
    RegisterScene("B");
    m_oEngine.LoadSceneNow("A");
    Step();

    // A popup of scene A is up when a load replaces A: destroyed without closing.
    ASSERT_TRUE(Func::CreatePopup<TimeStopPopup>("Retry", &prefab, ManagerOf("A")->SubPopupUIRoot.Get(), {}));
    EXPECT_EQ(eng::Time::timeScale(), 0);
    m_oEngine.LoadScene("B");
    Step();
    ASSERT_TRUE(ManagerOf("B"));
    // The popup went down with A without closing, so nothing of its own put the clock back. The 1
    // shows that B does not start with the 0 it left behind.
    EXPECT_EQ(eng::Time::timeScale(), 1);
}

TEST_F(CSceneManagerTest, RunBeginningElsewhereRecordsItAndGoesThroughInitScene) {
    // With IsAwake false the next scene loaded counts as the first of the run. IsInit starts as
    // true so that the false checked below is seen to be written.
    CSceneManager::IsAwake = false;
    CSceneManager::IsInit = true;
    RegisterScene("02.GameScene");
    RegisterScene("00.InitScene");
    m_oEngine.LoadSceneNow("02.GameScene");
    EXPECT_TRUE(CSceneManager::IsAwake);
    EXPECT_FALSE(CSceneManager::IsInit);
    EXPECT_EQ(CSceneManager::AwakeSceneName, "02.GameScene");
    // The present scene finishes its own set-up and is replaced when the load applies.
    EXPECT_TRUE(ManagerOf("02.GameScene"));
    EXPECT_EQ(ActiveSceneName(), "02.GameScene");
    // The jump was asked for while 02.GameScene was loading, and it applies only in this step.
    // Until then both the scene and its manager are alive.
    Step();
    EXPECT_EQ(ActiveSceneName(), "00.InitScene");
    EXPECT_EQ(CSceneManager::AwakeSceneName, "02.GameScene");
    EXPECT_FALSE(ManagerOf("02.GameScene"));
    ASSERT_TRUE(ManagerOf("00.InitScene"));
    EXPECT_EQ(CSceneManager::RootSceneManager.Get(), ManagerOf("00.InitScene"));
    auto& stack = CNavigationManager::Instance()->ComponentInfoList();
    // A size of 1 also shows that the replaced manager left the navigation stack when its scene
    // went.
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0].m_oComponent.Get(), ManagerOf("00.InitScene"));
    Step(5);
    EXPECT_EQ(ActiveSceneName(), "00.InitScene"); // no further jump
}

TEST_F(CSceneManagerTest, RunBeginningInInitSceneStaysThere) {
    CSceneManager::IsAwake = false;
    RegisterScene("00.InitScene");
    m_oEngine.LoadSceneNow("00.InitScene");
    EXPECT_EQ(CSceneManager::AwakeSceneName, "00.InitScene");
    TestSceneManager* manager = ManagerOf("00.InitScene");
    Step(3);
    // Compares the manager, not the scene name: a jump from 00.InitScene to itself would keep the
    // name but build another manager.
    EXPECT_EQ(ManagerOf("00.InitScene"), manager);
}

TEST_F(CSceneManagerTest, RootSceneRegistersEverywhereSubScenesOnlyInTheRegistry) {
    RegisterScene("A");
    RegisterScene("B");
    m_oEngine.LoadSceneNow("A");
    m_oEngine.LoadSceneNow("B", eng::LoadSceneMode::Additive);
    TestSceneManager *a = ManagerOf("A"), *b = ManagerOf("B");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->IsRootScene());
    EXPECT_FALSE(b->IsRootScene());
    EXPECT_EQ(CSceneManager::RootSceneManager.Get(), a);
    // Null has two causes here. B is registered but its manager is of another type, and C has no
    // entry at all.
    EXPECT_EQ(CSceneManager::GetSubSceneManager<CLoadingSceneManager>("B"), nullptr);
    EXPECT_EQ(CSceneManager::GetSubSceneManager<TestSceneManager>("C"), nullptr);

    auto& stack = CNavigationManager::Instance()->ComponentInfoList();
    ASSERT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack[0].m_oComponent.Get(), a);
    // The navigation stack holds A as soon as LoadSceneNow returns, while the update list is read
    // only after a frame has run.
    Step();
    auto& updated = CScheduleManager::Instance()->ComponentInfoList();
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0].m_oComponent.Get(), a);

    // The statics are the root scene's objects; each manager's own fields its scene's.
    EXPECT_EQ(CSceneManager::UIRoot.Get(), a->SubUIRoot.Get());
    EXPECT_NE(b->SubUIRoot.Get(), a->SubUIRoot.Get());
    EXPECT_EQ(b->SubUICanvas->gameObject()->name(), "Canvas");

    // Exactly one camera draws and listens: the root scene's main camera.
    EXPECT_TRUE(a->SubMainCamera->gameObject()->activeSelf());
    EXPECT_FALSE(b->SubMainCamera->gameObject()->activeSelf());
    EXPECT_FALSE(a->SubUICamera->gameObject()->activeSelf());
    EXPECT_EQ(a->SubMainCamera->clearFlags(), eng::CameraClearFlags::SolidColor);
    EXPECT_EQ(b->SubMainCamera->clearFlags(), eng::CameraClearFlags::Nothing);
    EXPECT_EQ(a->SubMainCamera->backgroundColor(), KDefine::G_DEF_COLOR_CAMERA_BG);
    ASSERT_TRUE(a->SubMainCamera->gameObject()->GetComponent<eng::AudioListener>());
    Step();
    auto* subListener = b->SubMainCamera->gameObject()->GetComponent<eng::AudioListener>();
    // Passes whether the sub-scene's listener was removed or merely disabled; what counts is that
    // no second one is enabled.
    EXPECT_TRUE(!subListener || !subListener->enabled());
    // The sub-scene's own cameras do not draw, so its canvas has to point at the root's main
    // camera to be seen.
    EXPECT_EQ(b->SubUICanvas->worldCamera(), a->SubMainCamera.Get());

    CSceneLoader::Instance()->UnloadSceneAsync("B", nullptr);
    // The unload runs over several frames, so the test steps until the scene is gone before it
    // looks at the registry.
    StepUntil([&] { return !m_oEngine.GetSceneByName("B"); });
    EXPECT_FALSE(ManagerOf("B"));
    EXPECT_EQ(ManagerOf("A"), a);
    EXPECT_EQ(CNavigationManager::Instance()->ComponentInfoList().size(), 1u);
}

TEST_F(CSceneManagerTest, SecondManagerOfOneNameIsNotRegisteredAndLeavesTheFirst) {
    m_oEngine.RegisterSceneData("A", SceneJson("A"));
    // The registry goes by the manager's name, not the scene's, so the manager in A2 asks for a
    // key that is already taken.
    m_oEngine.RegisterSceneData("A2", SceneJson("A")); // a second scene whose manager says "A"
    m_oEngine.LoadSceneNow("A");
    TestSceneManager* first = ManagerOf("A");
    m_oEngine.LoadSceneNow("A2", eng::LoadSceneMode::Additive);
    EXPECT_EQ(ManagerOf("A"), first);
    CSceneLoader::Instance()->UnloadSceneAsync("A2", nullptr);
    StepUntil([&] { return !m_oEngine.GetSceneByName("A2"); });
    // The second manager is destroyed with A2 and bears the same name. It must not erase the entry
    // on its way out, or the first manager could no longer be found.
    EXPECT_EQ(ManagerOf("A"), first);
}

TEST_F(CSceneManagerTest, BackKeyReachesOnlyTheTopAndNothingUnderATouchBlocker) {
    RegisterScene("A");
    RegisterScene("B");
    m_oEngine.LoadSceneNow("A");
    m_oEngine.LoadSceneNow("B", eng::LoadSceneMode::Additive); // a sub-scene does not check the key
    TestSceneManager *a = ManagerOf("A"), *b = ManagerOf("B");
    Step();
    // Loading has already recorded events, and they would mix with those of the key press.
    a->m_oEvents.clear();

    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    Step();
    // The release is pushed after the step has seen the press. Without it the next PushKeyDown
    // would find the key still held.
    eng::Input::PushKeyUp(eng::KeyCode::Escape);
    EXPECT_EQ(a->m_oEvents, (std::vector<ENavigationEventType>{ENavigationEventType::BACK_KEY_DOWN}));
    EXPECT_TRUE(b->m_oEvents.empty());
    EXPECT_EQ(CNavigationManager::Instance()->ComponentInfoList().size(), 1u); // ignored, stays
    int touchSounds = 0;
    CSndManager::Instance()->EnumerateFXSnds([&](const std::string& a_oPath, CSnd*) {
        // The comparison adds 1 for a match and 0 otherwise, so other sounds do not count. One
        // press must give one touch sound although two managers are loaded.
        touchSounds += a_oPath == KDefine::U_SND_PATH_G_TOUCH_ENDED;
    });
    EXPECT_EQ(touchSounds, 1);

    // A blocker on the stack takes the key and keeps it.
    CSceneManager::ShowTouchResponder("Blocker", a->SubTopmostUIRoot.Get(), {0, 0, 0, 0.5f}, nullptr, false,
                                      true);
    a->m_oEvents.clear();
    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    Step();
    eng::Input::PushKeyUp(eng::KeyCode::Escape);
    EXPECT_TRUE(a->m_oEvents.empty());
    EXPECT_TRUE(CSceneManager::GetTouchResponder("Blocker"));
    EXPECT_EQ(CNavigationManager::Instance()->ComponentInfoList().size(), 2u);

    // Closing it hands the top back.
    CSceneManager::CloseTouchResponder("Blocker", {0, 0, 0, 0});
    // Sent from within the close call, with no step in between: the stack shrinks and tells its
    // new top at once.
    EXPECT_EQ(a->m_oEvents, (std::vector<ENavigationEventType>{ENavigationEventType::TOP}));
    EXPECT_EQ(CNavigationManager::Instance()->ComponentInfoList().size(), 1u);
}

TEST_F(CSceneManagerTest, BackKeyDoesNothingWhileTheActivityIndicatorIsUp) {
    RegisterScene("A");
    m_oEngine.LoadSceneNow("A");
    // The activity indicator puts its touch blocker under this root, so the root has to exist
    // before the indicator starts.
    CSceneManager::ScreenTopmostUIRoot = MakeScreenCanvas("IS_ScreenTopmostUI", "ScreenTopmostUIs");
    TestSceneManager* a = ManagerOf("A");
    Step();
    CActivityIndicatorManager::Instance()->StartActivityIndicator(true);
    a->m_oEvents.clear();
    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    Step();
    eng::Input::PushKeyUp(eng::KeyCode::Escape);
    EXPECT_TRUE(a->m_oEvents.empty());
    // The indicator itself is the second entry. Being on top it takes the key, and A hears
    // nothing.
    EXPECT_EQ(CNavigationManager::Instance()->ComponentInfoList().size(), 2u);
    CActivityIndicatorManager::Instance()->StopActivityIndicator();
    EXPECT_EQ(a->m_oEvents, (std::vector<ENavigationEventType>{ENavigationEventType::TOP}));
    eng::Input::PushKeyDown(eng::KeyCode::Escape);
    Step();
    // Only the last event is compared, since the list still holds the TOP from stopping the
    // indicator.
    EXPECT_EQ(a->m_oEvents.back(), ENavigationEventType::BACK_KEY_DOWN);
}

TEST_F(CSceneManagerTest, QuittingCompletesTweensAndSkipsUnregistering) {
    RegisterScene("A");
    m_oEngine.LoadSceneNow("A");
    TestSceneManager* a = ManagerOf("A");
    // Set by hand because no test scene has worked out the offsets here; a responder takes its
    // size from this static.
    CSceneManager::CanvasSize = {720, 1280};
    int calls = 0;
    CSceneManager::ShowTouchResponder("Key", a->SubTopmostUIRoot.Get(), {0, 0, 0, 1},
                                      [&](eng::GameObject*) { ++calls; });
    // Two of the fifteen frames of the fade, so the callback cannot have run yet. The single call
    // counted below comes from Quit completing the tween.
    Step(2);
    m_oEngine.Quit();
    EXPECT_TRUE(CSceneManager::IsAppQuit);
    EXPECT_EQ(calls, 1); // the fade was completed
    // Destruction during the quit left the registries alone.
    EXPECT_EQ(CSceneManager::m_oSubSceneManagerList.count("A"), 1u);
    EXPECT_EQ(CSceneManager::m_oTouchResponderInfoList.count("Key"), 1u);
}

// Gives each test a parent in scene A and a fixed canvas of 720 x 1280, so sizes and positions can
// be stated as plain numbers.
class TouchResponderTest : public SceneFixture {
protected:
    void SetUp() override {
        RegisterScene("A");
        m_oEngine.LoadSceneNow("A");
        CSceneManager::CanvasSize = {720, 1280};
        m_pParent = ManagerOf("A")->SubTopmostUIRoot.Get();
    }
    static float Alpha(eng::GameObject* a_oResponder) {
        return a_oResponder->GetComponent<eng::Image>()->color().a;
    }
    // Owned by scene A and valid only while A is loaded, which holds because these tests never
    // load another scene.
    eng::GameObject* m_pParent = nullptr;
};

TEST_F(TouchResponderTest, FadeWithoutDurationLastsAQuarterSecondThenCallsBack) {
    eng::GameObject* called = nullptr;
    int calls = 0;
    CSceneManager::ShowTouchResponder("Key", m_pParent, {0, 0, 0, 1}, [&](eng::GameObject* a_oResponder) {
        called = a_oResponder;
        ++calls;
    });
    eng::GameObject* responder = CSceneManager::GetTouchResponder("Key");
    ASSERT_TRUE(responder);
    EXPECT_EQ(responder->name(), "SceneMTouchResponder_Key");
    EXPECT_EQ(responder->parent(), m_pParent);
    EXPECT_EQ(responder->rectTransform()->size(), (eng::Vec2{720, 1280}));
    // Half the canvas, 720 / 2 and 1280 / 2, which is the middle of an area whose origin is its
    // lower left corner.
    EXPECT_EQ(responder->rectTransform()->anchoredPosition(), (eng::Vec2{360, 640}));
    EXPECT_EQ(Alpha(responder), 0);

    // Real time: a stopped game clock does not hold it. It begins the frame after it was
    // made and takes 15 frames.
    eng::Time::SetTimeScale(0);
    Step(8);
    // A quarter second at 60 frames is 15 steps, so after 8 the alpha is 8 / 15, about 0.53. After
    // 14 it is still below 1, and the fifteenth completes it and calls back.
    EXPECT_NEAR(Alpha(responder), 8 / 15.0f, 1e-4f);
    Step(6);
    EXPECT_LT(Alpha(responder), 1);
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(Alpha(responder), 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(called, responder);
    eng::Time::SetTimeScale(1);

    // A key in use: nothing happens, not even the callback.
    CSceneManager::ShowTouchResponder(
        "Key", m_pParent, {1, 1, 1, 1}, [&](eng::GameObject*) { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    // Counting the children shows that the second request did not leave an unregistered object
    // behind.
    EXPECT_EQ(m_pParent->childCount(), 1u);
}

TEST_F(TouchResponderTest, CloseForgetsTheKeyAtOnceAndDestroysAfterItsFade) {
    CSceneManager::ShowTouchResponder("Key", m_pParent, {0, 0, 0, 1}, nullptr, false);
    // Held by Ref because the key is forgotten on closing while the object lives on; the Ref turns
    // false when the object is destroyed.
    eng::Ref<eng::GameObject> responder = CSceneManager::GetTouchResponder("Key");
    EXPECT_EQ(Alpha(responder.Get()), 1);
    CSceneManager::CloseTouchResponder("Key", {0, 0, 0, 0}, true, 0.1f);
    EXPECT_FALSE(CSceneManager::GetTouchResponder("Key"));
    Step(4);
    ASSERT_TRUE(responder);
    // 0.1 s is six frames. Four of them take away 4 / 6 of the alpha, leaving a third, and after
    // the fifth a sixth is left and the object still exists.
    EXPECT_NEAR(Alpha(responder.Get()), 1 / 3.0f, 1e-4f);
    Step();
    ASSERT_TRUE(responder);
    Step(); // 0.1 s: faded out and destroyed at the end of the frame
    EXPECT_FALSE(responder);

    CSceneManager::CloseTouchResponder("Key", {0, 0, 0, 0}); // unknown now: nothing
}

TEST_F(TouchResponderTest, ResponderDestroyedElsewhereIsForgotten) {
    CSceneManager::ShowTouchResponder("Key", m_pParent, {0, 0, 0, 1}, nullptr);
    eng::Destroy(CSceneManager::GetTouchResponder("Key"));
    // Destruction takes effect in this step, and with it the registry entry goes, although
    // CloseTouchResponder was never called.
    Step();
    EXPECT_FALSE(CSceneManager::m_oTouchResponderInfoList.count("Key"));
    int calls = 0;
    CSceneManager::ShowTouchResponder(
        "Key", m_pParent, {0, 0, 0, 1}, [&](eng::GameObject*) { ++calls; }, false);
    // The key is free again. Without a fade the callback runs inside ShowTouchResponder, so no
    // step is needed.
    EXPECT_EQ(calls, 1);
}

TEST_F(CSceneManagerTest, SafeAreaInsetsPlaceTheEdgeRootsAndBlindImages) {
    // A 1080 x 2400 phone with 100-pixel insets at the top and the bottom and 54 at the
    // left: the canvas fits 720 x 1280 inside, so it is 720 x 1600 reference units.
    eng::Screen::SetSize(1080, 2400);
    // Given as x, y, width and height from the lower left. The right inset is 1080 - 54 - 1026 = 0
    // and the top one 2400 - 100 - 2200 = 100.
    eng::Screen::SetSafeArea({54, 100, 1026, 2200});
    RegisterScene("00.InitScene");
    RegisterScene("A");
    m_oEngine.LoadSceneNow("00.InitScene");
    ManagerOf("00.InitScene")->RunSetupOffsets();
    EXPECT_NEAR(CSceneManager::CanvasSize.x, 720, 1e-3f);
    EXPECT_NEAR(CSceneManager::CanvasSize.y, 1600, 1e-3f);
    // The canvas scale is the smaller of 1080 / 720 = 1.5 and 2400 / 1280 = 1.875. Insets are
    // divided by it: 54 / 1.5 = 36 and 100 / 1.5 = 66.67. The top offset is negative because it
    // points down.
    EXPECT_NEAR(CSceneManager::LeftUIOffset, 36, 1e-3f);
    EXPECT_NEAR(CSceneManager::RightUIOffset, 0, 1e-3f);
    EXPECT_NEAR(CSceneManager::TopUIOffset, -66.6667f, 1e-3f);
    EXPECT_NEAR(CSceneManager::BottomUIOffset, 66.6667f, 1e-3f);

    eng::GameObject* blindRoot = MakeScreenCanvas("IS_ScreenBlindUI", "ScreenBlindUIs");
    // The images are told apart by name when the next root scene lays them out, so the names have
    // to be exact.
    for (const char* name : {"LeftBlindImg", "RightBlindImg", "TopBlindImg", "BottomBlindImg"}) {
        auto prefab = eng::Resources::LoadPrefab("Prefabs/InitScene/IS_ScreenBlindImg");
        ASSERT_TRUE(prefab);
        eng::Instantiate(*prefab, blindRoot)->SetName(name);
    }
    // Must be set before A loads, because A's manager places the blind images while it sets itself
    // up.
    CSceneManager::ScreenBlindUIRoot = blindRoot;
    m_oEngine.LoadScene("A");
    Step();
    TestSceneManager* a = ManagerOf("A");
    ASSERT_TRUE(a);

    auto anchored = [](const eng::Ref<eng::GameObject>& r) { return r->rectTransform()->anchoredPosition(); };
    // Shifted by half of 720 x 1280, so children count from the lower left corner of the reference
    // rectangle, not from the middle of the canvas.
    EXPECT_EQ(anchored(a->SubUIRoot), (eng::Vec2{-360, -640}));
    EXPECT_NEAR(anchored(a->SubLeftUIRoot).x, 36 - 360, 1e-3f);
    EXPECT_NEAR(anchored(a->SubRightUIRoot).x, 360, 1e-3f);
    // Half the canvas height less the inset, 800 - 66.67 = 733.33. The bottom root mirrors it at
    // -733.33, and the left one lies at -360 + 36 = -324.
    EXPECT_NEAR(anchored(a->SubTopUIRoot).y, 800 - 66.6667f, 1e-3f);
    EXPECT_NEAR(anchored(a->SubBottomUIRoot).y, 66.6667f - 800, 1e-3f);
    EXPECT_NEAR(a->SubFixUIRoot->rectTransform()->size().y, 1600, 1e-3f);
    EXPECT_NEAR(a->SubBottomObjRoot->transform()->localPosition().y, 66.6667f - 800, 1e-3f);
    // How far the edge roots lie from the reference rectangle's edges.
    EXPECT_NEAR(CSceneManager::LeftUIRootOffset, -36, 1e-3f);
    // The reference edge less the root's position: the top edge is at 1280 - 640 = 640, so the
    // offset is 640 - 733.33 = -93.33. On the left it is -360 + 324 = -36.
    EXPECT_NEAR(CSceneManager::TopUIRootOffset, 1280 - 640 - (800 - 66.6667f), 1e-3f);
    // World objects share the canvas's scale.
    EXPECT_EQ(a->SubObjBase->transform()->localScale(), CSceneManager::CanvasScale);

    eng::GameObject* left = blindRoot->Find("LeftBlindImg");
    eng::GameObject* bottom = blindRoot->Find("BottomBlindImg");
    EXPECT_EQ(left->GetComponent<eng::Image>()->color(), KDefine::U_DEF_COLOR_BLIND_UI);
    // With the pivot on its right edge the image grows to the left, so placing it at 36 covers the
    // inset and no more.
    EXPECT_EQ(left->rectTransform()->pivot(), (eng::Vec2{1, 0.5f}));
    EXPECT_NEAR(left->rectTransform()->anchoredPosition().x, 36, 1e-3f);
    EXPECT_NEAR(bottom->rectTransform()->anchoredPosition().y, 66.6667f, 1e-3f);
    EXPECT_NEAR(blindRoot->rectTransform()->size().y, 1600, 1e-3f);
}

TEST_F(CSceneManagerTest, WithoutInsetsEveryOffsetIsZeroAndTheBlindsLieOutsideTheCanvas) {
    RegisterScene("00.InitScene");
    m_oEngine.LoadSceneNow("00.InitScene");
    ManagerOf("00.InitScene")->RunSetupOffsets();
    for (float offset :
         {CSceneManager::LeftUIOffset, CSceneManager::RightUIOffset, CSceneManager::TopUIOffset,
          CSceneManager::BottomUIOffset, CSceneManager::LeftObjectOffset, CSceneManager::BottomObjectOffset})
        EXPECT_EQ(offset, 0);
    eng::GameObject* blindRoot = MakeScreenCanvas("IS_ScreenBlindUI", "ScreenBlindUIs");
    auto prefab = eng::Resources::LoadPrefab("Prefabs/InitScene/IS_ScreenBlindImg");
    ASSERT_TRUE(prefab);
    eng::Instantiate(*prefab, blindRoot)->SetName("LeftBlindImg");
    CSceneManager::ScreenBlindUIRoot = blindRoot;
    RegisterScene("A");
    m_oEngine.LoadScene("A");
    Step();
    // Its right edge is the canvas's left edge.
    eng::Vec3 corners[4];
    blindRoot->Find("LeftBlindImg")->rectTransform()->GetWorldCorners(corners);
    eng::Vec3 canvas[4];
    blindRoot->rectTransform()->GetWorldCorners(canvas);
    // Corner 2 lies on the image's right edge and corner 0 on the canvas's left edge. World
    // corners are compared because the two rectangles have different parents and pivots.
    EXPECT_NEAR(corners[2].x, canvas[0].x, 1e-3f);
}

TEST_F(CSceneManagerTest, PoolsSpawnDespawnAndRetire) {
    RegisterScene("A");
    m_oEngine.LoadSceneNow("A");
    TestSceneManager* a = ManagerOf("A");
    // This prefab carries a CSnd, which the typed SpawnObj below needs in order to return a
    // component.
    auto prefab = CResManager::Instance()->GetPrefab(std::string(KDefine::U_OBJ_PATH_FX_SND));
    auto pool = Func::CreateObjPool(prefab, a->SubObjRoot.Get(), 2);
    a->AddObjPool("Pool", pool);
    a->AddObjPool("Pool", Func::CreateObjPool(prefab, nullptr, 1)); // the first pool stays
    EXPECT_EQ(a->GetObjPool("Pool"), pool.get());
    EXPECT_EQ(a->GetObjPool("None"), nullptr);

    eng::GameObject* o = a->SpawnObj("Pool", {10, 20, 0}, {2, 2, 2}, {0, 0, 90}, "Spawned");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->name(), "Spawned");
    EXPECT_EQ(o->parent(), a->SubObjRoot.Get());
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_EQ(o->transform()->localPosition(), (eng::Vec3{10, 20, 0}));
    EXPECT_EQ(o->transform()->localScale(), (eng::Vec3{2, 2, 2}));
    // Rotation is passed as three angles but read back as one number, the angle about z.
    EXPECT_EQ(o->transform()->localRotation(), 90);
    CSnd* snd = a->SpawnObj<CSnd>("Pool", {0, 0, 0}, {1, 1, 1}, {});
    EXPECT_TRUE(snd);
    EXPECT_EQ(pool->liveCount(), 2u);

    a->DespawnObj("Pool", o);
    // Despawning switches the object off and keeps it for reuse, so the pointer is still good
    // here. Only the live count drops.
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(pool->liveCount(), 1u);
    a->DespawnObj("None", snd->gameObject()); // unknown key: nothing
    EXPECT_EQ(pool->liveCount(), 1u);

    // Still spawned when its pool is removed. The Ref shows that retiring a pool destroys objects
    // in use as well, once the frame has run.
    eng::Ref<eng::GameObject> live = snd->gameObject();
    a->RemoveObjPool("Pool");
    EXPECT_EQ(a->GetObjPool("Pool"), nullptr);
    Step();
    EXPECT_FALSE(live);
}

} // namespace
