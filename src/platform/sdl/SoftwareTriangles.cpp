#include "platform/sdl/SoftwareTriangles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng::sdl {
namespace {
// The renderer's coordinates are pixels times two in an int; within this many pixels of
// the origin its edge products stay in range.
constexpr float kMaxCoordinate = 8192;
// Half of the int range, for the source coordinate times the doubled area: the renderer
// truncates positions to whole pixels first, which moves the area a little.
constexpr double kMaxProduct = double(1 << 30);
// Halvings of one clipped piece at most: a whole 8192-pixel target on an 8192-pixel
// texture needs twelve.
constexpr int kMaxDepth = 16;

double DoubledArea(const SDL_Vertex* t) {
    const SDL_FPoint a = t[0].position, b = t[1].position, c = t[2].position;
    return std::abs(double(b.x - a.x) * (c.y - a.y) - double(b.y - a.y) * (c.x - a.x));
}

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto byte = [&](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(mix(x, y))); };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {byte(a.color.r, b.color.r), byte(a.color.g, b.color.g), byte(a.color.b, b.color.b),
             byte(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

void Split(const SDL_Vertex* t, SDL_Point texture, int depth, std::vector<SDL_Vertex>& out) {
    if (depth >= kMaxDepth || FitsSoftwareRenderer(t, texture)) {
        out.insert(out.end(), t, t + 3);
        return;
    }
    auto length = [t](int i, int j) {
        const float dx = t[j].position.x - t[i].position.x, dy = t[j].position.y - t[i].position.y;
        return dx * dx + dy * dy;
    };
    int i = 0; // the longest side runs from t[i] to t[(i + 1) % 3]
    for (int k = 1; k < 3; ++k)
        if (length(k, (k + 1) % 3) > length(i, (i + 1) % 3)) i = k;
    const SDL_Vertex &a = t[i], &b = t[(i + 1) % 3], &c = t[(i + 2) % 3];
    const SDL_Vertex m = Lerp(a, b, 0.5f);
    const SDL_Vertex first[3] = {a, m, c}, second[3] = {m, b, c};
    Split(first, texture, depth + 1, out);
    Split(second, texture, depth + 1, out);
}

// The triangle clipped to [0, w] x [0, h]: a convex polygon of up to seven vertices.
using Polygon = std::vector<SDL_Vertex>;
Polygon Clip(const SDL_Vertex* t, SDL_Point target) {
    Polygon poly(t, t + 3), next;
    // Each edge as the signed distance of a point inside it.
    const std::array<float (*)(SDL_FPoint, SDL_Point), 4> inside = {
        [](SDL_FPoint p, SDL_Point) { return p.x; },
        [](SDL_FPoint p, SDL_Point) { return p.y; },
        [](SDL_FPoint p, SDL_Point s) { return float(s.x) - p.x; },
        [](SDL_FPoint p, SDL_Point s) { return float(s.y) - p.y; },
    };
    for (auto distance : inside) {
        next.clear();
        for (std::size_t k = 0; k < poly.size(); ++k) {
            const SDL_Vertex &a = poly[k], &b = poly[(k + 1) % poly.size()];
            const float da = distance(a.position, target), db = distance(b.position, target);
            if (da >= 0) next.push_back(a);
            if ((da >= 0) != (db >= 0)) next.push_back(Lerp(a, b, da / (da - db)));
        }
        poly.swap(next);
        if (poly.empty()) break;
    }
    return poly;
}
} // namespace

bool FitsSoftwareRenderer(const SDL_Vertex* t, SDL_Point texture) {
    float source = 0;
    for (int k = 0; k < 3; ++k) {
        const SDL_FPoint p = t[k].position;
        if (!(std::abs(p.x) <= kMaxCoordinate && std::abs(p.y) <= kMaxCoordinate)) return false;
        source = std::max(
            {source, std::abs(t[k].tex_coord.x * texture.x), std::abs(t[k].tex_coord.y * texture.y)});
    }
    // In the renderer's half pixels the doubled area is four times as large.
    return 4 * DoubledArea(t) * (std::ceil(source) + 1) < kMaxProduct;
}

void AppendSoftwareTriangle(const SDL_Vertex* t, SDL_Point texture, SDL_Point target,
                            std::vector<SDL_Vertex>& out) {
    // Positions that are no numbers, or texture coordinates far outside the texture, draw
    // nothing sensible anywhere: dropped.
    const bool textured = texture.x > 0 || texture.y > 0;
    for (int k = 0; k < 3; ++k) {
        const SDL_FPoint p = t[k].position, uv = t[k].tex_coord;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        if (textured && !(std::abs(uv.x - 0.5f) <= 1.5f && std::abs(uv.y - 0.5f) <= 1.5f)) return;
    }
    if (FitsSoftwareRenderer(t, texture)) {
        out.insert(out.end(), t, t + 3);
        return;
    }
    const Polygon poly = Clip(t, target);
    for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
        const SDL_Vertex piece[3] = {poly[0], poly[k], poly[k + 1]};
        Split(piece, texture, 0, out);
    }
}

} // namespace eng::sdl
