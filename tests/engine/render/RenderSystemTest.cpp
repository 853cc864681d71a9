#include "engine/render/RenderSystem.h"

#include "engine/UiTestUtil.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "platform/headless/NullRenderer.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using eng::Vec2;

class RenderSystemTest : public EngineFixture {
protected:
    void SetUp() override {
        // The current renderer is one static pointer shared by the whole process, so the fixture
        // points it at its own null renderer for the length of a test.
        eng::Renderer::SetCurrent(&renderer);
        m_oEngine.AddSystem(&render);
    }
    // The renderer is a member and dies with the fixture, so the static pointer has to be cleared
    // before then.
    void TearDown() override { eng::Renderer::SetCurrent(nullptr); }

    // The white sprite lets the object draw without an image file. Layer and order are then what
    // decides its place in the list, with the hierarchy breaking ties.
    eng::SpriteRenderer* Sprite(const std::string& name, const char* layer, int order,
                                eng::GameObject* parent = nullptr) {
        auto* go = eng::GameObject::Create(name, parent);
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        sr->SetSprite(eng::Sprite::White());
        sr->SetSortingLayerName(layer);
        sr->SetSortingOrder(order);
        return sr;
    }
    // The drawn objects' names, "clear" for a camera's clear.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> names;
        for (const eng::DrawCommand& c : render.drawList().commands) {
            // A command keeps the id of the component it came from, so the name is found by
            // looking that component up. The drawn objects must therefore still exist when this is
            // called. For a clear, the component is not touched.
            auto* comp = dynamic_cast<eng::Component*>(eng::Object::FindById(c.source));
            names.push_back(c.kind == eng::DrawKind::Clear ? "clear" : comp->gameObject()->name());
        }
        return names;
    }
    // Expects exactly one command. The size check does not stop the test, so at() throws on an
    // empty list instead of reading past its end. The reference points into the draw list: read it
    // before the next build replaces the contents.
    const eng::DrawCommand& Only() const {
        EXPECT_EQ(render.drawList().commands.size(), 1u);
        return render.drawList().commands.at(0);
    }

    uitest::ScreenGuard screen;
    eng::RenderSystem render;
    eng::NullRenderer renderer;
};

TEST_F(RenderSystemTest, DrawOrderFollowsLayersOrdersAndHierarchy) {
    eng::Camera* cam = uitest::MakeCamera();
    // Bit 3 is cleared and the other bits stay set, so this camera sees every layer but 3.
    cam->SetCullingMask(~(1u << 3));
    // Made out of order on purpose: the list must not depend on creation order.
    auto* blind = uitest::MakeCanvas("BlindUI", nullptr, 3);
    uitest::MakeImage("B", blind->gameObject(), {0, 0}, {10, 10});
    // A canvas with a camera takes its place among that camera's sprites by sorting layer. One
    // with a null camera comes after them and is ordered by its number against the others of its
    // kind.
    auto* ui = uitest::MakeCanvas("Canvas", cam, 0, "DefaultUI");
    uitest::MakeImage("Ui1", ui->gameObject(), {0, 0}, {10, 10});
    uitest::MakeImage("Ui2", ui->gameObject(), {0, 0}, {10, 10});
    // Coin has order 5 and is made before Ready, which has order 3 in the same layer, so following
    // creation order would swap them.
    Sprite("Coin", "Overground", 5);
    auto* board = eng::GameObject::Create("Board");
    // The two blocks tie on layer and order, so their sequence under Board has to decide.
    Sprite("Block1", "Default", 1, board);
    Sprite("Block2", "Default", 1, board);
    Sprite("Cell", "Underground", 0, board);
    Sprite("Hidden", "Default", 0)->gameObject()->SetLayer(3); // culled by the mask
    Sprite("Bg", "Underground", -1);
    Sprite("Ready", "Overground", 3);
    auto* popup = uitest::MakeCanvas("PopupUI", nullptr, 0);
    uitest::MakeImage("P", popup->gameObject(), {0, 0}, {10, 10});
    auto* obj = uitest::MakeCanvas("ObjCanvas", cam, 0, "Foreground");
    uitest::MakeImage("Next", obj->gameObject(), {0, 0}, {10, 10});
    auto* top = uitest::MakeCanvas("TopmostUI", nullptr, 1);
    uitest::MakeImage("T", top->gameObject(), {0, 0}, {10, 10});

    Step();
    // The sorting layer is compared first: Underground, Default, Overground, Foreground,
    // DefaultUI. Within a layer the order counts, so Bg at -1 precedes Cell at 0. The canvases
    // without a camera close the list as P (0), T (1) and B (3).
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"clear", "Bg", "Cell", "Block1", "Block2", "Ready", "Coin",
                                                 "Next", "Ui1", "Ui2", "P", "T", "B"}));
    EXPECT_EQ(renderer.framesSubmitted(), 1);
    // One clear, six sprites and six images make 13; Hidden is not counted.
    EXPECT_EQ(renderer.lastCommandCount(), 13u);

    // A camera whose object is inactive draws nothing, and nor do the canvases it carries.
    cam->gameObject()->SetActive(false);
    Step();
    // What remains belongs to canvases without a camera. The sprites, the clear, Ui1, Ui2 and Next
    // all went with the camera.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"P", "T", "B"}));
}

