#include "engine/ui/Graphic.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Canvas* Graphic::canvas() const {
    Canvas* root = nullptr;
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return root;
}

bool Graphic::WindowCorners(const ScreenMap& a_rMap, std::array<Vec2, 4>& a_rCorners) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vec3 world[4];
    rt->GetWorldCorners(world);
    for (std::size_t i = 0; i < 4; ++i)
        a_rCorners[i] = a_rMap.ToWindow(world[i]);
    return true;
}

DrawCommand* Graphic::BeginCommand(DrawList& a_rList, const ScreenMap& a_rMap, DrawKind a_eKind) const {
    std::array<Vec2, 4> corners;
    const Color c = m_oColor * m_oTint;
    if (c.a <= 0 || !WindowCorners(a_rMap, corners)) return nullptr;
    DrawCommand& cmd = a_rList.commands.emplace_back();
    cmd.kind = a_eKind;
    cmd.source = GetInstanceID();
    cmd.color = c;
    cmd.corners = corners;
    return &cmd;
}

bool Graphic::HitTest(Vec2 a_oScreen, const ScreenMap& a_rMap) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    const Vec3 local = rt->WorldToLocal(a_rMap.FromScreen(a_oScreen));
    return rt->rect().Contains(local.xy());
}

void Graphic::Load(const nlohmann::json& a_oData) {
    m_oColor = json::Get(a_oData, "color", m_oColor);
    m_bRaycastTarget = json::Get(a_oData, "raycastTarget", m_bRaycastTarget);
}

} // namespace eng
