/*
 * Holds what drawable canvas elements share: finding their canvas, turning their rectangle into
 * window corners for a draw command, and testing screen points against it.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/core/TreeVersion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

Canvas* Graphic::canvas() const {
    // A null result is cached too, so a graphic outside a canvas does not search again until the
    // tree's version changes.
    if (m_canvasVersion == TreeVersion::current()) return m_canvas;
    Canvas* root = nullptr;
    for (GameObject* o = gameObject(); o; o = o->parent()) {
        // The walk goes on to the top and the last match wins, giving the outermost enabled canvas
        // when they are nested.
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    m_canvas = root;
    m_canvasVersion = TreeVersion::current();
    return root;
}

bool Graphic::WindowCorners(const ScreenMap& map, std::array<Vec2, 4>& corners) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vec3 world[4];
    rt->GetWorldCorners(world);
    for (std::size_t i = 0; i < 4; ++i)
        corners[i] = map.ToWindow(world[i]);
    return true;
}

DrawCommand* Graphic::BeginCommand(DrawList& list, const ScreenMap& map, DrawKind kind) const {
    std::array<Vec2, 4> corners;
    const Color c = m_color * m_tint;
    if (c.a <= 0 || !WindowCorners(map, corners)) return nullptr;
    // The returned pointer refers into this vector, so it must be filled in before another command
    // is appended.
    DrawCommand& cmd = list.commands.emplace_back();
    cmd.kind = kind;
    cmd.source = GetInstanceID();
    cmd.color = c;
    cmd.corners = corners;
    return &cmd;
}

bool Graphic::HitTest(Vec2 screen, const ScreenMap& map) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return false;
    // Testing in local space keeps the hit right for rotated or scaled rectangles.
    const Vec3 local = rt->WorldToLocal(map.FromScreen(screen));
    return rt->rect().Contains(local.xy());
}

void Graphic::Load(const nlohmann::json& data) {
    m_color = json::Get(data, "color", m_color);
    m_raycastTarget = json::Get(data, "raycastTarget", m_raycastTarget);
}

} // namespace eng
