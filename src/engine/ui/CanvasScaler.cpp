#include "engine/ui/CanvasScaler.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace eng {

float CanvasScaler::FactorFor(Vec2 a_oAreaPixels) const {
    if (m_eScaleMode == CanvasScaleMode::ConstantPixelSize) return m_fScaleFactor;
    if (m_oReferenceResolution.x <= 0 || m_oReferenceResolution.y <= 0 || a_oAreaPixels.x <= 0 ||
        a_oAreaPixels.y <= 0)
        return 1;
    const float rw = a_oAreaPixels.x / m_oReferenceResolution.x;
    const float rh = a_oAreaPixels.y / m_oReferenceResolution.y;
    switch (m_eMatchMode) {
    case ScreenMatchMode::Expand:
        return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
        return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    return std::exp2(Lerp(std::log2(rw), std::log2(rh), m_fMatch));
}

void CanvasScaler::RefreshCanvas() {
    if (!gameObject()) return;
    if (auto* canvas = gameObject()->GetComponent<Canvas>()) canvas->Refresh();
}

void CanvasScaler::SetScaleMode(CanvasScaleMode a_eMode) {
    m_eScaleMode = a_eMode;
    RefreshCanvas();
}
void CanvasScaler::SetReferenceResolution(Vec2 a_oResolution) {
    m_oReferenceResolution = a_oResolution;
    RefreshCanvas();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode a_eMode) {
    m_eMatchMode = a_eMode;
    RefreshCanvas();
}
void CanvasScaler::SetMatchWidthOrHeight(float a_fMatch) {
    m_fMatch = std::clamp(a_fMatch, 0.0f, 1.0f);
    RefreshCanvas();
}
void CanvasScaler::SetScaleFactor(float a_fFactor) {
    m_fScaleFactor = std::max(a_fFactor, 1e-4f);
    RefreshCanvas();
}
void CanvasScaler::SetReferencePixelsPerUnit(float a_fPixelsPerUnit) {
    m_fReferencePixelsPerUnit = a_fPixelsPerUnit > 0 ? a_fPixelsPerUnit : m_fReferencePixelsPerUnit;
}

void CanvasScaler::OnEnable() {
    RefreshCanvas();
}
void CanvasScaler::OnDisable() {
    RefreshCanvas();
}

void CanvasScaler::Load(const nlohmann::json& a_oData) {
    const std::string mode = json::Get<std::string>(a_oData, "scaleMode", "");
    if (mode == "ConstantPixelSize") m_eScaleMode = CanvasScaleMode::ConstantPixelSize;
    if (mode == "ScaleWithScreenSize") m_eScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    const std::string match = json::Get<std::string>(a_oData, "screenMatchMode", "");
    if (match == "MatchWidthOrHeight") m_eMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    if (match == "Expand") m_eMatchMode = ScreenMatchMode::Expand;
    if (match == "Shrink") m_eMatchMode = ScreenMatchMode::Shrink;
    m_oReferenceResolution = json::Get(a_oData, "referenceResolution", m_oReferenceResolution);
    m_fMatch = std::clamp(json::Get(a_oData, "matchWidthOrHeight", m_fMatch), 0.0f, 1.0f);
    m_fScaleFactor = std::max(json::Get(a_oData, "scaleFactor", m_fScaleFactor), 1e-4f);
    SetReferencePixelsPerUnit(json::Get(a_oData, "referencePixelsPerUnit", m_fReferencePixelsPerUnit));
    RefreshCanvas();
}

} // namespace eng
