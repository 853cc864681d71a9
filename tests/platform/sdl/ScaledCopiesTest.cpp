#include "platform/sdl/ScaledCopies.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace {
using eng::sdl::ScaledCopies;

// SDL's software renderer drawing into a surface (no window needed), and a 2 x 1 source:
// a black and a white texel, which a smoothed copy turns into a ramp of greys.
class ScaledCopiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0"); // as the desktop sets it for this renderer
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(target);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_TRUE(renderer);
        source = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 2, 1);
        const std::uint32_t texels[2] = {0xFF000000, 0xFFFFFFFF};
        SDL_UpdateTexture(source, nullptr, texels, sizeof texels);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
        copies = std::make_unique<ScaledCopies>(renderer);
    }
    void TearDown() override {
        copies.reset();
        if (renderer) SDL_DestroyRenderer(renderer); // with its textures
        if (target) SDL_FreeSurface(target);
    }
    // One frame: a blue background, then the source drawn to dst.
    void Frame(const SDL_Rect& dst, SDL_Color tint = {255, 255, 255, 255}) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
        SDL_RenderClear(renderer);
        copies->Draw(source, {0, 0, 2, 1}, dst, tint);
        SDL_RenderFlush(renderer);
        copies->EndFrame();
    }
    std::uint32_t At(int x, int y) const {
        return static_cast<const std::uint32_t*>(target->pixels)[y * target->pitch / 4 + x] & 0xFFFFFF;
    }
    // Distinct shades along the first row of the copy, 32 pixels wide.
    int Shades() const {
        int shades = 1;
        for (int x = 1; x < 32; ++x)
            shades += At(x, 0) != At(x - 1, 0);
        return shades;
    }
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* source = nullptr;
    std::unique_ptr<ScaledCopies> copies;
};

TEST_F(ScaledCopiesTest, ACopyHeldAtOneSizeIsSmoothedFromItsSecondFrame) {
    const SDL_Rect dst{0, 0, 32, 8};
    Frame(dst);
    EXPECT_EQ(Shades(), 2); // black and white: scaled without smoothing
    EXPECT_EQ(copies->scaledCount(), 0u);
    Frame(dst);
    EXPECT_GT(Shades(), 8); // a ramp
    EXPECT_EQ(copies->scaledCount(), 1u);
    Frame(dst);
    EXPECT_GT(Shades(), 8);
    EXPECT_EQ(copies->scaledCount(), 1u); // made once
    EXPECT_EQ(At(40, 0), 0x0000FF);       // nothing outside the copy
}

TEST_F(ScaledCopiesTest, ACopyWhoseSizeChangesEveryFrameIsNeverSmoothed) {
    for (int w = 32; w < 40; ++w) {
        Frame({0, 0, w, 8});
        EXPECT_EQ(Shades(), 2) << w;
    }
    EXPECT_EQ(copies->scaledCount(), 0u);
    // Unscaled copies need nothing of their own either.
    Frame({0, 0, 2, 1});
    Frame({0, 0, 2, 1});
    EXPECT_EQ(copies->scaledCount(), 0u);
}

TEST_F(ScaledCopiesTest, TheSmoothedCopyTakesTheTintAndAlphaOfEachDraw) {
    const SDL_Rect dst{0, 0, 32, 8};
    Frame(dst);
    Frame(dst, {255, 0, 0, 255});
    EXPECT_EQ(At(31, 0), 0xFF0000u); // the white end, tinted red
    Frame(dst, {255, 255, 255, 128});
    const std::uint32_t end = At(31, 0); // half white over the blue
    EXPECT_NEAR(int(end >> 16), 128, 2);
    EXPECT_NEAR(int(end & 0xFF), 255, 2);
    EXPECT_EQ(copies->scaledCount(), 1u);
}

TEST_F(ScaledCopiesTest, CopiesNotDrawnForAWhileAreDroppedAndHugeOnesNeverKept) {
    const SDL_Rect dst{0, 0, 32, 8};
    Frame(dst);
    Frame(dst);
    ASSERT_EQ(copies->scaledCount(), 1u);
    for (std::uint64_t i = 0; i + 1 < ScaledCopies::kKeepFrames; ++i)
        Frame({0, 0, 2, 1});
    EXPECT_EQ(copies->scaledCount(), 1u); // a short absence keeps it
    Frame(dst);
    for (std::uint64_t i = 0; i < ScaledCopies::kKeepFrames; ++i)
        Frame({0, 0, 2, 1});
    EXPECT_EQ(copies->scaledCount(), 0u);

    const SDL_Rect huge{0, 0, 4096, 2048}; // more pixels than a kept copy may have
    Frame(huge);
    Frame(huge);
    EXPECT_EQ(copies->scaledCount(), 0u);
    EXPECT_EQ(Shades(), 1); // the black half covers the first row's 32 pixels, unsmoothed
}

// A still layer's copies: known to hold their size, they are smoothed at their first draw,
// and held, they stay however long they go undrawn, until the next hold lets them go.
TEST_F(ScaledCopiesTest, StillCopiesAreSmoothedAtOnceAndHeldCopiesKept) {
    const SDL_Rect dst{0, 0, 32, 8};
    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderClear(renderer);
    copies->BeginHold();
    copies->Draw(source, {0, 0, 2, 1}, dst, {255, 255, 255, 255}, true);
    copies->EndHold();
    SDL_RenderFlush(renderer);
    copies->EndFrame();
    EXPECT_GT(Shades(), 8);
    for (std::uint64_t i = 0; i < 2 * ScaledCopies::kKeepFrames; ++i)
        Frame({0, 0, 2, 1});
    EXPECT_EQ(copies->scaledCount(), 1u); // held
    copies->BeginHold();                  // a new layer, without it
    copies->EndHold();
    Frame({0, 0, 2, 1});
    EXPECT_EQ(copies->scaledCount(), 0u);
}

} // namespace
