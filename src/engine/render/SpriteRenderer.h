#pragma once
// A sprite drawn in the world at its object's transform: the sprite's pivot sits at the
// object's position and each texel covers 1 / pixelsPerUnit world units (before the
// object's scale). Flips mirror it about the pivot. Drawn sliced, it takes the given size
// (world units) and keeps its border unstretched.
#include "engine/core/Transform.h"
#include "engine/render/Drawable.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScreenMap.h"

#include <memory>

namespace eng {

enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Drawable {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) {
        m_sprite = std::move(sprite);
        m_drawn.valid = false;
    }
    Color color() const { return m_color; }
    void SetColor(Color color) {
        m_color = color;
        m_drawn.valid = false;
    }
    bool flipX() const { return m_flipX; }
    bool flipY() const { return m_flipY; }
    void SetFlipX(bool flip) {
        m_flipX = flip;
        m_drawn.valid = false;
    }
    void SetFlipY(bool flip) {
        m_flipY = flip;
        m_drawn.valid = false;
    }
    SpriteDrawMode drawMode() const { return m_drawMode; }
    void SetDrawMode(SpriteDrawMode mode) {
        m_drawMode = mode;
        m_drawn.valid = false;
    }
    // The drawn size in local units when sliced.
    Vec2 size() const { return m_size; }
    void SetSize(Vec2 size) {
        m_size = size;
        m_drawn.valid = false;
    }

    // The drawn rectangle in local units (pivot at the origin); empty without a sprite.
    Rect localBounds() const;

    void AppendDraw(DrawList& list, const ScreenMap& map) const override;
    void Load(const nlohmann::json& data) override;

private:
    // The command last drawn, for the world matrix and screen map it was made at: a
    // sprite that did not change nor move is drawn again by a copy. Every setter drops it.
    struct Drawn {
        DrawCommand command;
        Affine world;
        ScreenMap map;
        bool valid = false;
        bool empty = false; // nothing to draw (an empty rectangle)
    };
    void MakeCommand(const Affine& world, const ScreenMap& map) const;

    mutable Drawn m_drawn;
    std::shared_ptr<const Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
    SpriteDrawMode m_drawMode = SpriteDrawMode::Simple;
    Vec2 m_size{1, 1};
};

} // namespace eng
