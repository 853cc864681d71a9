/*
 * Builds triangle lists for image commands, mostly from cells that pair a rectangle of the quad's
 * unit square with one of the sprite. QuadFrame turns both into window pixels and texture
 * coordinates, so the shape code works in fractions and also holds for rotated quads.
 * TessellateImage() picks the shape: one cell for a simple or full image, up to nine for a sliced
 * one, a narrowed cell for a straight fill and a fan of triangles for a radial one.
 */
#include "engine/render/QuadMesh.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;

// Maps points of the quad's unit square (u right, v up) to pixels and texture coordinates.
struct QuadFrame {
    // Corner 0 is the origin, corner 3 ends the u axis and corner 1 the v axis. Corner 2 is not
    // read, so the quad is taken to be a parallelogram.
    Vec2 origin, uAxis, vAxis;
    float tx = 0, ty = 0, tw = 0, th = 0; // texel rectangle, normalised
    Color color;

    explicit QuadFrame(const DrawCommand& c)
        : origin(c.corners[0]), uAxis(c.corners[3] - c.corners[0]), vAxis(c.corners[1] - c.corners[0]),
          color(c.color) {
        // Also guards the divisions below against a texture of zero size.
        if (c.texture && c.texture->width() > 0 && c.texture->height() > 0) {
            const float w = float(c.texture->width()), h = float(c.texture->height());
            // For example, 32 texels starting at x 64 of a texture 256 wide give tx 0.25 and tw
            // 0.125.
            tx = c.texels.x / w, ty = c.texels.y / h, tw = c.texels.w / w, th = c.texels.h / h;
        }
    }
    // A point at (u, v) of the quad showing the texel point (su, sv) of the sprite.
    MeshVertex At(float u, float v, float su, float sv) const {
        // Sprite points count upwards but texture coordinates count downwards, hence 1 - sv: the
        // sprite's top, sv 1, lands on ty.
        return {origin + uAxis * u + vAxis * v, {tx + tw * su, ty + th * (1 - sv)}, color};
    }
    MeshVertex At(Vec2 p) const { return At(p.x, p.y, p.x, p.y); }
};

void AddCell(const QuadFrame& f, float u0, float v0, float u1, float v1, float s0, float t0, float s1,
             float t1, std::vector<MeshVertex>& out) {
    const MeshVertex bl = f.At(u0, v0, s0, t0), tl = f.At(u0, v1, s0, t1), tr = f.At(u1, v1, s1, t1),
                     br = f.At(u1, v0, s1, t0);
    // Two triangles sharing the diagonal from bottom left to top right, both wound the same way.
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Slice lines along one axis: positions on the quad and in the sprite, as fractions.
void SliceLines(float length, float borderLo, float borderHi, float texLo, float texHi, float texLength,
                float pos[4], float tex[4]) {
    float lo = borderLo, hi = borderHi;
    // Borders too long for the side shrink by one factor: 20 and 40 on a side of 30 become 10 and
    // 20, so both inner lines meet at 1/3 and the middle vanishes. The sprite's lines are not
    // scaled, so whole borders are squeezed, not cropped.
    if (lo + hi > length && lo + hi > 0) {
        const float k = length / (lo + hi);
        lo *= k, hi *= k;
    }
    const float len = length > 0 ? length : 1;
    pos[0] = 0, pos[1] = lo / len, pos[2] = 1 - hi / len, pos[3] = 1;
    const float tlen = texLength > 0 ? texLength : 1;
    tex[0] = 0, tex[1] = texLo / tlen, tex[2] = 1 - texHi / tlen, tex[3] = 1;
}

void AddSliced(const DrawCommand& c, const QuadFrame& f, std::vector<MeshVertex>& out) {
    // Measured along the quad's own edges, so rotation does not change the border sizes.
    const float width = (c.corners[3] - c.corners[0]).Length();
    const float height = (c.corners[1] - c.corners[0]).Length();
    float us[4], ss[4], vs[4], ts[4];
    // In both border arrays, entries 0 and 2 are the low and high ends across, 1 and 3 those
    // upwards.
    SliceLines(width, c.borderPixels[0], c.borderPixels[2], c.border[0], c.border[2], c.texels.w, us, ss);
    SliceLines(height, c.borderPixels[1], c.borderPixels[3], c.border[1], c.border[3], c.texels.h, vs, ts);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !c.fillCenter) continue;
            // Drops cells without area, such as those of a zero border or a middle squeezed away.
            if (us[i + 1] <= us[i] || vs[j + 1] <= vs[j]) continue;
            AddCell(f, us[i], vs[j], us[i + 1], vs[j + 1], ss[i], ts[j], ss[i + 1], ts[j + 1], out);
        }
    }
}

