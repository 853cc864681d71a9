#include "platform/sdl/SdlRenderer.h"
#include "RenderDriverHint.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/TextCache.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {
using namespace eng;

// Draw lists submitted to a real window (under xvfb-run), read back as pixels, with SDL's
// OpenGL renderer and with its software renderer.
class SdlRendererTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
        driver.emplace(GetParam());
        SdlOptions o;
        o.windowWidth = 400;
        o.windowHeight = 400;
        o.audio = false;
        o.assetDir = KESTROVA_SOURCE_DIR "/assets";
        backend = SdlBackend::Create(o);
        ASSERT_TRUE(backend);
        ASSERT_EQ(backend->pixelWidth(), 400); // no scaling under Xvfb
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(backend->sdlRenderer(), &info);
        if (std::strcmp(info.name, GetParam()) != 0) GTEST_SKIP() << "no " << GetParam() << " renderer here";
    }
    static DrawCommand Quad(float x, float y, float w, float h, Color c) {
        DrawCommand d;
        d.kind = DrawKind::Image;
        d.color = c;
        d.corners = {Vec2{x, y + h}, Vec2{x, y}, Vec2{x + w, y}, Vec2{x + w, y + h}};
        return d;
    }
    void Draw() {
        DrawCommand clear;
        clear.kind = DrawKind::Clear;
        clear.color = {0, 0, 0, 1};
        list.commands.insert(list.commands.begin(), clear);
        backend->renderer()->Submit(list);
        ASSERT_TRUE(backend->ReadPixels(pixels, w, h));
    }
    std::uint32_t At(int x, int y) const { return pixels[y * w + x] & 0xFFFFFF; }
    // The bounding box of non-black pixels: x0, y0, x1, y1 (exclusive); x0 = w when none.
    std::array<int, 4> Ink() const {
        std::array<int, 4> b{w, h, 0, 0};
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (At(x, y))
                    b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x + 1), std::max(b[3], y + 1)};
        return b;
    }
    void AddText(const char* text, Rect r, TextAnchor anchor, Color c, float size = 32) {
        DrawCommand d = Quad(r.x, r.y, r.w, r.h, c);
        d.kind = DrawKind::Text;
        d.textBegin = std::uint32_t(list.text.size());
        d.textLength = std::uint32_t(std::strlen(text));
        list.text += text;
        d.fontSize = size;
        d.alignment = anchor;
        list.commands.push_back(d);
    }
    std::optional<sdltest::RenderDriverHint> driver;
    std::unique_ptr<SdlBackend> backend;
    DrawList list;
    std::vector<std::uint32_t> pixels;
    int w = 0, h = 0;
};

TEST_P(SdlRendererTest, PlainAndTintedTexturedQuads) {
    // A 2 x 1 texture: white on the left, half-transparent white on the right.
    const auto file = std::filesystem::temp_directory_path() / "kestrova_renderer_test.png";
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    static_cast<Uint32*>(img->pixels)[0] = 0xFFFFFFFF;
    static_cast<Uint32*>(img->pixels)[1] = 0x80FFFFFF;
    ASSERT_EQ(IMG_SavePNG(img, file.string().c_str()), 0);
    SDL_FreeSurface(img);
    Texture tex(file, {2, 1});

    list.commands.push_back(Quad(10, 10, 100, 50, {0, 1, 0, 1})); // plain green
    DrawCommand t = Quad(200, 100, 100, 100, {1, 0, 0, 1});       // texture tinted red
    t.texture = &tex;
    t.texels = {0, 0, 2, 1};
    list.commands.push_back(t);
    Draw();
    EXPECT_EQ(At(60, 35), 0x00FF00u);
    EXPECT_EQ(At(5, 5), 0u);
    EXPECT_GE(At(225, 150) >> 16, 0xF0u); // red, filtered
    EXPECT_EQ(At(225, 150) & 0xFFFF, 0u);
    const std::uint32_t half = At(290, 150); // half coverage over black
    EXPECT_NEAR(int(half >> 16), 128, 8);
    EXPECT_EQ(half & 0xFFFF, 0u);
    // Drawn again, the texture is not uploaded again.
    Draw();
    EXPECT_EQ(dynamic_cast<SdlRenderer*>(backend->renderer())->textureCount(), 1u);
    std::filesystem::remove(file);
}