TEST_F(RenderSystemTest, ClearUsesTheCameraColourAndViewport) {
    eng::Camera* cam = uitest::MakeCamera();
    cam->SetBackgroundColor({0.2549f, 0.2549f, 0.2549f, 1});
    // The viewport is given in fractions of the window with its origin at the bottom left, but the
    // command's area starts at the top left. The fractions 0.5 to 1 of 1280 rows therefore become
    // rows 0 to 640.
    cam->SetRect({0, 0.5f, 1, 0.5f}); // the upper half
    render.BuildDrawList();
    const eng::DrawCommand& c = Only();
    EXPECT_EQ(c.kind, eng::DrawKind::Clear);
    EXPECT_EQ(c.color, eng::Color(0.2549f, 0.2549f, 0.2549f, 1));
    EXPECT_EQ(c.area, (eng::PixelRect{0, 0, 720, 640}));
    cam->SetClearFlags(eng::CameraClearFlags::Nothing);
    render.BuildDrawList();
    EXPECT_TRUE(render.drawList().commands.empty());
}

TEST_F(RenderSystemTest, FilledImageCarriesItsRadialFill) {
    auto* canvas = uitest::MakeCanvas("Canvas", nullptr);
    // The position is an offset from the canvas centre. On a 720 x 1280 window the image's centre
    // lands at x 360 + 100 = 460 and y 640 - 50 = 590, with half sizes of 100 and 50 around it.
    auto* img = uitest::MakeImage("LoadingImg", canvas->gameObject(), {100, 50}, {200, 100});
    img->SetType(eng::ImageType::Filled);
    img->SetFillMethod(eng::FillMethod::Radial360);
    img->SetFillOrigin(eng::FillOrigin::Top);
    img->SetFillClockwise(false);
    img->SetFillAmount(0.3f);
    img->SetColor({1, 0.5f, 0, 1});
    render.BuildDrawList();
    const eng::DrawCommand& c = Only();
    EXPECT_EQ(c.kind, eng::DrawKind::Image);
    EXPECT_EQ(c.imageType, eng::ImageType::Filled);
    EXPECT_EQ(c.fillMethod, eng::FillMethod::Radial360);
    EXPECT_EQ(c.fillOrigin, eng::FillOrigin::Top);
    EXPECT_FALSE(c.fillClockwise);
    EXPECT_FLOAT_EQ(c.fillAmount, 0.3f);
    EXPECT_EQ(c.color, eng::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(c.texture, nullptr); // no sprite: plain colour
    // Window pixels, origin top-left: the rectangle spans x 360..560 and y 540..640.
    EXPECT_EQ(c.corners,
              (std::array<Vec2, 4>{Vec2{360, 640}, Vec2{360, 540}, Vec2{560, 540}, Vec2{560, 640}}));

    img->SetFillAmount(0); // an empty fill draws nothing
    render.BuildDrawList();
    EXPECT_TRUE(render.drawList().commands.empty());
    img->SetFillAmount(1);
    img->SetColor(eng::Color::Clear()); // nor does a transparent image
    render.BuildDrawList();
    EXPECT_TRUE(render.drawList().commands.empty());
}

TEST_F(RenderSystemTest, SlicedImageBorderFollowsTexelsPerUnit) {
    // The scale comes from the width, 1080 / 720 = 1.5. The height would give 2400 / 1280 = 1.875,
    // which the expected borders rule out.
    eng::Screen::SetSize(1080, 2400); // canvas scale 1.5
    auto* canvas = uitest::MakeCanvas("Canvas", nullptr);
    auto sprite =
        std::make_shared<const eng::Sprite>("Panel", nullptr, eng::PixelRect{0, 0, 96, 96}, Vec2{0.5f, 0.5f},
                                            std::array<float, 4>{10, 20, 30, 40}, 100.0f);
    auto* img = uitest::MakeImage("Panel", canvas->gameObject(), {0, 0}, {300, 200});
    img->SetSprite(sprite);
    img->SetType(eng::ImageType::Sliced);
    render.BuildDrawList();
    EXPECT_EQ(Only().imageType, eng::ImageType::Sliced);
    EXPECT_EQ(Only().border, (std::array<float, 4>{10, 20, 30, 40}));
    // With 100 texels per unit in both sprite and canvas, a texel is one canvas unit, so only the
    // canvas scale applies: 10 x 1.5 = 15. The border field above keeps the unscaled texels, which
    // are needed to cut the texture.
    EXPECT_EQ(Only().borderPixels, (std::array<float, 4>{15, 30, 45, 60}));
    img->SetPixelsPerUnitMultiplier(2); // twice the texels per unit: half the border
    render.BuildDrawList();
    EXPECT_EQ(Only().borderPixels, (std::array<float, 4>{7.5f, 15, 22.5f, 30}));

    // Native size: texels over the canvas's reference texels per unit.
    img->SetPixelsPerUnitMultiplier(1);
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->size(), Vec2(96, 96));
    // The size is texels x reference / sprite texels per unit: 96 x 100 / 100 = 96 before, and 96
    // x 50 / 100 = 48 now. It is in canvas units, so the scale of 1.5 plays no part. The size
    // changes when SetNativeSize is called again.
    canvas->gameObject()->GetComponent<eng::CanvasScaler>()->SetReferencePixelsPerUnit(50);
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->size(), Vec2(48, 48));
}

