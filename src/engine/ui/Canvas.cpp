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
std::vector<Canvas*> g_oLiveCanvases;

void Forget(Canvas* a_pCanvas) {
    g_oLiveCanvases.erase(std::remove(g_oLiveCanvases.begin(), g_oLiveCanvases.end(), a_pCanvas),
                          g_oLiveCanvases.end());
}
} // namespace

ScreenMap OverlayScreenMap() {
    ScreenMap map;
    map.originOnScreen = Screen::size() / 2;
    map.screenHeight = float(Screen::height());
    return map;
}

Canvas::~Canvas() {
    Forget(this);
}

void Canvas::SetRenderMode(RenderMode a_eMode) {
    m_eRenderMode = a_eMode;
    Refresh();
}

Camera* Canvas::worldCamera() const {
    if (!m_oCamera && !m_oCameraName.empty() && Engine::Current()) {
        if (GameObject* o = Engine::Current()->Find(m_oCameraName)) {
            if (auto* cam = o->GetComponent<Camera>()) {
                m_oCamera = cam;
                m_oCameraName.clear();
            }
        }
    }
    return m_oCamera.Get();
}

void Canvas::SetWorldCamera(Camera* a_pCamera) {
    m_oCamera = a_pCamera;
    m_oCameraName.clear();
    Refresh();
}

void Canvas::SetPlaneDistance(float a_fDistance) {
    m_fPlaneDistance = a_fDistance;
    Refresh();
}

std::string_view Canvas::sortingLayerName() const {
    return SortingLayer::NameOf(m_nSortingLayer);
}

void Canvas::SetSortingLayerName(std::string_view a_oName) {
    m_nSortingLayer = SortingLayer::IndexOf(a_oName);
}

bool Canvas::isRootCanvas() const {
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent()) {
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* p = gameObject() ? gameObject()->parent() : nullptr; p; p = p->parent()) {
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return const_cast<Canvas*>(root);
}

Camera* Canvas::drawingCamera() const {
    return m_eRenderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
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

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    const Camera* cam = drawingCamera();
    const Vec2 area = cam ? Vec2{cam->pixelWidth(), cam->pixelHeight()} : Screen::size();
    const CanvasScaler* s = scaler();
    m_fScaleFactor = s ? s->FactorFor(area) : 1;
    if (!(m_fScaleFactor > 0)) m_fScaleFactor = 1;

    Vec3 worldPos{0, 0, 0};
    float worldScale = m_fScaleFactor;
    if (cam) {
        const Vec3 camPos = cam->transform()->position();
        worldPos = {camPos.x, camPos.y, camPos.z + m_fPlaneDistance};
        worldScale = m_fScaleFactor / cam->screenMap().pixelsPerUnit;
    }
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(area / m_fScaleFactor);
    rt->SetLocalRotation(0);
    Transform* parent = rt->parent();
    const Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    rt->SetLocalScale({safeDiv(worldScale, parentScale.x), safeDiv(worldScale, parentScale.y),
                       safeDiv(worldScale, parentScale.z)});
    rt->SetPosition(worldPos);
}

void Canvas::RefreshAll() {
    for (std::size_t i = 0; i < g_oLiveCanvases.size(); ++i)
        g_oLiveCanvases[i]->Refresh();
}

void Canvas::OnEnable() {
    if (std::find(g_oLiveCanvases.begin(), g_oLiveCanvases.end(), this) == g_oLiveCanvases.end())
        g_oLiveCanvases.push_back(this);
    Refresh();
}

void Canvas::OnDisable() {
    Forget(this);
}

void Canvas::Load(const nlohmann::json& a_oData) {
    const std::string mode = json::Get<std::string>(a_oData, "renderMode", "");
    if (mode == "Overlay") m_eRenderMode = RenderMode::ScreenSpaceOverlay;
    if (mode == "Camera") m_eRenderMode = RenderMode::ScreenSpaceCamera;
    m_oCameraName = json::Get<std::string>(a_oData, "camera", m_oCameraName);
    m_fPlaneDistance = json::Get(a_oData, "planeDistance", m_fPlaneDistance);
    if (a_oData.contains("sortingLayer"))
        m_nSortingLayer = SortingLayer::IndexOf(json::Get<std::string>(a_oData, "sortingLayer", ""));
    m_nSortingOrder = json::Get(a_oData, "sortingOrder", m_nSortingOrder);
    m_bPixelPerfect = json::Get(a_oData, "pixelPerfect", m_bPixelPerfect);
    Refresh();
}

} // namespace eng