TEST_P(SdlRendererTest, RadialFillShowsItsSweep) {
    // A quarter, clockwise from the bottom: the bottom-left quadrant only.
    DrawCommand d = Quad(100, 100, 200, 200, {1, 1, 1, 1});
    d.imageType = ImageType::Filled;
    d.fillMethod = FillMethod::Radial360;
    d.fillOrigin = FillOrigin::Bottom;
    d.fillAmount = 0.25f;
    list.commands.push_back(d);
    Draw();
    EXPECT_NE(At(150, 250), 0u); // bottom left
    EXPECT_EQ(At(250, 250), 0u); // bottom right
    EXPECT_EQ(At(150, 150), 0u); // top left
    EXPECT_EQ(At(250, 150), 0u);
}

TEST_P(SdlRendererTest, TextIsPlacedByItsAlignment) {
    const Rect r{50, 100, 300, 200};
    struct Case {
        TextAnchor anchor;
        float fx, fy; // where the ink's box sits in the rectangle: 0 start, 0.5 middle, 1 end
    };
    for (const Case c : {Case{TextAnchor::UpperLeft, 0, 0}, Case{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                         Case{TextAnchor::LowerRight, 1, 1}}) {
        SCOPED_TRACE(int(c.anchor));
        list.Clear();
        AddText("Merge", r, c.anchor, {0, 0, 1, 1});
        Draw();
        const auto ink = Ink();
        ASSERT_LT(ink[0], ink[2]);
        const float inkW = float(ink[2] - ink[0]), inkH = float(ink[3] - ink[1]);
        // Glyph side bearings and the line's ascent leave a few pixels around the ink.
        EXPECT_NEAR(ink[0], r.x + (r.w - inkW) * c.fx, 6);
        EXPECT_NEAR(ink[1], r.y + (r.h - inkH) * c.fy, 14);
        EXPECT_EQ(At((ink[0] + ink[2]) / 2, (ink[1] + ink[3]) / 2) & 0xFFFF00, 0u); // blue only
    }
}

TEST_P(SdlRendererTest, LongTextWrapsInsideItsRectangle) {
    AddText("Merge the blocks and reach the highest number you can", {50, 50, 200, 300},
            TextAnchor::UpperLeft, {1, 1, 1, 1}, 24);
    Draw();
    const auto ink = Ink();
    EXPECT_GE(ink[0], 50);
    EXPECT_LE(ink[2], 250);
    EXPECT_GT(ink[3] - ink[1], 24 * 3); // several lines
}

TEST_P(SdlRendererTest, SteadyFramesReuseTextTextures) {
    AddText("Score 1234", {0, 0, 400, 100}, TextAnchor::UpperLeft, {1, 1, 1, 1});
    Draw();
    const auto rendered = backend->texts().rendered();
    // A colour change and a fade keep the texture: the colour is applied when drawing.
    for (float a : {1.0f, 0.5f, 0.25f}) {
        list.commands.back().color = {1, a, 0, a};
        backend->renderer()->Submit(list);
    }
    EXPECT_EQ(backend->texts().rendered(), rendered);
    // A new string is composed of the glyphs seen: only its new digit is rasterised.
    const auto glyphs = backend->texts().glyphs().rasterised();
    list.Clear();
    AddText("Score 1235", {0, 0, 400, 100}, TextAnchor::UpperLeft, {1, 1, 1, 1});
    backend->renderer()->Submit(list);
    EXPECT_EQ(backend->texts().rendered(), rendered);
    EXPECT_EQ(backend->texts().glyphs().rasterised(), glyphs + 1);
}

TEST_P(SdlRendererTest, StyledRunsKeepTheirColours) {
    // "AB" with A red and B green, drawn at full alpha.
    AddText("AB", {100, 100, 200, 100}, TextAnchor::UpperLeft, {1, 1, 1, 1}, 60);
    list.commands.back().runBegin = 0;
    list.commands.back().runCount = 2;
    list.runs.push_back({0, 1, {1, 0, 0, 1}, 60});
    list.runs.push_back({1, 1, {0, 1, 0, 1}, 60});
    Draw();
    long red = 0, green = 0, redX = 0, greenX = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = At(x, y);
            if ((p >> 16) > 200 && ((p >> 8) & 0xFF) < 40) ++red, redX += x;
            if (((p >> 8) & 0xFF) > 200 && (p >> 16) < 40) ++green, greenX += x;
        }
    ASSERT_GT(red, 50);
    ASSERT_GT(green, 50);
    EXPECT_LT(redX / red + 20, greenX / green); // A (red) left of B (green)
}

