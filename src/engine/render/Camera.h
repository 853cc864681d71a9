#pragma once
// An orthographic camera looking down the z axis (its rotation is not applied): it shows
// orthographicSize world units above and below its position, over its viewport (a
// fraction of the screen). Each frame the active cameras draw in depth order, lowest
// first; a camera draws the sprite renderers whose object layer is in its culling mask
// and the canvases that render through it, and first clears its viewport when its clear
// flag says so.
#include "engine/core/Component.h"
#include "engine/ui/ScreenMap.h"

#include <cstdint>
#include <string_view>

namespace eng {

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Component {
public:
    float orthographicSize() const { return m_fOrthographicSize; }
    void SetOrthographicSize(float a_fHalfHeight);
    float depth() const { return m_fDepth; }
    void SetDepth(float a_fDepth) { m_fDepth = a_fDepth; }
    CameraClearFlags clearFlags() const { return m_eClearFlags; }
    void SetClearFlags(CameraClearFlags a_eFlags) { m_eClearFlags = a_eFlags; }
    Color backgroundColor() const { return m_oBackgroundColor; }
    void SetBackgroundColor(Color a_oColor) { m_oBackgroundColor = a_oColor; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask() const { return m_nCullingMask; }
    void SetCullingMask(std::uint32_t a_nMask) { m_nCullingMask = a_nMask; }
    bool SeesLayer(int a_nLayer) const {
        return a_nLayer >= 0 && a_nLayer < 32 && (m_nCullingMask >> a_nLayer & 1u) != 0;
    }
    // The viewport as fractions of the screen (x, y from the bottom-left).
    Rect rect() const { return m_oRect; }
    void SetRect(Rect a_oViewport);
    float nearClipPlane() const { return m_fNear; }
    float farClipPlane() const { return m_fFar; }
    void SetNearClipPlane(float a_fNear) { m_fNear = a_fNear; }
    void SetFarClipPlane(float a_fFar) { m_fFar = a_fFar; }

    // The viewport in screen pixels.
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().w; }
    float pixelHeight() const { return pixelRect().h; }
    ScreenMap screenMap() const;
    // Screen points: pixels from the screen's bottom-left corner. World points have z 0.
    Vec2 WorldToScreenPoint(Vec3 a_oWorld) const { return screenMap().ToScreen(a_oWorld); }
    Vec3 ScreenToWorldPoint(Vec2 a_oScreen) const { return screenMap().FromScreen(a_oScreen); }

    // A main camera is the one the game means by "the main camera" (see main()).
    bool isMain() const { return m_bMain; }
    void SetMain(bool a_bMain) { m_bMain = a_bMain; }
    // The first active, enabled main camera in scene order; none when there is none.
    static Camera* main();

    void Load(const nlohmann::json& a_oData) override;

private:
    float m_fOrthographicSize = 5;
    float m_fDepth = 0;
    CameraClearFlags m_eClearFlags = CameraClearFlags::SolidColor;
    Color m_oBackgroundColor{0.19f, 0.3f, 0.47f, 1};
    std::uint32_t m_nCullingMask = 0xFFFFFFFFu;
    Rect m_oRect{0, 0, 1, 1};
    float m_fNear = 0.3f;
    float m_fFar = 1000;
    bool m_bMain = false;
};

} // namespace eng
