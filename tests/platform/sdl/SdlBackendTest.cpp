#include "platform/sdl/SdlBackend.h"
#include "RenderDriverHint.h"
#include "SdlBackendFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Screen.h"
#include "platform/LanguageSamples.h"
#include "platform/sdl/TextCache.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {
using eng::SdlBackend;
using eng::SdlOptions;

TEST(SdlWindowSize, ParsesWidthByHeight) {
    EXPECT_EQ(eng::ParseWindowSize("720x1280"), (std::pair{720, 1280}));
    EXPECT_EQ(eng::ParseWindowSize("405X720"), (std::pair{405, 720}));
    // Each string breaks one rule: a lacking number, a zero or negative size, trailing characters,
    // a letter among the digits, or spaces.
    for (const char* bad :
         {"", "720", "x1280", "720x", "0x100", "-5x10", "720x1280x", "72ax10", "720 x 1280"})
        EXPECT_FALSE(eng::ParseWindowSize(bad)) << bad;
}

// Uses no fixture, because the fixture's options name a window size and this test needs them left
// at their defaults.
TEST(SdlWindow, DefaultSizeIsPhoneShapedFromTheDisplayHeight) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
    SdlOptions o;
    o.audio = false;
    auto backend = SdlBackend::Create(o);
    ASSERT_TRUE(backend);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    // 0.5625 is 9/16. With 1000 usable pixels of height the window is 900 high and 506 wide
    // (506.25 cut down). The width comes from the uncut product, not from the rounded height.
    EXPECT_EQ(w, static_cast<int>(usable.h * 0.9 * 0.5625));
    EXPECT_EQ(h, static_cast<int>(usable.h * 0.9));
    EXPECT_TRUE(SDL_GetWindowFlags(backend->window()) & SDL_WINDOW_RESIZABLE);
    // The game's own window request is applied, and the screen follows.
    eng::Engine engine;
    // The request only waits in Screen; PollEvents takes it and resizes the window.
    eng::Screen::SetResolution(300, 500, false);
    backend->PollEvents(engine);
    SDL_GetWindowSize(backend->window(), &w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 500);
    // Screen counts pixels while SDL_GetWindowSize counts window units, which can differ on a
    // high-density display, hence the comparison with the back end's pixel size.
    EXPECT_EQ(eng::Screen::width(), backend->pixelWidth());
    EXPECT_EQ(eng::Screen::height(), backend->pixelHeight());
}

TEST_F(SdlBackendTest, ClosingTheWindowPausesThenQuits) {
    // A click on the close button: the window's close, then SDL's quit.
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    backend->PollEvents(engine);
    // A second poll shows that the quit is not reported again.
    backend->PollEvents(engine);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"pause", "quit"}));
    EXPECT_TRUE(backend->closed());
    EXPECT_TRUE(engine.hasQuit());
    // The loop ends after the frame in which the window closed, whatever the frame says.
    int frames = 0;
    // The window is already closed here: one frame still runs, and the callback's true does not
    // keep the loop going.
    backend->Run(
        [&](float) {
            ++frames;
            return true;
        },
        nullptr);
    EXPECT_EQ(frames, 1);
}

TEST_F(SdlBackendTest, HidingAndShowingTheWindowPauseAndResumeOnce) {
    EXPECT_TRUE(g_hooks.empty()); // opening the window paused nothing
    // SDL queues the hidden event itself; the pause comes when PollEvents reads it.
    SDL_HideWindow(backend->window());
    backend->PollEvents(engine);
    EXPECT_TRUE(backend->paused());
    // An event that does not match the window's state changes nothing.
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    backend->PollEvents(engine);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"pause"}));
    SDL_ShowWindow(backend->window());
    backend->PollEvents(engine);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"pause", "resume"}));
    // Closing while hidden quits without a second pause.
    SDL_HideWindow(backend->window());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // The hide and the quit are read in one poll: the hide gives the pause, the quit adds only
    // "quit".
    SDL_PushEvent(&quit);
    backend->PollEvents(engine);
    EXPECT_EQ(g_hooks, (std::vector<std::string>{"pause", "resume", "pause", "quit"}));
}

