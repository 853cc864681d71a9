/*
 * Lays out root canvases to fill the screen or a camera's view and answers how their space maps to
 * the screen. Setters that affect the layout store their value and call Refresh, which sizes,
 * scales and places the RectTransform. Enabled canvases are listed in g_liveCanvases so that
 * RefreshAll can reach them. Nested canvases take their camera, scaler and screen map from the
 * root.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {
// The enabled canvases, for re-layout when the screen or a camera changes.
std::vector<Canvas*> g_liveCanvases;

// Does nothing for a canvas that is not listed, so OnDisable and the destructor can both call it.
void Forget(Canvas* canvas) {
    g_liveCanvases.erase(std::remove(g_liveCanvases.begin(), g_liveCanvases.end(), canvas),
                         g_liveCanvases.end());
}
} // namespace

ScreenMap OverlayScreenMap() {
    ScreenMap map;
    // The origin is the screen's centre: (960, 540) on a 1920 by 1080 screen.
    map.originOnScreen = Screen::size() / 2;
    map.screenHeight = float(Screen::height());
    return map;
}

Canvas::~Canvas() {
    // A pointer left in the list would dangle at the next RefreshAll.
    Forget(this);
}

void Canvas::SetRenderMode(RenderMode mode) {
    m_renderMode = mode;
    Refresh();
}

// A name from a scene file is looked up on use, and again on each call until an object with a
// Camera is found. The name is then cleared, which ends the search.
Camera* Canvas::worldCamera() const {
    if (!m_camera && !m_cameraName.empty() && Engine::Current()) {
        if (GameObject* o = Engine::Current()->Find(m_cameraName)) {
            if (auto* cam = o->GetComponent<Camera>()) {
                m_camera = cam;
                m_cameraName.clear();
            }
        }
    }
    return m_camera.Get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_camera = camera;
    // A name still pending would otherwise bring back the scene file's camera after a null was
    // set.
    m_cameraName.clear();
    Refresh();
}

void Canvas::SetPlaneDistance(float distance) {
    m_planeDistance = distance;
    Refresh();
}

std::string_view Canvas::sortingLayerName() const {
    return SortingLayer::NameOf(m_sortingLayer);
}

void Canvas::SetSortingLayerName(std::string_view name) {
    m_sortingLayer = SortingLayer::IndexOf(name);
}

// Disabled canvases above this one don't count, so a canvas under one of them lays itself out as a
// root.
bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent()) {
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    // Walks all the way up; the last enabled canvas found is the topmost.
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent()) {
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return const_cast<Canvas*>(root);
}

Camera* Canvas::drawingCamera() const {
    return m_renderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
}

CanvasScaler* Canvas::scaler() const {
    auto* s = gameObject() ? gameObject()->GetComponent<CanvasScaler>() : nullptr;
    return s && s->enabled() ? s : nullptr;
}

float Canvas::referencePixelsPerUnit() const {
    const CanvasScaler* s = rootCanvas()->scaler();
    return s ? s->referencePixelsPerUnit() : 100;
}

ScreenMap Canvas::screenMap() const {
    const Camera* cam = rootCanvas()->drawingCamera();
    return cam ? cam->screenMap() : OverlayScreenMap();
}

// On a 1920 by 1080 overlay with factor 2 the rectangle becomes 960 by 540 units at scale 2.
// Through a camera with 100 pixels per unit the scale is 0.02, making it 19.2 world units wide.
void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    const Camera* cam = drawingCamera();
    const Vec2 area = cam ? Vec2{cam->pixelWidth(), cam->pixelHeight()} : Screen::size();
    const CanvasScaler* s = scaler();
    m_scaleFactor = s ? s->FactorFor(area) : 1;
    // Written as a negation so that NaN is caught as well; the factor is a divisor below.
    if (!(m_scaleFactor > 0)) m_scaleFactor = 1;

    Vec3 worldPos{0, 0, 0};
    float worldScale = m_scaleFactor;
    if (cam) {
        const Vec3 camPos = cam->transform()->position();
        worldPos = {camPos.x, camPos.y, camPos.z + m_planeDistance};
        worldScale = m_scaleFactor / cam->screenMap().pixelsPerUnit;
    }
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(area / m_scaleFactor);
    rt->SetLocalRotation(0);
    Transform* parent = rt->parent();
    const Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
    // Divides out the parent's scale so the canvas ends up at worldScale: under a parent scaled by
    // 2, a wanted 1 becomes 0.5. A zero axis is left undivided.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    rt->SetLocalScale({safeDiv(worldScale, parentScale.x), safeDiv(worldScale, parentScale.y),
                       safeDiv(worldScale, parentScale.z)});
    rt->SetPosition(worldPos);
}

void Canvas::RefreshAll() {
    for (std::size_t i = 0; i < g_liveCanvases.size(); ++i)
        g_liveCanvases[i]->Refresh();
}

void Canvas::OnEnable() {
    // Listed once at most, however often it is enabled.
    if (std::find(g_liveCanvases.begin(), g_liveCanvases.end(), this) == g_liveCanvases.end())
        g_liveCanvases.push_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    Forget(this);
}

void Canvas::Load(const nlohmann::json& data) {
    const std::string mode = json::Get<std::string>(data, "renderMode", "");
    if (mode == "Overlay") m_renderMode = RenderMode::ScreenSpaceOverlay;
    if (mode == "Camera") m_renderMode = RenderMode::ScreenSpaceCamera;
    m_cameraName = json::Get<std::string>(data, "camera", m_cameraName);
    m_planeDistance = json::Get(data, "planeDistance", m_planeDistance);
    // Looked up only when the key is present, so a file without it keeps the current layer.
    if (data.contains("sortingLayer"))
        m_sortingLayer = SortingLayer::IndexOf(json::Get<std::string>(data, "sortingLayer", ""));
    m_sortingOrder = json::Get(data, "sortingOrder", m_sortingOrder);
    m_pixelPerfect = json::Get(data, "pixelPerfect", m_pixelPerfect);
    Refresh();
}

} // namespace eng
