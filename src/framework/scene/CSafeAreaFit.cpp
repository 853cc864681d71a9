#include "framework/scene/CSafeAreaFit.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScreenSpace.h"
#include "framework/scene/CSceneLayout.h"
#include "framework/scene/CSceneManager.h"

#include <algorithm>

void CSafeAreaFit::Load(const nlohmann::json& a_oData) {
    CComponent::Load(a_oData);
    if (auto it = a_oData.find("content"); it != a_oData.end() && it->is_array())
        m_stContent = {eng::json::Num(*it, 0, 0), eng::json::Num(*it, 1, 0), eng::json::Num(*it, 2, 0),
                       eng::json::Num(*it, 3, 0)};
    m_fTopBand = eng::json::Get(a_oData, "top", m_fTopBand);
    m_fBottomBand = eng::json::Get(a_oData, "bottom", m_fBottomBand);
    m_fSideBand = eng::json::Get(a_oData, "side", m_fSideBand);
}

void CSafeAreaFit::Awake() {
    CComponent::Awake();
    m_stDesignedPos = transform()->localPosition();
}

void CSafeAreaFit::Update() {
    CComponent::Update();
    if (m_nRevision != CSceneLayout::Revision()) Apply();
}

eng::Rect CSafeAreaFit::Room() const {
    const eng::GameObject* parent = gameObject()->parent();
    const eng::Vec2 canvas = CSceneManager::CanvasSize;
    if (!parent || canvas.y <= 0) return {};
    // Reference units to screen pixels, as the canvas scaler maps them.
    const float pixels = eng::Screen::size().y / canvas.y;
    const eng::Rect safe = eng::Screen::safeArea();
    // In the parent's frame at its own scale, so a parent that is being scaled (a popup's
    // contents opening) does not change the fit.
    const eng::Vec3 parentScale = parent->transform()->localScale();
    auto toParent = [&](eng::Vec2 a_stScreen) {
        const eng::Vec3 local = eng::ScreenToLocal(parent, a_stScreen);
        return eng::Vec2{local.x * parentScale.x, local.y * parentScale.y};
    };
    const eng::Vec2 low = toParent({safe.x + m_fSideBand * pixels, safe.y + m_fBottomBand * pixels});
    const eng::Vec2 high =
        toParent({safe.x + safe.w - m_fSideBand * pixels, safe.y + safe.h - m_fTopBand * pixels});
    const float x = std::min(low.x, high.x), y = std::min(low.y, high.y);
    return {x, y, std::max(0.0f, std::max(low.x, high.x) - x), std::max(0.0f, std::max(low.y, high.y) - y)};
}

void CSafeAreaFit::Apply() {
    m_nRevision = CSceneLayout::Revision();
    const eng::Rect room = Room();
    if (room.w <= 0 || room.h <= 0 || m_stContent.w <= 0 || m_stContent.h <= 0) return;
    const float scale = std::min({1.0f, room.w / m_stContent.w, room.h / m_stContent.h});
    eng::Vec3 pos = m_stDesignedPos;
    if (scale < 1) {
        // Scaled to the room: the content's centre on the room's centre.
        pos.x = room.Center().x - m_stContent.Center().x * scale;
        pos.y = room.Center().y - m_stContent.Center().y * scale;
    } else {
        // At its own size: moved only as far as the room asks, on each axis.
        auto clampAxis = [](float a_fPos, float a_fLow, float a_fSize, float a_fRoomLow, float a_fRoomSize) {
            const float low = a_fPos + a_fLow;
            return a_fPos + std::clamp(low, a_fRoomLow, a_fRoomLow + a_fRoomSize - a_fSize) - low;
        };
        pos.x = clampAxis(pos.x, m_stContent.x, m_stContent.w, room.x, room.w);
        pos.y = clampAxis(pos.y, m_stContent.y, m_stContent.h, room.y, room.h);
    }
    transform()->SetLocalPosition(pos);
    transform()->SetLocalScale({scale, scale, 1});
}