TEST_F(SdlBackendTest, MouseIsTheTouchAndEscapeAndBackAreTheBackKey) {
    eng::Input::Reset();
    EXPECT_EQ(eng::Screen::width(), backend->pixelWidth());
    EXPECT_EQ(eng::Screen::height(), backend->pixelHeight());
    auto push = [](Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION)
            e.motion.x = x, e.motion.y = y;
        else
            e.button.x = x, e.button.y = y, e.button.button = button;
        SDL_PushEvent(&e);
    };
    auto key = [](Uint32 type, SDL_Keycode k) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = k;
        SDL_PushEvent(&e);
    };
    push(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_RIGHT); // not the touch
    push(SDL_MOUSEBUTTONDOWN, 100, 200);
    push(SDL_MOUSEMOTION, 150, 220);
    push(SDL_MOUSEBUTTONUP, 160, 230);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    backend->PollEvents(engine);
    // Moves what PollEvents gathered into the current frame, where frameEvents can see it.
    eng::Input::BeginFrame();
    const auto& ev = eng::Input::frameEvents();
    using K = eng::InputEvent::Kind;
    // Six events were pushed; the right button's is dropped, and the Escape release is the fifth.
    ASSERT_EQ(ev.size(), 5u);
    EXPECT_EQ(ev[0].kind, K::PointerDown);
    EXPECT_EQ(ev[1].kind, K::PointerMove);
    EXPECT_EQ(ev[2].kind, K::PointerUp);
    EXPECT_EQ(ev[3].kind, K::KeyDown);
    EXPECT_EQ(ev[3].key, eng::KeyCode::Escape);
    // Screen pixels from the bottom-left.
    EXPECT_NEAR(ev[0].position.x, 100, 1);
    // SDL counts y downwards from the top, so 200 on a 640-pixel screen becomes 440.
    EXPECT_NEAR(ev[0].position.y, eng::Screen::height() - 200, 1);
    EXPECT_NEAR(ev[2].position.x, 160, 1);
    // The Android back key is the back key too.
    key(SDL_KEYDOWN, SDLK_AC_BACK);
    backend->PollEvents(engine);
    eng::Input::BeginFrame();
    EXPECT_TRUE(eng::Input::GetKeyDown(eng::KeyCode::Escape));
    eng::Input::Reset();
}

TEST_F(SdlBackendTest, WindowSizeFromTheCommandLineWinsOverTheGame) {
    eng::Screen::SetResolution(300, 500, false);
    backend->PollEvents(engine);
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 640);
    EXPECT_FALSE(eng::Screen::TakeResolutionRequest()); // taken, not left pending
}

