#pragma once
// The root of a UI tree: every graphic under it is drawn and hit-tested through it. A
// canvas draws either over everything on the screen (overlay), or through a camera, as
// one item at its sorting layer and order among that camera's sprites. A canvas set to
// draw through a camera that it does not have draws as an overlay.
//
// A canvas at the top of its UI tree (a root canvas) lays itself out to fill what it
// draws on: its rectangle is that area in canvas units (pixels divided by the scaler's
// factor) and its transform maps canvas units onto the space it draws in. For an overlay
// that space is the screen in pixels with the origin at its centre; through a camera it
// is the camera's world, the canvas's centre on the camera's axis at planeDistance in
// front of it. The layout is redone at once when the screen, the scaler, the mode, the
// camera or the camera's size change, and again every frame before input and drawing.
//
// A canvas under another canvas is part of its parent's tree: it draws in place, in
// hierarchy order, and its own mode and sorting are not used.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenMap.h"

#include <string>
#include <string_view>

namespace eng {

class Camera;
class CanvasScaler;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Canvas;
    using KindClass = Canvas;
    Canvas() { AddKind(kKind); }
    ~Canvas() override;

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance);
    int sortingLayer() const { return m_sortingLayer; }
    std::string_view sortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    bool pixelPerfect() const { return m_pixelPerfect; }
    void SetPixelPerfect(bool pixelPerfect) { m_pixelPerfect = pixelPerfect; }

    bool isRootCanvas() const;
    // The top canvas of this canvas's tree (itself when it is the root).
    Canvas* rootCanvas() const;
    // The camera it draws through; none when it draws as an overlay.
    Camera* drawingCamera() const;
    // Screen pixels per canvas unit, as last laid out.
    float scaleFactor() const { return m_scaleFactor; }
    // The scaler's reference texels per unit (100 without a scaler); see Image.
    float referencePixelsPerUnit() const;
    // How the space this canvas draws in lands on the screen.
    ScreenMap screenMap() const;

    // Lays out a root canvas (see the class comment); other canvases are left alone.
    void Refresh();
    static void RefreshAll();

    void OnEnable() override;
    void OnDisable() override;
    void Load(const nlohmann::json& data) override;

private:
    CanvasScaler* scaler() const;
    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    mutable Ref<Camera> m_camera;
    mutable std::string m_cameraName; // from a scene file, until found
    float m_planeDistance = 100;
    int m_sortingLayer = 1; // "Default"
    int m_sortingOrder = 0;
    bool m_pixelPerfect = false;
    float m_scaleFactor = 1;
};

// The overlay space's map for the current screen.
ScreenMap OverlayScreenMap();

} // namespace eng
