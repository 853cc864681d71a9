#pragma once
// A pointer (touch or mouse) event as the event system delivers it, and the handler
// interfaces a component mixes in to receive them. Positions are screen pixels from the
// bottom-left corner, y up.
//
// For one press the order is: enter (on the objects under the press), down, then while
// the pointer moves enter/exit as it crosses objects and, past the drag threshold, drag
// begin and drag on every move; on release up, click (only when released over the
// object that took the press), drag end, then exit. See EventSystem.
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;      // where the pointer is now
    Vec2 pressPosition; // where it went down
    Vec2 delta;         // movement since the previous event of this press
    // The object under the pointer (the top-most raycast target hit), if any.
    Ref<GameObject> target;
    // The object that took the press (the first one with a down or click handler, from
    // the hit object up its parents).
    Ref<GameObject> pressed;
    bool dragging = false;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace eng