TEST_F(RenderSystemTest, TextCarriesItsStyledRunsInPixels) {
    eng::Screen::SetSize(1080, 2400);
    auto* canvas = uitest::MakeCanvas("Canvas", nullptr);
    auto* go = uitest::MakeRect("ScoreText", canvas->gameObject(), {0, 0}, {400, 80});
    auto* text = go->AddComponent<eng::Text>();
    text->SetText("Score <color=#FF0000FF>12</color><size=20>!</size>");
    text->SetFontSize(40);
    text->SetColor({1, 1, 1, 0.5f});
    text->SetAlignment(eng::TextAnchor::MiddleCenter);
    render.BuildDrawList();
    const eng::DrawCommand& c = Only();
    ASSERT_EQ(c.kind, eng::DrawKind::Text);
    EXPECT_EQ(render.drawList().TextOf(c), "Score 12!");
    // Font size 40 times the canvas scale of 1.5. Sizes set by tags are scaled the same way, so 20
    // becomes 30 in the last run.
    EXPECT_FLOAT_EQ(c.fontSize, 60);
    EXPECT_EQ(c.alignment, eng::TextAnchor::MiddleCenter);
    ASSERT_EQ(c.runCount, 3u);
    // The runs of a list sit in one array, and a command holds where its own start and how many
    // there are.
    const eng::TextRun* runs = &render.drawList().runs[c.runBegin];
    EXPECT_EQ(runs[0].color, eng::Color(1, 1, 1, 0.5f));
    EXPECT_EQ(runs[1].color, eng::Color(1, 0, 0, 0.5f)); // the tag's colour, the text's fade
    // Run positions count in the text without its tags: "Score " fills 0 to 5, so "12" begins at
    // 6.
    EXPECT_EQ(runs[1].begin, 6u);
    EXPECT_EQ(runs[1].length, 2u);
    EXPECT_FLOAT_EQ(runs[0].size, 60);
    EXPECT_FLOAT_EQ(runs[2].size, 30);

    text->SetText("");
    render.BuildDrawList();
    EXPECT_TRUE(render.drawList().commands.empty());
}

