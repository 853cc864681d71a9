#pragma once
// A scroll area: dragging on it moves its content rectangle along the axes it scrolls,
// keeping the content over its viewport (content larger than the viewport cannot leave
// a gap; content no larger than the viewport stays at the start). The content is laid out from the
// viewport's top-left corner: anchors and pivot (0, 1), so its anchored position runs
// from 0 to -(content width - viewport width) in x and from 0 to (content height -
// viewport height) in y. The content and viewport are objects named in the scene file
// ("content", "viewport"; by default "Content" and "Viewport" among its children).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace eng {

class ScrollRect : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool scrolls) { m_horizontal = scrolls; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool scrolls) { m_vertical = scrolls; }
    RectTransform* content() const;
    RectTransform* viewport() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Awake() override;
    void Load(const nlohmann::json& data) override;

private:
    bool m_horizontal = true;
    bool m_vertical = true;
    std::string m_contentName = "Content";
    std::string m_viewportName = "Viewport";
    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
};

} // namespace eng