TEST_F(SdlBackendTest, ScreenshotHoldsTheLastFrame) {
    int frames = 0;
    backend->Run(
        [&](float dt) {
            EXPECT_GT(dt, 0);
            ++frames;
            // Each frame clears to its own colour; the picture must be the third's.
            SDL_SetRenderDrawColor(backend->sdlRenderer(), static_cast<Uint8>(frames * 60), 90, 200, 255);
            SDL_RenderClear(backend->sdlRenderer());
            // Returning false on the third frame ends the loop, with red at 3 * 60 = 180.
            return frames < 3;
        },
        nullptr);
    const auto path = std::filesystem::temp_directory_path() / "kestrova_sdl_shot.png";
    ASSERT_TRUE(backend->SaveScreenshot(path.string()));
    SDL_Surface* img = IMG_Load(path.string().c_str());
    ASSERT_NE(img, nullptr) << IMG_GetError();
    EXPECT_EQ(img->w, backend->pixelWidth());
    EXPECT_EQ(img->h, backend->pixelHeight());
    Uint8 r, g, b, a;
    // A PNG may load in another pixel layout; converting gives 32-bit pixels that can be indexed
    // by width.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_GetRGBA(static_cast<Uint32*>(rgba->pixels)[rgba->w * 10 + 10], rgba->format, &r, &g, &b, &a);
    EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{180, 90, 200, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(img);
    std::filesystem::remove(path);
}

TEST_F(SdlBackendTest, EveryLanguageDrawsInkOnTheWindow) {
    SDL_Renderer* r = backend->sdlRenderer();
    auto& texts = backend->texts();
    for (const auto& sample : platform_test::kLanguageSamples) {
        SCOPED_TRACE(sample.language);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        eng::sdl::TextStyle st;
        st.pixelSize = 30;
        const auto& t = texts.Get(sample.text, st);
        ASSERT_NE(t.texture, nullptr);
        // The tint belongs to the texture and not to the style, so it does not affect the cached
        // lookup below.
        SDL_SetTextureColorMod(t.texture, 255, 255, 0);
        SDL_Rect dst{20, 20, t.width, t.height};
        SDL_RenderCopy(r, t.texture, nullptr, &dst);
        std::vector<std::uint32_t> px;
        int w = 0, h = 0;
        ASSERT_TRUE(backend->ReadPixels(px, w, h));
        int lit = 0, outside = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::uint32_t p = px[y * w + x] & 0xFFFFFF;
                const bool inside = x >= dst.x && x < dst.x + dst.w && y >= dst.y && y < dst.y + dst.h;
                if (p && inside) ++lit;
                if (p && !inside) ++outside;
                // Tinted yellow: no blue anywhere.
                if (p) {
                    ASSERT_LT(p & 0xFF, 8u);
                }
            }
        EXPECT_GT(lit, 100);
        EXPECT_EQ(outside, 0);
    }
    // Drawn again, the strings come from the cache.
    const auto before = texts.rendered();
    eng::sdl::TextStyle st;
    st.pixelSize = 30;
    for (const auto& sample : platform_test::kLanguageSamples)
        texts.Get(sample.text, st);
    EXPECT_EQ(texts.rendered(), before);
}

TEST_F(SdlBackendTest, TextTallerThanTheLargestTextureKeepsItsTop) {
    // OpenGL limits a texture's size (the software renderer does not).
    backend.reset();
    // The hint is read when a renderer is created, so it must be set before Create.
    sdltest::RenderDriverHint driver("opengl");
    backend = SdlBackend::Create(Options());
    ASSERT_TRUE(backend);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(backend->sdlRenderer(), &info);
    if (info.max_texture_height <= 0) GTEST_SKIP() << "no texture size limit";
    std::string text;
    eng::sdl::TextStyle st;
    st.pixelSize = 24;
    // Five bytes a line make about a thirtieth of the limit in lines: 546 for 16384. The text
    // passes the limit only if a line is taller than about 30 pixels.
    while (static_cast<int>(text.size()) < info.max_texture_height / 6) // well over the limit in lines
        text += "line\n";
    const auto& t = backend->texts().Get(text, st);
    ASSERT_NE(t.texture, nullptr);
    EXPECT_EQ(t.height, info.max_texture_height);
}

TEST_F(SdlBackendTest, UnusedTextsAreDropped) {
    auto& texts = backend->texts();
    eng::sdl::TextStyle st;
    texts.Get("kept", st);
    texts.Get("dropped", st);
    const std::size_t n = texts.size();
    // Asking for "kept" each frame renews it, while "dropped" ages. The 120 extra frames leave the
    // cache some slack in when it drops a text.
    for (int i = 0; i < eng::sdl::TextCache::kKeepFrames + 120; ++i) {
        texts.Get("kept", st);
        texts.EndFrame();
    }
    EXPECT_EQ(texts.size(), n - 1);
    const auto before = texts.rendered();
    texts.Get("kept", st);
    // The size does not tell which text went; a lookup that renders nothing shows that "kept"
    // stayed.
    EXPECT_EQ(texts.rendered(), before);
}

} // namespace
