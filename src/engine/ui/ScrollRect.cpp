/*
 * Moves a content rectangle by the pointer's drag, clamped so that it keeps covering the viewport.
 * Load() reads only names; Awake() resolves them to objects, so it has to run after Load() and
 * before a drag can have an effect. Each drag event adds its own delta to the content's current
 * anchored position, so no state is kept between events.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace eng {

RectTransform* ScrollRect::content() const {
    return m_content.Get();
}

RectTransform* ScrollRect::viewport() const {
    return m_viewport.Get();
}

void ScrollRect::Load(const nlohmann::json& data) {
    m_horizontal = json::Get(data, "horizontal", m_horizontal);
    m_vertical = json::Get(data, "vertical", m_vertical);
    m_contentName = json::Get(data, "content", m_contentName);
    m_viewportName = json::Get(data, "viewport", m_viewportName);
}

void ScrollRect::Awake() {
    GameObject* object = gameObject();
    GameObject* content = object->Find(m_contentName, false);
    GameObject* viewport = object->Find(m_viewportName, false);
    m_content = content ? content->rectTransform() : nullptr;
    // Without a viewport object the scroll area's own rectangle serves; missing content stays null
    // and OnDrag() then does nothing.
    m_viewport = viewport ? viewport->rectTransform() : object->rectTransform();
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {}
void ScrollRect::OnEndDrag(const PointerEvent&) {}

void ScrollRect::OnDrag(const PointerEvent& event) {
    RectTransform* content = m_content.Get();
    RectTransform* viewport = m_viewport.Get();
    if (!content || !viewport || (!m_horizontal && !m_vertical)) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    // Pointer deltas are in pixels and anchored positions in canvas units: at a scale factor of
    // 1.5, a drag of 30 pixels moves the content 20 units.
    const float factor =
        canvas && canvas->rootCanvas()->scaleFactor() > 0 ? canvas->rootCanvas()->scaleFactor() : 1;
    const Vec2 delta = event.delta / factor;
    // Content 500 high in a viewport 300 high has 200 of room, so y runs from 0 to 200. Smaller
    // content has no room and is clamped to 0.
    const Vec2 room{std::max(0.0f, content->rect().w - viewport->rect().w),
                    std::max(0.0f, content->rect().h - viewport->rect().h)};
    Vec2 pos = content->anchoredPosition();
    if (m_horizontal) pos.x = std::clamp(pos.x + delta.x, -room.x, 0.0f);
    if (m_vertical) pos.y = std::clamp(pos.y + delta.y, 0.0f, room.y);
    content->SetAnchoredPosition(pos);
}

} // namespace eng
