/*
 * Works out how many screen pixels one canvas unit covers. Canvas::Refresh asks FactorFor for that
 * number, and a change to a setting that affects it calls RefreshCanvas, so the canvas on the same
 * object is laid out again at once.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

// With a reference of 1920 by 1080 and an area of 3840 by 1080, rw is 2 and rh is 1: Expand gives
// 1, Shrink gives 2, and matching at 0.5 gives about 1.41.
float CanvasScaler::FactorFor(Vec2 areaPixels) const {
    if (m_scaleMode == CanvasScaleMode::ConstantPixelSize) return m_scaleFactor;
    // Keeps zero out of the divisions and the logarithms below.
    if (m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0 || areaPixels.x <= 0 ||
        areaPixels.y <= 0)
        return 1;
    const float rw = areaPixels.x / m_referenceResolution.x;
    const float rh = areaPixels.y / m_referenceResolution.y;
    switch (m_matchMode) {
    case ScreenMatchMode::Expand:
        return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
        return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    // Blending logarithms lets doubling and halving cancel out: ratios 2 and 0.5 at 0.5 give 1,
    // where a plain average would give 1.25.
    return std::exp2(Lerp(std::log2(rw), std::log2(rh), m_match));
}

void CanvasScaler::RefreshCanvas() {
    if (!gameObject()) return;
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) canvas->Refresh();
}

void CanvasScaler::SetScaleMode(CanvasScaleMode mode) {
    m_scaleMode = mode;
    RefreshCanvas();
}
void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    m_referenceResolution = resolution;
    RefreshCanvas();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) {
    m_matchMode = mode;
    RefreshCanvas();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    RefreshCanvas();
}
void CanvasScaler::SetScaleFactor(float factor) {
    // Kept above zero because the canvas divides its area by the factor.
    m_scaleFactor = std::max(factor, 1e-4f);
    RefreshCanvas();
}
// Values that are not positive are ignored. No refresh is needed, as the layout doesn't use this
// number.
void CanvasScaler::SetReferencePixelsPerUnit(float pixelsPerUnit) {
    m_referencePixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : m_referencePixelsPerUnit;
}

void CanvasScaler::OnEnable() {
    RefreshCanvas();
}
// Canvas uses a scaler only while it is enabled, so the layout is redone here as well as in
// OnEnable.
void CanvasScaler::OnDisable() {
    RefreshCanvas();
}

void CanvasScaler::Load(const nlohmann::json& data) {
    const std::string mode = json::Get<std::string>(data, "scaleMode", "");
    if (mode == "ConstantPixelSize") m_scaleMode = CanvasScaleMode::ConstantPixelSize;
    if (mode == "ScaleWithScreenSize") m_scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    const std::string match = json::Get<std::string>(data, "screenMatchMode", "");
    if (match == "MatchWidthOrHeight") m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    if (match == "Expand") m_matchMode = ScreenMatchMode::Expand;
    if (match == "Shrink") m_matchMode = ScreenMatchMode::Shrink;
    m_referenceResolution = json::Get(data, "referenceResolution", m_referenceResolution);
    // Fields are written directly, with the same limits as in the setters, so the canvas is laid
    // out once at the end and not for every value.
    m_match = std::clamp(json::Get(data, "matchWidthOrHeight", m_match), 0.0f, 1.0f);
    m_scaleFactor = std::max(json::Get(data, "scaleFactor", m_scaleFactor), 1e-4f);
    SetReferencePixelsPerUnit(json::Get(data, "referencePixelsPerUnit", m_referencePixelsPerUnit));
    RefreshCanvas();
}

} // namespace eng
