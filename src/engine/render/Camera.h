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
    static constexpr ComponentKind kKind = ComponentKind::Camera;
    using KindClass = Camera;
    Camera();
    ~Camera() override;
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float halfHeight);
    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color backgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t cullingMask() const { return m_cullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_cullingMask = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (m_cullingMask >> layer & 1u) != 0; }
    // The viewport as fractions of the screen (x, y from the bottom-left).
    Rect rect() const { return m_rect; }
    void SetRect(Rect viewport);
    float nearClipPlane() const { return m_near; }
    float farClipPlane() const { return m_far; }
    void SetNearClipPlane(float near) { m_near = near; }
    void SetFarClipPlane(float far) { m_far = far; }

    // The viewport in screen pixels.
    Rect pixelRect() const;
    float pixelWidth() const { return pixelRect().w; }
    float pixelHeight() const { return pixelRect().h; }
    ScreenMap screenMap() const;
    // Screen points: pixels from the screen's bottom-left corner. World points have z 0.
    Vec2 WorldToScreenPoint(Vec3 world) const { return screenMap().ToScreen(world); }
    Vec3 ScreenToWorldPoint(Vec2 screen) const { return screenMap().FromScreen(screen); }

    // A main camera is the one the game means by "the main camera" (see main()).
    bool isMain() const { return m_main; }
    void SetMain(bool main);
    // The first active, enabled main camera in scene order; none when there is none. Kept
    // between calls until the tree changes.
    static Camera* main();

    void Load(const nlohmann::json& data) override;

private:
    float m_orthographicSize = 5;
    float m_depth = 0;
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    Color m_backgroundColor{0.19f, 0.3f, 0.47f, 1};
    std::uint32_t m_cullingMask = 0xFFFFFFFFu;
    Rect m_rect{0, 0, 1, 1};
    float m_near = 0.3f;
    float m_far = 1000;
    bool m_main = false;
};

} // namespace eng
