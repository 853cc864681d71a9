#pragma once
// Sets how many screen pixels one unit of its canvas covers. With a constant pixel size
// the factor is scaleFactor. Scaling with the screen size compares the area the canvas
// draws on with the reference resolution: Expand takes the smaller of the two ratios
// (the reference rectangle fits inside the screen, so the canvas is at least the
// reference size), Shrink the larger, MatchWidthOrHeight blends the width and height
// ratios logarithmically by matchWidthOrHeight (0 width, 1 height).
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace eng {

class Canvas;

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::CanvasScaler;
    using KindClass = CanvasScaler;
    CanvasScaler() { AddKind(kKind); }
    CanvasScaleMode scaleMode() const { return m_scaleMode; }
    void SetScaleMode(CanvasScaleMode mode);
    Vec2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    ScreenMatchMode screenMatchMode() const { return m_matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixelsPerUnit);

    // Screen pixels per canvas unit on an area of the given size in pixels.
    float FactorFor(Vec2 areaPixels) const;

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json& data) override;

private:
    void RefreshCanvas();
    CanvasScaleMode m_scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 m_referenceResolution{720, 1280};
    ScreenMatchMode m_matchMode = ScreenMatchMode::Expand;
    float m_match = 0;
    float m_scaleFactor = 1;
    float m_referencePixelsPerUnit = 100;
};

} // namespace eng