// Strings drawn from cached glyphs show the same pixels as the string rasterised whole;
// strings that need more than one glyph per character at the pen (a ligature, Arabic,
// Devanagari) are rasterised whole.
TEST_P(SdlRendererTest, ComposedTextMatchesTheWholeRaster) {
    struct Sample {
        const char* text;
        bool composed;
    };
    const Sample samples[] = {
        {"Score 123456", true},        {"AVATAR To Wa", true},     {"+25", true},
        {"Объединяйте блоки!", true},  {"블록을 합치세요!", true}, {"ブロックを合わせよう！", true},
        {"Blöcke verbinden!", true},   {"office fling", false},    {"ادمج الكتل واربح!", false},
        {"ब्लॉक मिलाएँ और जीतें!", false},
    };
    for (const Sample& s : samples) {
        for (float size : {24.0f, 41.0f}) {
            SCOPED_TRACE(testing::Message() << s.text << " at " << size);
            list.Clear();
            AddText(s.text, {20, 40, 380, 200}, TextAnchor::UpperLeft, {1, 0.5f, 0.25f, 1}, size);
            list.commands.back().wrap = false;
            const auto rendered = backend->texts().rendered();
            Draw();
            EXPECT_EQ(backend->texts().rendered() == rendered, s.composed);
            const std::vector<std::uint32_t> composed = pixels;
            // The same string, rasterised whole, copied to the same place.
            sdl::TextStyle st;
            st.face = backend->fonts().defaultFace();
            st.pixelSize = int(size);
            const sdl::TextTexture& t = backend->texts().Get(s.text, st);
            ASSERT_NE(t.texture, nullptr);
            SDL_Renderer* r = backend->sdlRenderer();
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            SDL_SetTextureColorMod(t.texture, 255, 128, 64);
            SDL_SetTextureAlphaMod(t.texture, 255);
            const SDL_Rect dst{20, 40, t.width, t.height};
            SDL_RenderCopy(r, t.texture, nullptr, &dst);
            ASSERT_TRUE(backend->ReadPixels(pixels, w, h));
            int differ = 0;
            for (std::size_t i = 0; i < pixels.size(); ++i)
                if ((pixels[i] & 0xFFFFFF) != (composed[i] & 0xFFFFFF)) ++differ;
            EXPECT_LE(differ, 2);
        }
    }
}

// A run with a vowel sign or another mark is never composed from single glyphs, even
// when its shaping keeps one glyph per character (Devanagari in the bold face): each
// mark drawn alone would show on a dotted circle.
TEST_P(SdlRendererTest, RunsWithMarksAreRasterisedWhole) {
    std::vector<sdl::PlacedGlyph> out;
    for (const char* face : {"NotoSansDevanagari-Regular", "NotoSansDevanagari-Bold"}) {
        EXPECT_FALSE(backend->texts().glyphs().ComposeRun(backend->fonts().Find(face), 32, "भाषा",
                                                          Script::Devanagari, false, 0, 0,
                                                          SDL_Color{255, 255, 255, 255}, out))
            << face;
    }
    EXPECT_TRUE(out.empty());
}

