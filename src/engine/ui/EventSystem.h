#pragma once
// Turns the frame's pointer input (applied by the engine just before, see Input) into
// pointer events on objects, in the PreUpdate phase. Each pointer position is ray-cast to the
// top-most raycast-target graphic: overlay canvases first, highest sorting order first,
// then the canvases of each camera, the last-drawn first; within a canvas the last-drawn
// graphic first. Events go to the handler components of the hit object or, failing it,
// of its nearest parent that has such a handler (enter and exit go to every object
// entered or left, from the hit object up).
//
// A press goes to the first object from the hit up with a down handler (or, without one,
// with a click handler): it gets down and, on release, up wherever the pointer is; it gets
// a click only if the release hits it again. Moving further than the drag threshold
// from the press starts a drag of the first object from the hit up with a drag handler;
// if that is not the pressed object, the pressed object gets up at once and no click.
//
// An object that is inactive, about to be destroyed, or carries an enabled but
// non-interactable widget gets no event; nor does a disabled handler component. Handlers
// may change, create or destroy objects: the ray-cast is redone for the next event.
#include "engine/core/Engine.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/PointerEvent.h"

#include <vector>

namespace eng {

class Component;

class EventSystem : public EngineSystem {
public:
    // Forgets all input state (a new run starts with nothing pressed).
    EventSystem();
    ~EventSystem() override;

    // The last event system made, while it lives.
    static EventSystem* current() { return s_current; }

    SystemOrder order() const override { return SystemOrder::Input; }
    void PreUpdate() override;

    // Screen pixels the pointer must move from the press before a drag begins.
    float dragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    // The object of the top-most raycast target under a screen point; none.
    GameObject* Raycast(Vec2 screen);
    // Whether the pointer is down.
    bool isPointerPressed() const { return m_pressed; }

private:
    // Raycast on the draw order (the one drawing uses, brought up to date).
    GameObject* Hit(Vec2 screen);
    void PointerDown(Vec2 pos);
    void PointerMove(Vec2 pos);
    void PointerUp(Vec2 pos);
    void UpdateHover(GameObject* hit);
    // Moves the pointer to pos (delta, position, target, hover); returns what it is over.
    Ref<GameObject> Follow(Vec2 pos);
    template <typename H, typename F>
    bool Deliver(GameObject* object, F call);

    static inline EventSystem* s_current = nullptr;
    float m_dragThreshold = 10;

    PointerEvent m_event;
    bool m_pressed = false;
    Ref<GameObject> m_press;
    Ref<GameObject> m_drag;
    std::vector<Ref<GameObject>> m_hover; // the hit object first, then its parents
    std::vector<Ref<GameObject>> m_newHover, m_oldHover;
    std::vector<Ref<Component>> m_receivers;
};

} // namespace eng
