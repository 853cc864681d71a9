/*
 * Changes the screen's size and insets and checks that CSceneLayoutSystem, run by the engine in
 * each step, lays the canvas, the UI roots and the touch blockers out to match. Insets are given
 * in screen pixels and turned into canvas units by the same factor as the screen. One test reads
 * the layout from a scene manager's scene, the other from a plain canvas.
 */
#include "framework/SceneFixture.h"

#include "framework/popup/CPopup.h"
#include "framework/popup/FuncCreate.h"
#include "framework/scene/CSceneLayout.h"

namespace {

class LayoutTestPopup : public CPopup {};

class CSceneLayoutTest : public SceneFixture {
protected:
    CSceneLayoutTest() {
        eng::ComponentFactory::Register<LayoutTestPopup>("LayoutTestPopup");
        m_oEngine.AddSystem(&m_oLayout);
    }
    // The engine belongs to the base class and outlives m_oLayout, so the system has to be taken
    // out before this member is destroyed.
    ~CSceneLayoutTest() override { m_oEngine.RemoveSystem(&m_oLayout); }

    static eng::Vec2 SizeOf(eng::GameObject* a_oObject) { return a_oObject->rectTransform()->size(); }

    CSceneLayoutSystem m_oLayout;
};

TEST_F(CSceneLayoutTest, AResizedScreenLaysTheRootsAndTheBlockersOutAgain) {
    // A phone with 54 pixels of inset at the left and 100 at the top and the bottom.
    eng::Screen::SetSize(1080, 2400);
    eng::Screen::SetSafeAreaInsets(54, 100, 0, 100);
    RegisterScene("A");
    m_oEngine.LoadSceneNow("A");
    TestSceneManager* a = ManagerOf("A");
    ASSERT_TRUE(a);
    const nlohmann::json popupNode = {
        {"name", "Popup"},
        {"rect", {{"size", {720, 1280}}}},
        {"components", {{{"type", "LayoutTestPopup"}}}},
        {"children", {{{"name", "Contents"}, {"rect", {{"size", {400, 300}}}}}}}};
    const eng::Prefab prefab("Prefabs/Test/LayoutTestPopup", popupNode);
    // The layout system needs a frame to take in the new screen and the loaded scene.
    Step();

    struct Expected {
        eng::Vec2 canvas;
        float left, top, bottom;
    };
    // Portrait: 720 wide, as tall as the screen's shape asks. Turned: 1280 high.
    const Expected portrait{{720, 1600}, 36, -66.6667f, 66.6667f};
    // The factor is now 1280 / 1080, about 1.185: 2400 becomes 2844.44, 54 becomes 64, and 100
    // becomes 118.52. The insets stay as set, since the test does not turn them with the screen.
    const Expected landscape{{2844.4444f, 1280}, 64, -118.5185f, 118.5185f};
    auto check = [&](const Expected& e, const char* what) {
        EXPECT_NEAR(CSceneManager::CanvasSize.x, e.canvas.x, 1e-2f) << what;
        EXPECT_NEAR(CSceneManager::CanvasSize.y, e.canvas.y, 1e-2f) << what;
        EXPECT_NEAR(CSceneManager::LeftUIOffset, e.left, 1e-2f) << what;
        EXPECT_NEAR(CSceneManager::RightUIOffset, 0, 1e-2f) << what;
        EXPECT_NEAR(CSceneManager::TopUIOffset, e.top, 1e-2f) << what;
        EXPECT_NEAR(CSceneManager::BottomUIOffset, e.bottom, 1e-2f) << what;
        // Positions count from the middle of the canvas, so the left root lies half a width to the
        // left plus the inset: 36 - 360 = -324 in portrait.
        EXPECT_NEAR(a->SubLeftUIRoot->rectTransform()->anchoredPosition().x, e.left - e.canvas.x / 2, 1e-2f)
            << what;
        // In portrait this is -66.67 + 800 = 733.33, the inset below the upper edge.
        EXPECT_NEAR(a->SubTopUIRoot->rectTransform()->anchoredPosition().y, e.top + e.canvas.y / 2, 1e-2f)
            << what;
        EXPECT_NEAR(SizeOf(a->SubFixUIRoot.Get()).y, e.canvas.y, 1e-2f) << what;
    };
    check(portrait, "portrait");

    // Two blockers of different origin are set up, one kept by the scene manager under a key and
    // one made with a popup, since both have to follow the screen.
    CSceneManager::ShowTouchResponder("Key", a->SubPopupUIRoot.Get(), {0, 0, 0, 0.5f}, nullptr, false);
    auto* popup = Func::CreatePopup<LayoutTestPopup>("Popup", &prefab, a->SubPopupUIRoot.Get(), {});
    ASSERT_TRUE(popup && popup->TouchResponder());
    EXPECT_NEAR(SizeOf(CSceneManager::GetTouchResponder("Key")).y, 1600, 1e-2f);

    // The window turns: everything follows in the next frame.
    eng::Screen::SetSize(2400, 1080);
    Step();
    check(landscape, "landscape");
    for (eng::GameObject* blocker : {CSceneManager::GetTouchResponder("Key"), popup->TouchResponder()}) {
        EXPECT_NEAR(SizeOf(blocker).x, landscape.canvas.x, 1e-2f) << blocker->name();
        EXPECT_NEAR(SizeOf(blocker).y, landscape.canvas.y, 1e-2f) << blocker->name();
    }
    // Nothing changes while the screen stays.
    const int revision = CSceneLayout::Revision();
    Step(2);
    EXPECT_EQ(CSceneLayout::Revision(), revision);
}

TEST_F(CSceneLayoutTest, WithoutASceneManagerTheSceneCanvasGivesTheLayout) {
    eng::Screen::SetSafeAreaInsets(0, 88, 0, 68);
    m_oEngine.CreateScene("Plain", eng::LoadSceneMode::Single);
    eng::GameObject* canvas = eng::GameObject::Create("Canvas", nullptr, true);
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>()->SetScaleMode(eng::CanvasScaleMode::ScaleWithScreenSize);
    Step();
    EXPECT_NEAR(CSceneManager::CanvasSize.x, 720, 1e-3f);
    EXPECT_NEAR(CSceneManager::CanvasSize.y, 1280, 1e-3f);
    // The canvas is as large as the screen here, so the insets of 88 and 68 come through unscaled,
    // with the top one negated.
    EXPECT_NEAR(CSceneManager::TopUIOffset, -88, 1e-3f);
    EXPECT_NEAR(CSceneManager::BottomUIOffset, 68, 1e-3f);
}

} // namespace