// A changed number draws from the glyphs already cached: nothing is rasterised.
TEST_P(SdlRendererTest, ChangedNumberRasterisesNothing) {
    AddText("Score 1234567890", {0, 0, 400, 100}, TextAnchor::MiddleCenter, {1, 1, 1, 1});
    Draw();
    const auto rendered = backend->texts().rendered();
    const auto glyphs = backend->texts().glyphs().rasterised();
    for (const char* text : {"Score 1243", "Score 98765", "Score 0"}) {
        list.Clear();
        AddText(text, {0, 0, 400, 100}, TextAnchor::MiddleCenter, {1, 1, 1, 1});
        Draw();
        EXPECT_GT(Ink()[2], Ink()[0]) << text;
    }
    EXPECT_EQ(backend->texts().rendered(), rendered);
    EXPECT_EQ(backend->texts().glyphs().rasterised(), glyphs);
}

// Measuring lays the string out without rasterising it, and a centred draw of the same
// string uses the layout measured.
TEST_P(SdlRendererTest, MeasuringDoesNotRasterise) {
    const char* text = "office fling"; // rasterised whole when drawn (a ligature)
    const auto rendered = backend->texts().rendered();
    const auto laidOut = backend->texts().laidOut();
    const Vec2 size = backend->renderer()->MeasureText({text, nullptr, 32, 1, 0});
    EXPECT_GT(size.x, 100);
    EXPECT_GT(size.y, 30);
    EXPECT_EQ(backend->texts().rendered(), rendered);
    EXPECT_EQ(backend->texts().laidOut(), laidOut + 1);
    AddText(text, {0, 0, 400, 100}, TextAnchor::MiddleCenter, {1, 1, 1, 1});
    list.commands.back().wrap = false;
    Draw();
    EXPECT_EQ(backend->texts().rendered(), rendered + 1);
    const auto ink = Ink();
    EXPECT_NEAR(ink[2] - ink[0], size.x, 6);
    EXPECT_EQ(backend->renderer()->MeasureText({text, nullptr, 32, 1, 0}), size);
    EXPECT_EQ(backend->texts().laidOut(), laidOut + 2); // measured, then laid out to draw
}

// A text whose size animates is drawn from one layout, scaled.
TEST_P(SdlRendererTest, AnimatedSizeKeepsOneLayout) {
    const auto laidOut = backend->texts().laidOut();
    int previousWidth = 0;
    for (float size : {20.0f, 26.0f, 31.5f, 37.0f, 40.0f}) {
        list.Clear();
        AddText("+125", {0, 0, 400, 200}, TextAnchor::UpperLeft, {1, 1, 1, 1}, size);
        list.commands.back().layoutSize = 40;
        list.commands.back().wrap = false;
        Draw();
        const auto ink = Ink();
        EXPECT_GT(ink[2] - ink[0], previousWidth) << size;
        previousWidth = ink[2] - ink[0];
    }
    EXPECT_EQ(backend->texts().laidOut(), laidOut + 1);
}

// An image wholly outside the window (the screen's blinds beyond its edges) draws
// nothing: with the software renderer, no scaled copy of it is made either.
TEST_P(SdlRendererTest, ImagesWhollyOutsideTheWindowMakeNoScaledCopy) {
    auto* renderer = dynamic_cast<SdlRenderer*>(backend->renderer());
    if (std::strcmp(GetParam(), "software") != 0) GTEST_SKIP() << "scaled copies are the software renderer's";
    const auto file = std::filesystem::temp_directory_path() / "kestrova_renderer_blind.png";
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(img, nullptr, 0xFF00FF00);
    ASSERT_EQ(IMG_SavePNG(img, file.string().c_str()), 0);
    SDL_FreeSurface(img);
    Texture tex(file, {4, 4});
    for (const float x : {-400.0f, 400.0f, 0.0f}) { // left of, right of, then on the window
        list.commands.clear();
        DrawCommand blind = Quad(x, 0, 400, 400, {1, 1, 1, 1});
        blind.texture = &tex;
        blind.texels = {0, 0, 4, 4};
        list.commands.push_back(blind);
        Draw();
        Draw(); // held at one size: scaled once, smoothly, from the second frame
        EXPECT_EQ(renderer->scaledCount(), x == 0 ? 1u : 0u) << x;
    }
    EXPECT_EQ(At(200, 200), 0x00FF00u);
    std::filesystem::remove(file);
}

