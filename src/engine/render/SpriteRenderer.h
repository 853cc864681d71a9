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
    const std::shared_ptr<const Sprite>& sprite() const { return m_oSprite; }
    void SetSprite(std::shared_ptr<const Sprite> a_oSprite) { m_oSprite = std::move(a_oSprite); }
    Color color() const { return m_oColor; }
    void SetColor(Color a_oColor) { m_oColor = a_oColor; }
    bool flipX() const { return m_bFlipX; }
    bool flipY() const { return m_bFlipY; }
    void SetFlipX(bool a_bFlip) { m_bFlipX = a_bFlip; }
    void SetFlipY(bool a_bFlip) { m_bFlipY = a_bFlip; }
    SpriteDrawMode drawMode() const { return m_eDrawMode; }
    void SetDrawMode(SpriteDrawMode a_eMode) { m_eDrawMode = a_eMode; }
    // The drawn size in local units when sliced.
    Vec2 size() const { return m_oSize; }
    void SetSize(Vec2 a_oSize) { m_oSize = a_oSize; }

    // The drawn rectangle in local units (pivot at the origin); empty without a sprite.
    Rect localBounds() const;

    void AppendDraw(DrawList& a_rList, const ScreenMap& a_rMap) const override;
    void Load(const nlohmann::json& a_oData) override;

private:
    std::shared_ptr<const Sprite> m_oSprite;
    Color m_oColor = Color::White();
    bool m_bFlipX = false;
    bool m_bFlipY = false;
    SpriteDrawMode m_eDrawMode = SpriteDrawMode::Simple;
    Vec2 m_oSize{1, 1};
};

} // namespace eng
