#include "engine/render/Camera.h"

#include "engine/base/JsonRead.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace eng {

void Camera::SetOrthographicSize(float a_fHalfHeight) {
    m_fOrthographicSize = a_fHalfHeight > 0 ? a_fHalfHeight : m_fOrthographicSize;
    Canvas::RefreshAll();
}

void Camera::SetRect(Rect a_oViewport) {
    m_oRect = a_oViewport;
    Canvas::RefreshAll();
}

Rect Camera::pixelRect() const {
    const float w = float(Screen::width()), h = float(Screen::height());
    return {m_oRect.x * w, m_oRect.y * h, m_oRect.w * w, m_oRect.h * h};
}

ScreenMap Camera::screenMap() const {
    const Rect px = pixelRect();
    ScreenMap map;
    map.pixelsPerUnit = px.h > 0 ? px.h / (2 * m_fOrthographicSize) : 1;
    const Vec3 p = transform() ? transform()->position() : Vec3{};
    map.originOnScreen = {px.x + px.w / 2 - p.x * map.pixelsPerUnit,
                          px.y + px.h / 2 - p.y * map.pixelsPerUnit};
    map.screenHeight = float(Screen::height());
    return map;
}

Camera* Camera::main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Camera* found = nullptr;
    engine->ForEachObject([&found](GameObject* o) {
        if (found || !o->activeInHierarchy()) return;
        for (auto& c : o->components()) {
            auto* cam = dynamic_cast<Camera*>(c.get());
            if (cam && cam->m_bMain && cam->enabled() && !cam->IsBeingDestroyed()) {
                found = cam;
                return;
            }
        }
    });
    return found;
}

void Camera::Load(const nlohmann::json& a_oData) {
    m_fOrthographicSize = std::max(1e-4f, json::Get(a_oData, "orthographicSize", m_fOrthographicSize));
    m_fDepth = json::Get(a_oData, "depth", m_fDepth);
    const std::string clear = json::Get<std::string>(a_oData, "clearFlags", "");
    if (clear == "SolidColor") m_eClearFlags = CameraClearFlags::SolidColor;
    if (clear == "Nothing") m_eClearFlags = CameraClearFlags::Nothing;
    m_oBackgroundColor = json::Get(a_oData, "backgroundColor", m_oBackgroundColor);
    // The mask is a bit field, or the list of layers seen.
    if (auto mask = a_oData.find("cullingMask"); mask != a_oData.end()) {
        if (mask->is_number_integer()) {
            m_nCullingMask = std::uint32_t(mask->get<std::int64_t>());
        } else if (mask->is_array()) {
            m_nCullingMask = 0;
            for (auto& layer : *mask) {
                if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < 32)
                    m_nCullingMask |= 1u << layer.get<int>();
            }
        }
    }
    if (auto r = a_oData.find("rect"); r != a_oData.end() && r->is_array())
        m_oRect = {json::Num(*r, 0, 0), json::Num(*r, 1, 0), json::Num(*r, 2, 1), json::Num(*r, 3, 1)};
    m_fNear = json::Get(a_oData, "nearClipPlane", m_fNear);
    m_fFar = json::Get(a_oData, "farClipPlane", m_fFar);
    m_bMain = json::Get(a_oData, "main", m_bMain);
}

} // namespace eng
