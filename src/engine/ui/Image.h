#pragma once
// A sprite drawn in its object's rectangle, tinted by the colour; without a sprite the
// rectangle is filled with the colour. Simple stretches the sprite over the rectangle;
// Sliced keeps the sprite's border unstretched (a sprite without a border draws as
// Simple); Filled shows only part of it: fillAmount (0..1) of the rectangle's width or
// height from the origin edge, or of a full turn about its centre from the middle of
// the origin edge (Radial360), clockwise or not.
//
// Sizes: a sprite's texels cover 1 / pixelsPerUnit() canvas units, where pixelsPerUnit()
// is the sprite's texels per unit over the canvas's reference texels per unit, times
// pixelsPerUnitMultiplier. So its native size and its border's drawn size follow.
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace eng {

class Image : public Graphic {
public:
    const std::shared_ptr<const Sprite>& sprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { m_sprite = std::move(sprite); }
    ImageType type() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount); // clamped to 0..1
    FillOrigin fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { m_fillOrigin = origin; }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool fill) { m_fillCenter = fill; }
    float pixelsPerUnitMultiplier() const { return m_pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier);

    // Sprite texels per canvas unit (see the class comment).
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's texels at pixelsPerUnit(); nothing without a sprite.
    void SetNativeSize();

    void AppendDraw(DrawList& list, const ScreenMap& map) const override;
    void Load(const nlohmann::json& data) override;

private:
    std::shared_ptr<const Sprite> m_sprite;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Radial360;
    FillOrigin m_fillOrigin = FillOrigin::Bottom;
    float m_fillAmount = 1;
    bool m_fillClockwise = true;
    bool m_fillCenter = true;
    float m_pixelsPerUnitMultiplier = 1;
};

} // namespace eng
