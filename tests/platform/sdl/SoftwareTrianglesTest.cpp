#include "platform/sdl/SoftwareTriangles.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {
using eng::sdl::AppendSoftwareTriangle;
using eng::sdl::FitsSoftwareRenderer;

using Triangle = std::array<SDL_Vertex, 3>;
constexpr SDL_Point kTarget{720, 1280};
constexpr SDL_Point kAtlas{2048, 2048};

Triangle Make(SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint ua, SDL_FPoint ub, SDL_FPoint uc) {
    const SDL_Color white{255, 255, 255, 255};
    return {SDL_Vertex{a, white, ua}, SDL_Vertex{b, white, ub}, SDL_Vertex{c, white, uc}};
}
// The glow of a celebration in a 720 x 1280 window, turned and grown past the top edge:
// the triangle that made the software renderer read outside its atlas.
const Triangle kGlow = Make({-84.527f, 432.801f}, {156.777f, -214.949f}, {804.527f, 26.356f},
                            {0.354f, 0.564f}, {0.354f, 0.314f}, {0.854f, 0.314f});

// Barycentric weights of p in t (summing to one), or nothing for a flat triangle.
bool Weights(const SDL_Vertex* t, SDL_FPoint p, double w[3]) {
    const SDL_FPoint a = t[0].position, b = t[1].position, c = t[2].position;
    const double d = double(b.y - c.y) * (a.x - c.x) + double(c.x - b.x) * (a.y - c.y);
    if (std::abs(d) < 1e-9) return false;
    w[0] = (double(b.y - c.y) * (p.x - c.x) + double(c.x - b.x) * (p.y - c.y)) / d;
    w[1] = (double(c.y - a.y) * (p.x - c.x) + double(a.x - c.x) * (p.y - c.y)) / d;
    w[2] = 1 - w[0] - w[1];
    return true;
}
SDL_FPoint UvAt(const SDL_Vertex* t, const double w[3]) {
    return {float(w[0] * t[0].tex_coord.x + w[1] * t[1].tex_coord.x + w[2] * t[2].tex_coord.x),
            float(w[0] * t[0].tex_coord.y + w[1] * t[1].tex_coord.y + w[2] * t[2].tex_coord.y)};
}

// Over the target's pixel centres: each point well inside the triangle lies in a piece
// that maps it to the same texture coordinates, no point well outside lies in any, and
// every piece fits the renderer.
void ExpectSameCover(const Triangle& t, const std::vector<SDL_Vertex>& pieces) {
    ASSERT_EQ(pieces.size() % 3, 0u);
    for (std::size_t k = 0; k < pieces.size(); k += 3)
        EXPECT_TRUE(FitsSoftwareRenderer(&pieces[k], kAtlas)) << "piece " << k / 3;
    int inside = 0;
    for (int y = 0; y < kTarget.y; y += 7)
        for (int x = 0; x < kTarget.x; x += 7) {
            const SDL_FPoint p{x + 0.5f, y + 0.5f};
            double w[3];
            ASSERT_TRUE(Weights(t.data(), p, w));
            const double margin = std::min({w[0], w[1], w[2]});
            bool found = false;
            for (std::size_t k = 0; k < pieces.size() && !found; k += 3) {
                double v[3];
                if (!Weights(&pieces[k], p, v) || std::min({v[0], v[1], v[2]}) < -1e-4) continue;
                found = true;
                const SDL_FPoint want = UvAt(t.data(), w), got = UvAt(&pieces[k], v);
                EXPECT_NEAR(got.x, want.x, 1e-3) << x << "," << y;
                EXPECT_NEAR(got.y, want.y, 1e-3) << x << "," << y;
            }
            if (margin > 1e-3) {
                EXPECT_TRUE(found) << "uncovered " << x << "," << y;
                ++inside;
            } else if (margin < -1e-3) {
                EXPECT_FALSE(found) << "covered outside " << x << "," << y;
            }
        }
    EXPECT_GT(inside, 0);
}

TEST(SoftwareTriangles, ATriangleThatFitsIsKeptAsItIs) {
    const Triangle small = Make({10, 10}, {300, 40}, {120, 400}, {0, 0}, {0.1f, 0}, {0, 0.1f});
    ASSERT_TRUE(FitsSoftwareRenderer(small.data(), kAtlas));
    std::vector<SDL_Vertex> out;
    AppendSoftwareTriangle(small.data(), kAtlas, kTarget, out);
    ASSERT_EQ(out.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(out[k].position.x, small[k].position.x);
        EXPECT_EQ(out[k].position.y, small[k].position.y);
        EXPECT_EQ(out[k].tex_coord.x, small[k].tex_coord.x);
    }
}

