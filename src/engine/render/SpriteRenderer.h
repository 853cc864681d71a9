#pragma once
// A sprite drawn in the world at its object's transform: the sprite's pivot sits at the
// object's position and each texel covers 1 / pixelsPerUnit world units (before the
// object's scale). Flips mirror it about the pivot. Drawn sliced, it takes the given size
// (world units) and keeps its border unstretched.
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Drawable {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    Color color() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool flipX() const { return m_flipX; }
    bool flipY() const { return m_flipY; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    void SetFlipY(bool flip) { m_flipY = flip; }
    SpriteDrawMode drawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { m_drawMode = mode; }
    // The drawn size in local units when sliced.
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 size) { m_size = size; }

    // The drawn rectangle in local units (pivot at the origin); empty without a sprite.
    Rect localBounds() const;

    void AppendDraw(DrawList& list, const ScreenMap& map) const override;
    void Load(const nlohmann::json& data) override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    Vec2 m_size{1, 1};
};

} // namespace eng
