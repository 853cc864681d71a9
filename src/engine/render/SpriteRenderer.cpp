/*
 * Turns a sprite and its object's transform into one image command. The local rectangle is placed
 * around the pivot, flipped, taken to world space by the transform and to window pixels by the
 * screen map. Sliced sprites also get their border widths in pixels, measured from the finished
 * corners.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Transform.h"

namespace eng {

Rect SpriteRenderer::localBounds() const {
    if (!m_sprite) return {};
    // A 128 x 64 texel sprite at 100 texels per unit is 1.28 x 0.64 units; with a centred pivot
    // its rectangle starts at (-0.64, -0.32).
    const Vec2 size =
        m_drawMode == SpriteDrawMode::Sliced ? m_size : m_sprite->size() / m_sprite->pixelsPerUnit();
    const Vec2 pivot = m_sprite->pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::AppendDraw(DrawList& list, const ScreenMap& map) const {
    if (!m_sprite || m_color.a <= 0 || !transform()) return;
    const Rect r = localBounds();
    // Also keeps the divisions by r.w and r.h below away from zero.
    if (r.w <= 0 || r.h <= 0) return;
    const Affine m = transform()->LocalToWorldMatrix();
    // The pivot is the local origin, so negating a coordinate mirrors about it. The corner order
    // stays the same, which is what mirrors the picture.
    const float sx = m_flipX ? -1.0f : 1.0f, sy = m_flipY ? -1.0f : 1.0f;
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    DrawCommand& cmd = list.commands.emplace_back();
    cmd.kind = DrawKind::Image;
    cmd.source = GetInstanceID();
    cmd.color = m_color;
    for (std::size_t i = 0; i < 4; ++i)
        cmd.corners[i] = map.ToWindow(m.Apply({local[i].x * sx, local[i].y * sy, 0}));
    cmd.texture = m_sprite->texture();
    cmd.texels = m_sprite->rect();
    if (m_drawMode == SpriteDrawMode::Sliced && m_sprite->hasBorder()) {
        cmd.imageType = ImageType::Sliced;
        cmd.border = m_sprite->border();
        // Window pixels per local unit, taken along the bottom and left sides so that object scale
        // and camera zoom are both included.
        const float xPixels = (cmd.corners[3] - cmd.corners[0]).Length() / r.w;
        const float yPixels = (cmd.corners[1] - cmd.corners[0]).Length() / r.h;
        // Even entries are left and right, odd ones bottom and top. A 20 texel border at 100
        // texels per unit and 50 pixels per unit takes 10 pixels.
        for (std::size_t i = 0; i < 4; ++i)
            cmd.borderPixels[i] =
                cmd.border[i] / m_sprite->pixelsPerUnit() * (i % 2 == 0 ? xPixels : yPixels);
    }
}

void SpriteRenderer::Load(const nlohmann::json& data) {
    Drawable::Load(data);
    // A missing or empty name keeps the current sprite, but a name that is not found clears it.
    if (auto name = json::Get<std::string>(data, "sprite", ""); !name.empty()) m_sprite = Sprite::Find(name);
    m_color = json::Get(data, "color", m_color);
    m_flipX = json::Get(data, "flipX", m_flipX);
    m_flipY = json::Get(data, "flipY", m_flipY);
    const std::string mode = json::Get<std::string>(data, "drawMode", "");
    if (mode == "Simple") m_drawMode = SpriteDrawMode::Simple;
    if (mode == "Sliced") m_drawMode = SpriteDrawMode::Sliced;
    m_size = json::Get(data, "size", m_size);
}

} // namespace eng
