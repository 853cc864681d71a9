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
    CanvasScaleMode scaleMode() const { return m_eScaleMode; }
    void SetScaleMode(CanvasScaleMode a_eMode);
    Vec2 referenceResolution() const { return m_oReferenceResolution; }
    void SetReferenceResolution(Vec2 a_oResolution);
    ScreenMatchMode screenMatchMode() const { return m_eMatchMode; }
    void SetScreenMatchMode(ScreenMatchMode a_eMode);
    float matchWidthOrHeight() const { return m_fMatch; }
    void SetMatchWidthOrHeight(float a_fMatch);
    float scaleFactor() const { return m_fScaleFactor; }
    void SetScaleFactor(float a_fFactor);
    float referencePixelsPerUnit() const { return m_fReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float a_fPixelsPerUnit);

    // Screen pixels per canvas unit on an area of the given size in pixels.
    float FactorFor(Vec2 a_oAreaPixels) const;

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json& a_oData) override;

private:
    void RefreshCanvas();
    CanvasScaleMode m_eScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vec2 m_oReferenceResolution{720, 1280};
    ScreenMatchMode m_eMatchMode = ScreenMatchMode::Expand;
    float m_fMatch = 0;
    float m_fScaleFactor = 1;
    float m_fReferencePixelsPerUnit = 100;
};

} // namespace eng
