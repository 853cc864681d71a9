#include "engine/render/SpriteRenderer.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Transform.h"

namespace eng {

Rect SpriteRenderer::localBounds() const {
    if (!m_oSprite) return {};
    const Vec2 size =
        m_eDrawMode == SpriteDrawMode::Sliced ? m_oSize : m_oSprite->size() / m_oSprite->pixelsPerUnit();
    const Vec2 pivot = m_oSprite->pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::AppendDraw(DrawList& a_rList, const ScreenMap& a_rMap) const {
    if (!m_oSprite || m_oColor.a <= 0 || !transform()) return;
    const Rect r = localBounds();
    if (r.w <= 0 || r.h <= 0) return;
    const Affine m = transform()->LocalToWorldMatrix();
    const float sx = m_bFlipX ? -1.0f : 1.0f, sy = m_bFlipY ? -1.0f : 1.0f;
    const Vec2 local[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    DrawCommand& cmd = a_rList.commands.emplace_back();
    cmd.kind = DrawKind::Image;
    cmd.source = GetInstanceID();
    cmd.color = m_oColor;
    for (std::size_t i = 0; i < 4; ++i)
        cmd.corners[i] = a_rMap.ToWindow(m.Apply({local[i].x * sx, local[i].y * sy, 0}));
    cmd.texture = m_oSprite->texture();
    cmd.texels = m_oSprite->rect();
    if (m_eDrawMode == SpriteDrawMode::Sliced && m_oSprite->hasBorder()) {
        cmd.imageType = ImageType::Sliced;
        cmd.border = m_oSprite->border();
        const float xPixels = (cmd.corners[3] - cmd.corners[0]).Length() / r.w;
        const float yPixels = (cmd.corners[1] - cmd.corners[0]).Length() / r.h;
        for (std::size_t i = 0; i < 4; ++i)
            cmd.borderPixels[i] =
                cmd.border[i] / m_oSprite->pixelsPerUnit() * (i % 2 == 0 ? xPixels : yPixels);
    }
}

void SpriteRenderer::Load(const nlohmann::json& a_oData) {
    Drawable::Load(a_oData);
    if (auto name = json::Get<std::string>(a_oData, "sprite", ""); !name.empty())
        m_oSprite = Sprite::Find(name);
    m_oColor = json::Get(a_oData, "color", m_oColor);
    m_bFlipX = json::Get(a_oData, "flipX", m_bFlipX);
    m_bFlipY = json::Get(a_oData, "flipY", m_bFlipY);
    const std::string mode = json::Get<std::string>(a_oData, "drawMode", "");
    if (mode == "Simple") m_eDrawMode = SpriteDrawMode::Simple;
    if (mode == "Sliced") m_eDrawMode = SpriteDrawMode::Sliced;
    m_oSize = json::Get(a_oData, "size", m_oSize);
}

} // namespace eng