// The point where a ray from the centre of the unit square at angle a leaves it.
Vec2 EdgePoint(float a) {
    const float dx = std::cos(a), dy = std::sin(a);
    // Dividing by the larger component stretches the ray to the nearest side: 45 degrees gives the
    // corner (1, 1), 0 degrees gives (1, 0.5). That component is at least about 0.7, so it is
    // never zero.
    const float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

void AddRadial(const DrawCommand& c, float fill, const QuadFrame& f, std::vector<MeshVertex>& out) {
    static constexpr float kOriginAngle[4] = {-kPi / 2, 0, kPi / 2, kPi}; // bottom, right, top, left
    // The mask keeps the index within the table's four entries.
    const float start = kOriginAngle[std::size_t(c.fillOrigin) & 3];
    const float dir = c.fillClockwise ? -1.0f : 1.0f;
    const float sweep = 2 * kPi * fill;
    // The outline of the visible part: the start point, the corners passed, the end point.
    Vec2 outline[6];
    int n = 0;
    outline[n++] = EdgePoint(start);
    float cornerOffsets[4];
    for (int k = 0; k < 4; ++k) {
        const float cornerAngle = kPi / 4 + float(k) * kPi / 2;
        // How far the sweep must turn to reach each corner. std::fmod keeps the sign of its first
        // argument, so 4 pi is added to make it positive. Clockwise from the bottom, the lower
        // left corner is at -(225 + 90) + 720 = 405, which is 45 degrees.
        cornerOffsets[k] = std::fmod(dir * (cornerAngle - start) + 4 * kPi, 2 * kPi);
    }
    std::sort(cornerOffsets, cornerOffsets + 4);
    for (float offset : cornerOffsets) {
        // Half a fill from the bottom, clockwise, sweeps 180 degrees and passes the corners at 45
        // and 135, giving four outline points and three triangles.
        if (offset < sweep) outline[n++] = EdgePoint(start + dir * offset);
    }
    outline[n++] = EdgePoint(start + dir * sweep);
    const MeshVertex centre = f.At({0.5f, 0.5f});
    for (int i = 0; i + 1 < n; ++i)
        out.insert(out.end(), {centre, f.At(outline[i]), f.At(outline[i + 1])});
}

} // namespace

void TessellateImage(const DrawCommand& command, std::vector<MeshVertex>& out) {
    if (command.kind != DrawKind::Image) return;
    const QuadFrame f(command);
    switch (command.imageType) {
    case ImageType::Simple:
        AddCell(f, 0, 0, 1, 1, 0, 0, 1, 1, out);
        return;
    case ImageType::Sliced:
        AddSliced(command, f, out);
        return;
    case ImageType::Filled:
        break;
    }
    const float fill = std::clamp(command.fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    // A full fill needs no fan, whatever the method: it is the plain quad.
    if (fill >= 1) {
        AddCell(f, 0, 0, 1, 1, 0, 0, 1, 1, out);
        return;
    }
    switch (command.fillMethod) {
    case FillMethod::Horizontal: {
        const bool fromFar = command.fillOrigin == FillOrigin::Right;
        const float u0 = fromFar ? 1 - fill : 0, u1 = fromFar ? 1 : fill;
        // The same range is used on the quad and in the sprite, so the fill crops the picture
        // instead of squeezing it: 0.25 from the right shows 0.75 to 1 of both.
        AddCell(f, u0, 0, u1, 1, u0, 0, u1, 1, out);
        return;
    }
    case FillMethod::Vertical: {
        const bool fromFar = command.fillOrigin == FillOrigin::Top;
        const float v0 = fromFar ? 1 - fill : 0, v1 = fromFar ? 1 : fill;
        AddCell(f, 0, v0, 1, v1, 0, v0, 1, v1, out);
        return;
    }
    case FillMethod::Radial360:
        AddRadial(command, fill, f, out);
        return;
    }
}

} // namespace eng
