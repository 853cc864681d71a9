#include "platform/sdl/WindowRenderer.h"

#include "RenderDriverHint.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {
using namespace eng::sdl;

TEST(WindowRendererTest, RasterisersOnTheProcessorAreKnownByName) {
    const struct {
        const char* name;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 Software Rasterizer", true},
        {"D3D12 (Microsoft Basic Render Driver)", true},
        {"Apple Software Renderer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false}, // LLVM alone is no sign
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsSoftwareRasteriser(c.name), c.software) << c.name;
}

// Windows under xvfb-run, whose OpenGL is usually Mesa's llvmpipe.
class WindowRendererWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY";
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after SetUp has skipped or failed, so both pointers may
        // still be null here. The renderer goes before the window it draws to.
        if (chosen.renderer) SDL_DestroyRenderer(chosen.renderer);
        if (window) SDL_DestroyWindow(window);
        if (window) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::string Name() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(chosen.renderer, &info);
        return info.name ? info.name : "";
    }
    SDL_Window* window = nullptr;
    WindowRenderer chosen;
};

TEST_F(WindowRendererWindowTest, OpenGlOnTheProcessorGivesWayToTheSoftwareRenderer) {
    std::string gl;
    {
        sdltest::RenderDriverHint driver("opengl");
        chosen = CreateWindowRenderer(window, false);
        ASSERT_TRUE(chosen.renderer);
        ASSERT_EQ(Name(), "opengl") << "a driver named by the user is used as given";
        gl = GlRendererName(chosen.renderer);
        SDL_DestroyRenderer(chosen.renderer);
        chosen.renderer = nullptr;
    }
    // Where the display says whether OpenGL can be drawn on a card, OpenGL's own name
    // agrees: the choice made from the display's answer is the one made from the name.
    if (const std::optional<bool> card = DisplayDrawsOpenGlOnACard(window)) {
        EXPECT_EQ(*card, !IsSoftwareRasteriser(gl)) << gl;
    }
    if (!IsSoftwareRasteriser(gl)) GTEST_SKIP() << "OpenGL here is " << gl;
    chosen = CreateWindowRenderer(window, false);
    ASSERT_TRUE(chosen.renderer);
    EXPECT_EQ(Name(), "software");
    EXPECT_EQ(GlRendererName(chosen.renderer), "");
}

// Whether any OpenGL driver library is mapped into this process.
bool OpenGlLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        for (const char* library : {"libGL", "libEGL", "libLLVM", "_dri.so", "libgallium"})
            if (line.find(library) != std::string::npos) return true;
    return false;
}

// In a process of its own (no earlier test's renderer loaded OpenGL there): a display
// without OpenGL on a card gets the software renderer, and no OpenGL driver is loaded.
TEST_F(WindowRendererWindowTest, TheSoftwareRendererChosenFromTheDisplayLoadsNoOpenGl) {
    if (DisplayDrawsOpenGlOnACard(window) != false) GTEST_SKIP() << "this display may draw OpenGL on a card";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            SDL_InitSubSystem(SDL_INIT_VIDEO);
            SDL_Window* own = SDL_CreateWindow("test", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
            const WindowRenderer made = CreateWindowRenderer(own, false);
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(made.renderer, &info);
            std::fprintf(stderr, "renderer %s, OpenGL %s\n", info.name,
                         OpenGlLoaded() ? "loaded" : "not loaded");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "renderer software, OpenGL not loaded");
}

} // namespace