// bestFit shrinks a one-line text to its rectangle (the estimate: half an em a character),
// down to kMinFitScale; a text that would need less wraps onto more lines at the largest
// size whose lines fit, and a single word shrinks on, down to kMinWordScale. Wrapped or
// fitting texts keep their size.
TEST_F(RenderSystemTest, BestFitShrinksALongLineToItsRectangle) {
    eng::Screen::SetSize(720, 1280); // one pixel a canvas unit
    auto* canvas = uitest::MakeCanvas("Canvas", nullptr);
    auto* go = uitest::MakeRect("BtnText", canvas->gameObject(), {0, 0}, {160, 90});
    auto* text = go->AddComponent<eng::Text>();
    text->SetFontSize(40);
    text->SetWrap(false);
    text->SetBestFit(true);
    struct Case {
        const char* text;
        bool wrap;
        float size;
        bool wrapped;
    };
    // 8 characters are 160 wide at 40: they fit; two lines of 40 fit the height of 90.
    for (const Case& c : {Case{"12345678", false, 40, false}, Case{"1234567890", false, 32, false},
                          Case{"1234567890", true, 40, true},
                          Case{"12345678901234567890", false, 40 * eng::Text::kMinWordScale, false},
                          Case{"1234 5678 9012", false, 40, true},
                          Case{"1234 5678 9012 3456 7890", false, 40 * eng::Text::kMinFitScale, true},
                          Case{"1234 5678 9012 34", false, 36, true}}) {
        text->SetText(c.text);
        text->SetWrap(c.wrap);
        render.BuildDrawList();
        EXPECT_FLOAT_EQ(Only().fontSize, c.size) << c.text << " wrap " << c.wrap;
        EXPECT_EQ(Only().wrap, c.wrapped) << c.text << " wrap " << c.wrap;
    }
    // A tag's size shrinks with the text.
    text->SetText("1234567<size=20>890</size>");
    text->SetWrap(false);
    render.BuildDrawList();
    ASSERT_EQ(Only().runCount, 2u);
    EXPECT_FLOAT_EQ(render.drawList().runs[Only().runBegin + 1].size, 16);
    text->SetBestFit(false);
    render.BuildDrawList();
    EXPECT_FLOAT_EQ(Only().fontSize, 40);
}

// A renderer that counts the texts it is asked to measure.
class MeasuringRenderer : public eng::NullRenderer {
public:
    // Mutable because MeasureText is const and still has to count its calls.
    mutable int m_nMeasured = 0;
    Vec2 MeasureText(const eng::TextMeasureRequest& request) const override {
        ++m_nMeasured;
        return NullRenderer::MeasureText(request);
    }
};

// A bestFit label is measured when its string, size or font changes, not every frame.
TEST_F(RenderSystemTest, BestFitMeasuresItsLabelOnlyWhenItChanges) {
    MeasuringRenderer measuring;
    eng::Renderer::SetCurrent(&measuring);
    auto* canvas = uitest::MakeCanvas("Canvas", nullptr);
    auto* text =
        uitest::MakeRect("BtnText", canvas->gameObject(), {0, 0}, {160, 60})->AddComponent<eng::Text>();
    text->SetWrap(false);
    text->SetBestFit(true);
    text->SetText("1234567890");
    // Three builds stand for three unchanged frames; the first measures and the other two must
    // reuse its result.
    for (int frame = 0; frame < 3; ++frame)
        render.BuildDrawList();
    EXPECT_EQ(measuring.m_nMeasured, 1);
    text->SetText("12345678901");
    render.BuildDrawList();
    render.BuildDrawList();
    EXPECT_EQ(measuring.m_nMeasured, 2);
    // Eleven characters at 20 are about 110 wide and fit without shrinking, but finding that out
    // still takes one measurement.
    text->SetFontSize(20);
    render.BuildDrawList();
    EXPECT_EQ(measuring.m_nMeasured, 3);
    // The measuring renderer is local to this test, so the fixture's own is put back before it
    // goes out of scope.
    eng::Renderer::SetCurrent(&renderer);
}

TEST_F(RenderSystemTest, SpriteRendererSitsOnItsPivotAndFlips) {
    eng::Camera* cam = uitest::MakeCamera(); // 100 pixels per world unit on 720 x 1280
    cam->SetClearFlags(eng::CameraClearFlags::Nothing);
    auto* go = eng::GameObject::Create("Block");
    go->transform()->SetLocalPosition({1, 2, 0});
    auto* sr = go->AddComponent<eng::SpriteRenderer>();
    // The pivot is the middle of the bottom edge. World (1, 2) is pixel (360 + 100, 640 - 200) =
    // (460, 440), so the 100 x 50 sprite spans x 410 to 510 and y 390 to 440.
    sr->SetSprite(std::make_shared<const eng::Sprite>("S", nullptr, eng::PixelRect{0, 0, 100, 50},
                                                      Vec2{0.5f, 0}, std::array<float, 4>{}, 100.0f));
    render.BuildDrawList();
    EXPECT_EQ(Only().corners,
              (std::array<Vec2, 4>{Vec2{410, 440}, Vec2{410, 390}, Vec2{510, 390}, Vec2{510, 440}}));
    sr->SetFlipX(true);
    render.BuildDrawList();
    // Flipping swaps the left and right corners about the pivot. The pivot is central in x, so the
    // covered area stays the same and just the corner order shows the flip.
    EXPECT_EQ(Only().corners,
              (std::array<Vec2, 4>{Vec2{510, 440}, Vec2{510, 390}, Vec2{410, 390}, Vec2{410, 440}}));
    eng::Destroy(go); // an object about to be destroyed is not drawn any more
    // There is no Step between Destroy and this build: the object has to vanish from the list
    // while its destruction is still pending.
    render.BuildDrawList();
    EXPECT_TRUE(render.drawList().commands.empty());
}

