// The draw order is kept from frame to frame: these tests change, after a first frame,
// each thing the order depends on and check that the next frame's list and the event
// system's hit test both follow.
#include "engine/render/DrawOrder.h"

#include "engine/UiTestUtil.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "platform/headless/NullRenderer.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Sets up one camera with two sprites and a canvas, plus two canvases without a camera, and draws
// a first frame. The members are public because the change functions further down work on the
// fixture from outside.
class DrawOrderTest : public EngineFixture {
public:
    using EngineFixture::Step;
    void SetUp() override {
        eng::Renderer::SetCurrent(&renderer);
        m_oEngine.AddSystem(&events);
        m_oEngine.AddSystem(&render);
        cam = uitest::MakeCamera();
        cam->SetClearFlags(eng::CameraClearFlags::Nothing);
        a = Sprite("A", 1);
        b = Sprite("B", 2);
        // This canvas is drawn by the camera and sorted together with the sprites, so order 5 puts
        // Button after A (1) and B (2).
        ui = uitest::MakeCanvas("UI", cam.Get(), 5, "Default");
        uitest::MakeImage("Button", ui->gameObject(), {0, 0}, {100, 100});
        // Canvases without a camera come after everything the cameras draw. Despite their names,
        // Top has the lower order and is drawn first, so Low covers it.
        top = uitest::MakeCanvas("Top", nullptr, 0);
        low = uitest::MakeCanvas("Low", nullptr, 1);
        uitest::MakeImage("TopBlind", top->gameObject(), {0, 0}, {100, 100});
        uitest::MakeImage("LowBlind", low->gameObject(), {0, 0}, {100, 100});
        // Draws once so that an order is already kept when a test makes its change; without it
        // there would be nothing stale to catch.
        Step();
    }
    // The renderer is a member of the fixture, so the global pointer to it must be cleared before
    // it dies.
    void TearDown() override { eng::Renderer::SetCurrent(nullptr); }

    eng::SpriteRenderer* Sprite(const std::string& name, int order) {
        auto* go = eng::GameObject::Create(name);
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        sr->SetSprite(eng::Sprite::White());
        sr->SetSortingOrder(order);
        return sr;
    }
    // Names the drawn objects from back to front, one entry per draw command. A command carries
    // only the id of its source, so that component must still exist: call this after a Step,
    // before anything drawn is destroyed.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> names;
        for (const eng::DrawCommand& c : render.drawList().commands) {
            auto* comp = dynamic_cast<eng::Component*>(eng::Object::FindById(c.source));
            names.push_back(comp->gameObject()->name());
        }
        return names;
    }
    // The images all sit at offset {0, 0} on their canvases and overlap at this point, so the
    // answer tells which one the event system takes as topmost. An empty string means no hit.
    std::string HitAtCentre() {
        eng::GameObject* hit = events.Raycast({360, 640});
        return hit ? hit->name() : "";
    }

    uitest::ScreenGuard screen;
    eng::EventSystem events;
    eng::RenderSystem render;
    eng::NullRenderer renderer;
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::SpriteRenderer> a, b;
    eng::Ref<eng::Canvas> ui, top, low;
};

// The starting state that the change tests are measured against. What is drawn last lies on top
// and takes the hit.
TEST_F(DrawOrderTest, FirstFrame) {
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "B", "Button", "TopBlind", "LowBlind"}));
    EXPECT_EQ(HitAtCentre(), "LowBlind");
}

// One row: what to do after the first frame, then the draw list and the hit expected one frame
// later.
struct Change {
    const char* name;
    std::function<void(DrawOrderTest&)> change;
    std::vector<std::string> drawn;
    const char* hit;
};
// Makes GoogleTest print a row by its name instead of its bytes.
void PrintTo(const Change& c, std::ostream* os) {
    *os << c.name;
}

// Adds a parameter to the plain fixture, so TEST_F and TEST_P tests share one setup.
class DrawOrderChangeTest : public DrawOrderTest, public ::testing::WithParamInterface<Change> {};

TEST_P(DrawOrderChangeTest, NextFrameFollows) {
    GetParam().change(*this);
    // Exactly one frame may pass: a change that shows only a frame later fails.
    Step();
    EXPECT_EQ(Drawn(), GetParam().drawn);
    EXPECT_EQ(HitAtCentre(), GetParam().hit);
}