TEST(SoftwareTriangles, LargeOrFarTrianglesAreClippedAndCutIntoPiecesThatFit) {
    const Triangle cases[] = {
        kGlow,
        // A whole-window triangle from the atlas's far corner.
        Make({0, 0}, {720, 0}, {0, 1280}, {0.9f, 0.9f}, {1, 0.9f}, {0.9f, 1}),
        // Coordinates far beyond the edge arithmetic's range.
        Make({-1e7f, -1e7f}, {1e7f, 0}, {0, 1e7f}, {0, 0}, {1, 0}, {0, 1}),
    };
    for (const Triangle& t : cases) {
        EXPECT_FALSE(FitsSoftwareRenderer(t.data(), kAtlas));
        std::vector<SDL_Vertex> out;
        AppendSoftwareTriangle(t.data(), kAtlas, kTarget, out);
        EXPECT_LE(out.size(), 3u * 64); // a handful of halvings, not a flood
        for (const SDL_Vertex& v : out) {
            EXPECT_GE(v.position.x, -0.01f);
            EXPECT_LE(v.position.x, kTarget.x + 0.01f);
            EXPECT_GE(v.position.y, -0.01f);
            EXPECT_LE(v.position.y, kTarget.y + 0.01f);
        }
        ExpectSameCover(t, out);
    }
}

TEST(SoftwareTriangles, UnusableVerticesDrawNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Triangle cases[] = {
        Make({nan, 0}, {100, 0}, {0, 100}, {0, 0}, {1, 0}, {0, 1}),
        Make({0, 0}, {5000, 0}, {0, 5000}, {0, 0}, {1e9f, 0}, {0, 1}),
    };
    for (const Triangle& t : cases) {
        std::vector<SDL_Vertex> out;
        AppendSoftwareTriangle(t.data(), kAtlas, kTarget, out);
        EXPECT_TRUE(out.empty());
    }
}

// The glow drawn by SDL's software renderer into a window-sized surface, from an atlas
// whose texels name their own coordinates: it draws (the whole triangle at once read far
// outside the atlas and crashed) and every pixel shows the texel its place maps to.
TEST(SoftwareTriangles, TheSoftwareRendererDrawsTheCutGlowFromTheRightTexels) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, kTarget.x, kTarget.y, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(target);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer);
    SDL_Texture* atlas =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kAtlas.x, kAtlas.y);
    ASSERT_TRUE(atlas);
    std::vector<std::uint32_t> texels(std::size_t(kAtlas.x) * kAtlas.y);
    for (int y = 0; y < kAtlas.y; ++y)
        for (int x = 0; x < kAtlas.x; ++x) // x and y in 12 bits each under an opaque alpha
            texels[std::size_t(y) * kAtlas.x + x] = 0xFF000000u | std::uint32_t(x) << 12 | std::uint32_t(y);
    SDL_UpdateTexture(atlas, nullptr, texels.data(), kAtlas.x * 4);
    SDL_SetTextureBlendMode(atlas, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    std::vector<SDL_Vertex> pieces;
    AppendSoftwareTriangle(kGlow.data(), kAtlas, kTarget, pieces);
    ASSERT_EQ(SDL_RenderGeometry(renderer, atlas, pieces.data(), int(pieces.size()), nullptr, 0), 0);
    SDL_RenderFlush(renderer);

    int checked = 0;
    const auto* pixels = static_cast<const std::uint32_t*>(target->pixels);
    for (int y = 0; y < kTarget.y; y += 5)
        for (int x = 0; x < kTarget.x; x += 5) {
            double w[3];
            Weights(kGlow.data(), {x + 0.5f, y + 0.5f}, w);
            if (std::min({w[0], w[1], w[2]}) < 0.01) continue; // off the triangle or on its edge
            const SDL_FPoint uv = UvAt(kGlow.data(), w);
            const std::uint32_t p = pixels[y * target->pitch / 4 + x] & 0xFFFFFF;
            EXPECT_NEAR(double(p >> 12), uv.x * kAtlas.x, 3) << x << "," << y;
            EXPECT_NEAR(double(p & 0xFFF), uv.y * kAtlas.y, 3) << x << "," << y;
            ++checked;
        }
    EXPECT_GT(checked, 1000);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

} // namespace