// A sprite drawn again unchanged reuses its command: every change that moves it or
// changes how it looks must still show in the next list, through either camera.
TEST_F(RenderSystemTest, SpriteCommandFollowsEveryChange) {
    eng::Camera* cam = uitest::MakeCamera();
    cam->SetClearFlags(eng::CameraClearFlags::Nothing);
    auto* board = eng::GameObject::Create("Board");
    auto* sr = Sprite("Block", "Default", 0, board);
    sr->SetSprite(std::make_shared<const eng::Sprite>("S", nullptr, eng::PixelRect{0, 0, 100, 100},
                                                      Vec2{0.5f, 0.5f}, std::array<float, 4>{}, 100.0f));
    render.BuildDrawList();
    EXPECT_EQ(Only().corners[1], (Vec2{310, 590}));
    board->transform()->SetLocalPosition({1, 0, 0}); // the parent moves
    render.BuildDrawList();
    EXPECT_EQ(Only().corners[1], (Vec2{410, 590}));
    sr->SetColor({1, 0, 0, 1});
    render.BuildDrawList();
    EXPECT_EQ(Only().color, eng::Color(1, 0, 0, 1));
    sr->SetSize({2, 2});
    sr->SetDrawMode(eng::SpriteDrawMode::Sliced); // takes its size: 2 units wide
    render.BuildDrawList();
    EXPECT_EQ(Only().corners[1], (Vec2{360, 540}));

    // A second camera twice as close draws it at its own scale, frame after frame.
    eng::Camera* near = uitest::MakeCamera("Near Camera", 1);
    near->SetClearFlags(eng::CameraClearFlags::Nothing);
    near->SetOrthographicSize(3.2f);
    for (int frame = 0; frame < 2; ++frame) {
        render.BuildDrawList();
        ASSERT_EQ(render.drawList().commands.size(), 2u);
        EXPECT_EQ(render.drawList().commands[0].corners[1], (Vec2{360, 540}));
        EXPECT_EQ(render.drawList().commands[1].corners[1], (Vec2{360, 440}));
    }
}

TEST_F(RenderSystemTest, ParticlesDrawAtTheirSystemsSortingPlace) {
    eng::Camera* cam = uitest::MakeCamera();
    cam->SetClearFlags(eng::CameraClearFlags::Nothing);
    Sprite("Front", "Foreground", 0);
    auto* fx = eng::GameObject::Create("FX");
    auto* ps = fx->AddComponent<eng::ParticleSystem>();
    ps->Load(nlohmann::json::parse(R"({"playOnAwake": false, "bursts": [{"time": 0, "count": 3}],
        "startSpeed": 0, "startSize": 0.5, "sortingLayer": "Overground", "sortingOrder": 2})"));
    Sprite("Back", "Default", 9);
    ps->Play();
    // Play alone emits nothing to look at here; the frame advances the system through its burst at
    // time 0 and then builds the list.
    Step();
    ASSERT_EQ(ps->particles().size(), 3u);
    // The layer outranks the order: Back has order 9 in Default, yet it precedes the particles
    // with order 2 in Overground.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Back", "FX", "FX", "FX", "Front"}));
    // A half-unit square about the system's position: 50 pixels wide.
    const eng::DrawCommand& p = render.drawList().commands[1];
    EXPECT_NEAR(p.corners[3].x - p.corners[0].x, 50, 1e-3);
    // With no start speed the particles stay on the system at x 360, so the left edge is 360 - 25
    // = 335.
    EXPECT_NEAR(p.corners[0].x, 335, 1e-3);
}

} // namespace
