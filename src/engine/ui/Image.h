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
    const std::shared_ptr<const Sprite>& sprite() const { return m_oSprite; }
    void SetSprite(std::shared_ptr<const Sprite> a_oSprite) { m_oSprite = std::move(a_oSprite); }
    ImageType type() const { return m_eType; }
    void SetType(ImageType a_eType) { m_eType = a_eType; }
    FillMethod fillMethod() const { return m_eFillMethod; }
    void SetFillMethod(FillMethod a_eMethod) { m_eFillMethod = a_eMethod; }
    float fillAmount() const { return m_fFillAmount; }
    void SetFillAmount(float a_fAmount); // clamped to 0..1
    FillOrigin fillOrigin() const { return m_eFillOrigin; }
    void SetFillOrigin(FillOrigin a_eOrigin) { m_eFillOrigin = a_eOrigin; }
    bool fillClockwise() const { return m_bFillClockwise; }
    void SetFillClockwise(bool a_bClockwise) { m_bFillClockwise = a_bClockwise; }
    bool fillCenter() const { return m_bFillCenter; }
    void SetFillCenter(bool a_bFill) { m_bFillCenter = a_bFill; }
    float pixelsPerUnitMultiplier() const { return m_fPixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float a_fMultiplier);

    // Sprite texels per canvas unit (see the class comment).
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's texels at pixelsPerUnit(); nothing without a sprite.
    void SetNativeSize();

    void AppendDraw(DrawList& a_rList, const ScreenMap& a_rMap) const override;
    void Load(const nlohmann::json& a_oData) override;

private:
    std::shared_ptr<const Sprite> m_oSprite;
    ImageType m_eType = ImageType::Simple;
    FillMethod m_eFillMethod = FillMethod::Radial360;
    FillOrigin m_eFillOrigin = FillOrigin::Bottom;
    float m_fFillAmount = 1;
    bool m_bFillClockwise = true;
    bool m_bFillCenter = true;
    float m_fPixelsPerUnitMultiplier = 1;
};

} // namespace eng
