#include "engine/ui/Canvas.h"

#include "engine/UiTestUtil.h"
#include "engine/core/ComponentFactory.h"
#include "engine/ui/ScreenSpace.h"

#include <gtest/gtest.h>

namespace {

using eng::Vec2;
using eng::Vec3;

struct ScreenCase {
    int width, height;
    float scale;     // screen pixels per canvas unit
    Vec2 size;       // canvas size in canvas units
    float worldUnit; // world units per canvas unit through the camera
};

class CanvasLayoutTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    uitest::ScreenGuard screen{GetParam().width, GetParam().height};
    eng::Engine engine;
};

TEST_P(CanvasLayoutTest, ScalerFitsTheReferenceInsideTheScreen) {
    const ScreenCase& c = GetParam();
    eng::Camera* cam = uitest::MakeCamera();
    eng::Canvas* canvas = uitest::MakeCanvas("Canvas", cam);
    auto* rt = canvas->rectTransform();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
    EXPECT_NEAR(rt->size().x, c.size.x, 1e-3);
    EXPECT_NEAR(rt->size().y, c.size.y, 1e-3);
    EXPECT_NEAR(rt->lossyScale().x, c.worldUnit, 1e-7);
    // The canvas's centre is the world origin, on the camera's axis at its plane distance.
    EXPECT_NEAR(rt->position().x, 0, 1e-5);
    EXPECT_NEAR(rt->position().z, 0, 1e-5);

    // A stretched child fills the canvas less its margins.
    auto* fix = uitest::MakeRect("FixUIs", canvas->gameObject(), {0, 0}, {-20, -40});
    fix->rectTransform()->SetAnchors({0, 0}, {1, 1});
    EXPECT_NEAR(fix->rectTransform()->size().x, c.size.x - 20, 1e-3);
    EXPECT_NEAR(fix->rectTransform()->size().y, c.size.y - 40, 1e-3);

    // A child pinned to the top-left by its pivot lands 10 units right of and 20 below
    // the screen's top-left corner, in screen pixels scale x those units.
    auto* tl = uitest::MakeRect("TopLeft", canvas->gameObject(), {10, -20}, {100, 50}, {0, 1});
    tl->rectTransform()->SetPivot({0, 1});
    Vec3 corners[4];
    tl->rectTransform()->GetWorldCorners(corners);
    const Vec2 topLeft = cam->WorldToScreenPoint(corners[1]);
    const Vec2 bottomRight = cam->WorldToScreenPoint(corners[3]);
    EXPECT_NEAR(topLeft.x, 10 * c.scale, 1e-2);
    EXPECT_NEAR(topLeft.y, float(c.height) - 20 * c.scale, 1e-2);
    EXPECT_NEAR(bottomRight.x - topLeft.x, 100 * c.scale, 1e-2);
    EXPECT_NEAR(topLeft.y - bottomRight.y, 50 * c.scale, 1e-2);

    // A root at (-360, -640) with zero size measures from the reference rectangle's
    // bottom-left corner, which sits centred on the screen.
    auto* uis = uitest::MakeRect("UIs", canvas->gameObject(), {-360, -640}, {0, 0});
    auto* centre = uitest::MakeRect("Centre", uis, {360, 640}, {10, 10});
    const Vec2 mid = eng::ScreenPointOf(centre);
    EXPECT_NEAR(mid.x, float(c.width) / 2, 1e-2);
    EXPECT_NEAR(mid.y, float(c.height) / 2, 1e-2);
    auto* origin = uitest::MakeRect("Origin", uis, {30, 40}, {0, 0});
    const Vec2 o = eng::ScreenPointOf(origin);
    EXPECT_NEAR(o.x, float(c.width) / 2 - 330 * c.scale, 1e-2);
    EXPECT_NEAR(o.y, float(c.height) / 2 - 600 * c.scale, 1e-2);
    // Script points in reference units land on the same pixels.
    const Vec2 ref = eng::ReferenceToScreen({30, 40});
    EXPECT_NEAR(ref.x, o.x, 1e-2);
    EXPECT_NEAR(ref.y, o.y, 1e-2);
    const Vec2 back = eng::ScreenToReference(o);
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.y, 40, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasLayoutTest,
                         ::testing::Values(ScreenCase{1080, 2400, 1.5f, {720, 1600}, 0.008f},
                                           ScreenCase{1440, 1080, 0.84375f, {1706.6667f, 1280}, 0.01f},
                                           ScreenCase{720, 1280, 1.0f, {720, 1280}, 0.01f}));