// The back end's loop (skipping on) draws the software renderer's frames over a still
// layer: frame after frame of a quad moving among still ones, under one and over another,
// with a text over it for a while, the window holds the pixels of the same lists drawn whole.
TEST_P(SdlRendererTest, FramesOverTheStillLayerAreTheFramesDrawnWhole) {
    auto* renderer = dynamic_cast<SdlRenderer*>(backend->renderer());
    auto frame = [&](int t) {
        list = DrawList();
        DrawCommand clear;
        clear.kind = DrawKind::Clear;
        clear.color = {0, 0, 0.2f, 1};
        list.commands.push_back(clear);
        list.commands.push_back(Quad(20, 20, 360, 360, {0.3f, 0.3f, 0.3f, 1}));
        list.commands.push_back(Quad(40, 40, 100, 100, {1, 0, 0, 0.5f}));
        const float x = t < 12 ? 10.0f * t : 120; // moves, then rests
        list.commands.push_back(Quad(x, 150, 80, 80, {0, 1, 0, 0.7f}));
        list.commands.push_back(Quad(100, 170, 120, 40, {0, 0, 1, 0.5f})); // over the moving one
        list.commands.push_back(Quad(300, 300, 60, 60, {1, 1, 0, 0.5f}));  // clear of it
        if (t >= 5 && t < 15) AddText("+25", {x, 150, 80, 80}, TextAnchor::MiddleCenter, {1, 1, 1, 1}, 24);
    };
    std::vector<std::vector<std::uint32_t>> frames[2]; // over the layer, drawn whole
    for (int whole = 0; whole < 2; ++whole) {
        renderer->SetSkipUnchanged(whole == 0);
        for (int t = 0; t < 24; ++t) {
            frame(t);
            renderer->Submit(list);
            ASSERT_TRUE(backend->ReadPixels(pixels, w, h));
            for (auto& p : pixels)
                p &= 0xFFFFFF;
            frames[whole].push_back(pixels);
        }
    }
    for (int t = 0; t < 24; ++t) {
        int differing = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i)
            differing += frames[0][t][i] != frames[1][t][i];
        EXPECT_EQ(differing, 0) << "frame " << t;
    }
    renderer->SetSkipUnchanged(false);
}

// With skipping on (the back end's loop), a list equal to the last one drawn draws
// nothing; any change, or an invalidation, draws again; Redraw restores the last frame.
TEST_P(SdlRendererTest, UnchangedFramesAreSkipped) {
    auto* renderer = dynamic_cast<SdlRenderer*>(backend->renderer());
    renderer->SetSkipUnchanged(true);
    list.commands.push_back(Quad(10, 10, 100, 50, {0, 1, 0, 1}));
    Draw();
    EXPECT_TRUE(renderer->frameDrawn());
    EXPECT_EQ(At(60, 35), 0x00FF00u);
    SDL_SetRenderDrawColor(backend->sdlRenderer(), 0, 0, 0, 255);
    SDL_RenderClear(backend->sdlRenderer());
    renderer->Submit(list);
    EXPECT_FALSE(renderer->frameDrawn());
    ASSERT_TRUE(backend->ReadPixels(pixels, w, h));
    EXPECT_EQ(At(60, 35), 0u); // nothing drawn over the clear
    renderer->Redraw();
    ASSERT_TRUE(backend->ReadPixels(pixels, w, h));
    EXPECT_EQ(At(60, 35), 0x00FF00u);
    list.commands.back().color = {1, 0, 0, 1};
    renderer->Submit(list);
    EXPECT_TRUE(renderer->frameDrawn());
    renderer->Submit(list);
    EXPECT_FALSE(renderer->frameDrawn());
    renderer->Invalidate();
    renderer->Submit(list);
    EXPECT_TRUE(renderer->frameDrawn());
    renderer->SetSkipUnchanged(false);
    renderer->Submit(list);
    EXPECT_TRUE(renderer->frameDrawn());
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlRendererTest, ::testing::Values("opengl", "software"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
