#include "platform/sdl/SdlRenderer.h"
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

namespace {
using namespace eng;

// Draw lists submitted to a real window (under xvfb-run), read back as pixels, with the
// default SDL renderer (OpenGL where there is one) and with SDL's software renderer.
class SdlRendererTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
        const char* prev = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        previousDriver = prev ? prev : "";
        if (*GetParam()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        SdlOptions o;
        o.windowWidth = 400;
        o.windowHeight = 400;
        o.audio = false;
        o.assetDir = KESTROVA_SOURCE_DIR "/assets";
        backend = SdlBackend::Create(o);
        ASSERT_TRUE(backend);
        ASSERT_EQ(backend->pixelWidth(), 400); // no scaling under Xvfb
        if (*GetParam()) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(backend->sdlRenderer(), &info);
            ASSERT_STREQ(info.name, GetParam());
        }
    }
    void TearDown() override {
        if (!*GetParam()) return;
        if (previousDriver.empty())
            SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        else
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, previousDriver.c_str());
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
    std::string previousDriver;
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
    list.Clear();
    AddText("Score 1235", {0, 0, 400, 100}, TextAnchor::UpperLeft, {1, 1, 1, 1});
    backend->renderer()->Submit(list);
    EXPECT_EQ(backend->texts().rendered(), rendered + 1);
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

INSTANTIATE_TEST_SUITE_P(Drivers, SdlRendererTest, ::testing::Values("", "software"),
                         [](const auto& info) { return std::string(*info.param ? info.param : "default"); });

} // namespace