// In the first row A gets order 5, equal to the UI canvas, and still comes before Button. In the
// second the sorting layer outranks the order: B on Underground goes before A although 2 is more
// than 1.
const Change kChanges[] = {
    {"SpriteOrder",
     [](DrawOrderTest& t) { t.a->SetSortingOrder(5); },
     {"B", "A", "Button", "TopBlind", "LowBlind"},
     "LowBlind"},
    {"SpriteLayer",
     [](DrawOrderTest& t) { t.b->SetSortingLayerName("Underground"); },
     {"B", "A", "Button", "TopBlind", "LowBlind"},
     "LowBlind"},
    {"OverlayOrder",
     [](DrawOrderTest& t) { t.top->SetSortingOrder(2); },
     {"A", "B", "Button", "LowBlind", "TopBlind"},
     "TopBlind"},
    {"CameraCanvasOrder",
     [](DrawOrderTest& t) { t.ui->SetSortingOrder(-1); },
     {"Button", "A", "B", "TopBlind", "LowBlind"},
     "LowBlind"},
    {"CanvasBecomesOverlay",
     [](DrawOrderTest& t) {
         // The canvas leaves the camera's group and joins the overlays, where order 5 beats 0 and
         // 1. Button is then drawn last and takes the hit.
         t.ui->SetRenderMode(eng::RenderMode::ScreenSpaceOverlay);
         t.ui->SetSortingOrder(5);
     },
     {"A", "B", "TopBlind", "LowBlind", "Button"},
     "Button"},
    {"CanvasDisabled",
     [](DrawOrderTest& t) { t.low->SetEnabled(false); },
     {"A", "B", "Button", "TopBlind"},
     "TopBlind"},
    {"ObjectInactive",
     [](DrawOrderTest& t) { t.a->gameObject()->SetActive(false); },
     {"B", "Button", "TopBlind", "LowBlind"},
     "LowBlind"},
    {"ObjectDestroyed",
     [](DrawOrderTest& t) { eng::Destroy(t.low->gameObject()->child(0)); },
     {"A", "B", "Button", "TopBlind"},
     "TopBlind"},
    {"LayerCulled",
     [](DrawOrderTest& t) {
         t.b->gameObject()->SetLayer(4);
         // Clears only bit 4, so the camera drops B and still draws the other layers.
         t.cam->SetCullingMask(~(1u << 4));
     },
     {"A", "Button", "TopBlind", "LowBlind"},
     "LowBlind"},
    {"GraphicAdded",
     [](DrawOrderTest& t) {
         // A new child goes last within its canvas, after TopBlind, but cannot pass the Low
         // canvas, whose order is higher.
         uitest::MakeImage("New", t.top->gameObject(), {0, 0}, {100, 100});
     },
     {"A", "B", "Button", "TopBlind", "New", "LowBlind"},
     "LowBlind"},
    {"SiblingMovedFirst",
     [](DrawOrderTest& t) {
         auto* under = uitest::MakeImage("Under", t.low->gameObject(), {0, 0}, {100, 100});
         // This extra frame puts Under into the kept order as the last child. Without it the row
         // would test only an addition, not a move among siblings.
         t.Step();
         under->gameObject()->SetSiblingIndex(0);
     },
     {"A", "B", "Button", "TopBlind", "Under", "LowBlind"},
     "LowBlind"},
    {"GraphicMovedToAnotherCanvas",
     [](DrawOrderTest& t) { t.top->gameObject()->child(0)->SetParent(t.low->gameObject()); },
     {"A", "B", "Button", "LowBlind", "TopBlind"},
     "TopBlind"},
    {"GraphicDisabled",
     [](DrawOrderTest& t) { t.low->gameObject()->child(0)->GetComponent<eng::Image>()->SetEnabled(false); },
     {"A", "B", "Button", "TopBlind"},
     "TopBlind"},
};
// GoogleTest needs unique names of letters, digits and underscores here.
INSTANTIATE_TEST_SUITE_P(Changes, DrawOrderChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawOrderTest, ParticleSystemsJoinAndLeaveAsTheyEmit) {
    auto* fx = eng::GameObject::Create("FX");
    auto* ps = fx->AddComponent<eng::ParticleSystem>();
    // The burst emits a single particle that stands still and lives for 0.1 seconds, so FX is in
    // the draw list only for a few frames after a Play.
    ps->Load(nlohmann::json::parse(R"({"playOnAwake": false, "bursts": [{"time": 0, "count": 1}],
        "startSpeed": 0, "startLifetime": 0.1, "sortingOrder": 0})"));
    for (int i = 0; i < 12; ++i) // what it emitted when it was added dies out
        Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "B", "Button", "TopBlind", "LowBlind"}));
    ps->Play(true);
    Step();
    // Sorting order 0 places the particles before A, which has 1.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"FX", "A", "B", "Button", "TopBlind", "LowBlind"}));
    // Written straight into the settings, with no setter to announce it; the next frame must
    // notice all the same. Order 3 falls between B (2) and Button (5).
    ps->settings().sortingOrder = 3;
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "B", "FX", "Button", "TopBlind", "LowBlind"}));
    // The steps together must outlast the particle's 0.1 seconds; then FX has nothing to draw and
    // leaves the list by itself.
    for (int i = 0; i < 10; ++i)
        Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "B", "Button", "TopBlind", "LowBlind"}));
}

TEST_F(DrawOrderTest, CameraDepthOrdersPasses) {
    auto* second = uitest::MakeCamera("Second", 1);
    second->SetClearFlags(eng::CameraClearFlags::Nothing);
    // The two masks split the layers: this camera sees only layer 6 and the first sees all but
    // that, so each object is drawn once and its place shows which camera's pass drew it.
    second->SetCullingMask(1u << 6);
    Sprite("OnSecond", 0)->gameObject()->SetLayer(6);
    cam->SetCullingMask(~(1u << 6));
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"A", "B", "Button", "OnSecond", "TopBlind", "LowBlind"}));
    // Moves the second camera's whole pass ahead of the first, while the canvases without a camera
    // stay last.
    second->SetDepth(-1);
    Step();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"OnSecond", "A", "B", "Button", "TopBlind", "LowBlind"}));
}

} // namespace
