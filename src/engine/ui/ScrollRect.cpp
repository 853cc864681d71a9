#include "engine/ui/ScrollRect.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace eng {

RectTransform* ScrollRect::content() const {
    return m_oContent.Get();
}

RectTransform* ScrollRect::viewport() const {
    return m_oViewport.Get();
}

void ScrollRect::Load(const nlohmann::json& a_oData) {
    m_bHorizontal = json::Get(a_oData, "horizontal", m_bHorizontal);
    m_bVertical = json::Get(a_oData, "vertical", m_bVertical);
    m_oContentName = json::Get(a_oData, "content", m_oContentName);
    m_oViewportName = json::Get(a_oData, "viewport", m_oViewportName);
}

void ScrollRect::Awake() {
    GameObject* object = gameObject();
    GameObject* content = object->Find(m_oContentName, false);
    GameObject* viewport = object->Find(m_oViewportName, false);
    m_oContent = content ? content->rectTransform() : nullptr;
    m_oViewport = viewport ? viewport->rectTransform() : object->rectTransform();
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {}
void ScrollRect::OnEndDrag(const PointerEvent&) {}

void ScrollRect::OnDrag(const PointerEvent& a_rEvent) {
    RectTransform* content = m_oContent.Get();
    RectTransform* viewport = m_oViewport.Get();
    if (!content || !viewport || (!m_bHorizontal && !m_bVertical)) return;
    Canvas* canvas = gameObject()->GetComponentInParent<Canvas>();
    const float factor =
        canvas && canvas->rootCanvas()->scaleFactor() > 0 ? canvas->rootCanvas()->scaleFactor() : 1;
    const Vec2 delta = a_rEvent.delta / factor;
    const Vec2 room{std::max(0.0f, content->rect().w - viewport->rect().w),
                    std::max(0.0f, content->rect().h - viewport->rect().h)};
    Vec2 pos = content->anchoredPosition();
    if (m_bHorizontal) pos.x = std::clamp(pos.x + delta.x, -room.x, 0.0f);
    if (m_bVertical) pos.y = std::clamp(pos.y + delta.y, 0.0f, room.y);
    content->SetAnchoredPosition(pos);
}

} // namespace eng