class CanvasTest : public ::testing::Test {
protected:
    uitest::ScreenGuard screen{1080, 2400};
    eng::Engine engine;
};

TEST_F(CanvasTest, OverlaySpaceIsScreenPixelsAboutTheCentre) {
    eng::Canvas* canvas = uitest::MakeCanvas("Overlay", nullptr);
    EXPECT_EQ(canvas->drawingCamera(), nullptr);
    EXPECT_EQ(canvas->rectTransform()->position(), Vec3(0, 0, 0));
    EXPECT_FLOAT_EQ(canvas->rectTransform()->lossyScale().x, 1.5f);
    auto* box = uitest::MakeRect("Box", canvas->gameObject(), {100, 0}, {40, 40});
    EXPECT_EQ(eng::ScreenPointOf(box), Vec2(540 + 150, 1200));
    EXPECT_TRUE(eng::RectContainsScreenPoint(box->rectTransform(), {540 + 150 + 29, 1200 - 29}));
    EXPECT_FALSE(eng::RectContainsScreenPoint(box->rectTransform(), {540 + 150 + 31, 1200}));
}

TEST_F(CanvasTest, ResizeRelaysOutAtOnce) {
    eng::Camera* cam = uitest::MakeCamera();
    eng::Canvas* canvas = uitest::MakeCanvas("Canvas", cam);
    auto* fix = uitest::MakeRect("FixUIs", canvas->gameObject(), {0, 0}, {0, 0});
    fix->rectTransform()->SetAnchors({0, 0}, {1, 1});
    eng::Screen::SetSize(1440, 1080);
    EXPECT_NEAR(canvas->rectTransform()->size().x, 1706.667f, 1e-2);
    EXPECT_NEAR(fix->rectTransform()->size().y, 1280, 1e-3);
    // A camera that shows more of the world scales the canvas with it.
    cam->SetOrthographicSize(12.8f);
    EXPECT_NEAR(canvas->rectTransform()->lossyScale().x, 0.02f, 1e-6);
}

TEST_F(CanvasTest, CameraCanvasWithoutItsCameraLaysOutAsOverlay) {
    eng::Camera* cam = uitest::MakeCamera();
    eng::Canvas* canvas = uitest::MakeCanvas("Canvas", cam);
    ASSERT_EQ(canvas->drawingCamera(), cam);
    eng::Destroy(cam->gameObject());
    engine.FlushDestroyed();
    canvas->Refresh();
    EXPECT_EQ(canvas->drawingCamera(), nullptr);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->lossyScale().x, 1.5f);
}

// Reads the UI canvas's layout from the creation hook of the scene's first object, as a
// scene manager does.
struct LayoutProbe : eng::Component {
    static inline Vec2 s_size;
    static inline float s_scale = 0;
    void Awake() override {
        eng::GameObject* canvas = eng::Engine::Current()->Find("Canvas");
        s_size = canvas->rectTransform()->size();
        s_scale = canvas->transform()->localScale().x;
    }
};

TEST_F(CanvasTest, SceneFileCanvasIsLaidOutBeforeCreationHooks) {
    eng::ComponentFactory::Register<LayoutProbe>("LayoutProbe");
    engine.RegisterSceneData("UI", R"({"objects": [
        {"name": "SceneManager", "components": [{"type": "LayoutProbe"}]},
        {"name": "Main Camera", "transform": {"position": [0, 0, -5]},
         "components": [{"type": "Camera", "orthographicSize": 6.4, "main": true}]},
        {"name": "UIRoot", "children": [
            {"name": "Canvas", "rect": {}, "layer": 5, "components": [
                {"type": "Canvas", "renderMode": "Camera", "camera": "Main Camera",
                 "sortingLayer": "DefaultUI", "planeDistance": 5},
                {"type": "CanvasScaler", "scaleMode": "ScaleWithScreenSize",
                 "referenceResolution": [720, 1280], "screenMatchMode": "Expand"}]}]}]})");
    ASSERT_TRUE(engine.LoadSceneNow("UI"));
    EXPECT_NEAR(LayoutProbe::s_size.x, 720, 1e-3);
    EXPECT_NEAR(LayoutProbe::s_size.y, 1600, 1e-3);
    EXPECT_NEAR(LayoutProbe::s_scale, 0.008f, 1e-7);
    auto* canvas = engine.Find("Canvas")->GetComponent<eng::Canvas>();
    EXPECT_EQ(canvas->sortingLayerName(), "DefaultUI");
    EXPECT_EQ(canvas->drawingCamera(), engine.Find("Main Camera")->GetComponent<eng::Camera>());
}

} // namespace
