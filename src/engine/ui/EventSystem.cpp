/*
 * Drives one press at a time: PreUpdate hands each event of pointer 0 to PointerDown, PointerMove
 * or PointerUp, which ray-cast, refresh the hover chain and then deliver to the objects remembered
 * in m_press and m_drag. They fill the shared m_event before delivering, because handlers read
 * that very object. Whatever must outlast a delivery is kept as a Ref and read again, since a
 * handler may destroy it. Hover lives only as long as the press: moves without one are dropped,
 * and the release empties the chain.
 */
#include "engine/ui/EventSystem.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <utility>

namespace eng {
namespace {

// Accepts null, so a Ref's Get() can be passed straight in. A disabled Selectable does not block
// its object.
bool CanReceive(const GameObject* object) {
    if (!object || !object->activeInHierarchy() || object->IsBeingDestroyed()) return false;
    for (auto& c : object->components()) {
        if (!c->Is(ComponentKind::Selectable)) continue;
        const auto* s = static_cast<const Selectable*>(c.get());
        if (s->enabled() && !s->interactable()) return false;
    }
    return true;
}

template <typename... H>
bool HasHandler(const GameObject* object) {
    for (auto& c : object->components()) {
        if (!c->isActiveAndEnabled() || c->IsBeingDestroyed()) continue;
        if ((... || (dynamic_cast<H*>(c.get()) != nullptr))) return true;
    }
    return false;
}

// The hit object or its nearest parent with one of the handlers.
template <typename... H>
GameObject* FindHandlerObject(GameObject* hit) {
    // CanReceive is not asked here: a non-interactable button is still found and absorbs the
    // press, rather than letting it through to a parent.
    for (GameObject* o = hit; o; o = o->parent()) {
        if (HasHandler<H...>(o)) return o;
    }
    return nullptr;
}

bool Contains(const std::vector<Ref<GameObject>>& chain, const GameObject* object) {
    return std::any_of(chain.begin(), chain.end(),
                       [&](const Ref<GameObject>& r) { return r.Get() == object; });
}

} // namespace

EventSystem::EventSystem() {
    Input::Reset();
    s_current = this;
}

EventSystem::~EventSystem() {
    // An older system destroyed after a newer one was made must not clear the newer one's
    // registration.
    if (s_current == this) s_current = nullptr;
}

template <typename H, typename F>
bool EventSystem::Deliver(GameObject* object, F call) {
    if (!CanReceive(object)) return false;
    // Handlers may deliver further events (and so use this list): work on a range of it.
    const std::size_t first = m_receivers.size();
    // Receivers are collected before the first call because a handler may add or remove
    // components, which would upset a walk over the object's own list.
    for (auto& c : object->components()) {
        if (dynamic_cast<H*>(c.get())) m_receivers.emplace_back(c.get());
    }
    const std::size_t last = m_receivers.size();
    bool delivered = false;
    for (std::size_t i = first; i < last; ++i) {
        // Looked up by index each time: a nested Deliver may grow and reallocate the list. With
        // two receivers here at 0 and 1, a nested call with three uses 2 to 4 and shrinks the list
        // back to two.
        Component* c = m_receivers[i].Get();
        GameObject* owner = c ? c->gameObject() : nullptr;
        // Checked again for each receiver, as the handler before it may have disabled or destroyed
        // this one.
        if (!c || !c->isActiveAndEnabled() || c->IsBeingDestroyed() || !CanReceive(owner)) continue;
        delivered = true;
        call(*dynamic_cast<H*>(c), std::as_const(m_event));
        Engine* engine = Engine::Current();
        // Leaves the loop rather than the method, so that the list is still cut back to its
        // earlier size.
        if (!engine || engine->hasQuit()) break;
    }
    m_receivers.resize(first);
    return delivered;
}

GameObject* EventSystem::Raycast(Vec2 screen) {
    return Hit(screen);
}

GameObject* EventSystem::Hit(Vec2 screen) {
    Engine* engine = Engine::Current();
    if (!engine || engine->hasQuit()) return nullptr;
    // The order drawing uses, brought up to date (handlers may have changed the tree).
    const DrawOrder& order = DrawOrder::Current(*engine);
    const auto& passes = order.passes();
    const auto& items = order.items();
    // Drawing goes from back to front, so walking passes, items and graphics backwards makes the
    // first match the top-most one.
    for (auto p = passes.rbegin(); p != passes.rend(); ++p) {
        ScreenMap map = OverlayScreenMap();
        if (p->camera) {
            if (!p->camera->pixelRect().Contains(screen)) continue;
            map = p->camera->screenMap();
        }
        // Testing before decrementing lets the unsigned counter reach 0 without wrapping: a count
        // of 3 visits 2, 1, 0, and a count of 0 visits nothing.
        for (std::uint32_t k = p->itemCount; k-- > 0;) {
            const DrawOrder::Item& item = items[p->firstItem + k];
            if (!item.isCanvas) continue;
            const DrawOrder::CanvasEntry& c = order.canvases()[item.index];
            for (std::uint32_t g = c.graphicCount; g-- > 0;) {
                const Graphic* graphic = order.graphics()[c.firstGraphic + g];
                if (graphic->raycastTarget() && graphic->HitTest(screen, map)) return graphic->gameObject();
            }
        }
    }
    return nullptr;
}

// Going from button A to button B in the same panel P turns the chain A, P into B, P: A gets exit,
// B gets enter and P gets neither. A null hit makes an empty chain, so what was hovered is left.
void EventSystem::UpdateHover(GameObject* hit) {
    m_newHover.clear();
    for (GameObject* o = hit; o; o = o->parent())
        m_newHover.emplace_back(o);
    // Leave the objects no longer under the pointer, then enter the new ones, each from
    // the deepest up to the part both chains share.
    m_oldHover.swap(m_hover);
    m_hover = m_newHover;
    for (auto& r : m_oldHover) {
        GameObject* o = r.Get();
        if (!o || Contains(m_newHover, o)) continue;
        Deliver<PointerExitHandler>(o,
                                    [](PointerExitHandler& h, const PointerEvent& e) { h.OnPointerExit(e); });
    }
    for (std::size_t i = 0; i < m_hover.size(); ++i) {
        GameObject* o = m_hover[i].Get();
        if (!o || Contains(m_oldHover, o)) continue;
        Deliver<PointerEnterHandler>(
            o, [](PointerEnterHandler& h, const PointerEvent& e) { h.OnPointerEnter(e); });
    }
}

void EventSystem::PointerDown(Vec2 pos) {
    if (m_pressed) PointerUp(m_event.position); // a release that never came
    Ref<GameObject> hit = Hit(pos);
    // Clears the delta and the dragging flag of the previous press. This has to follow the forced
    // release above, which still delivers with the old event.
    m_event = PointerEvent{};
    m_event.position = m_event.pressPosition = pos;
    m_event.target = hit;
    m_pressed = true;
    UpdateHover(hit.Get());
    GameObject* down = hit ? FindHandlerObject<PointerDownHandler>(hit.Get()) : nullptr;
    // A down handler higher up wins over a click handler nearer the hit.
    GameObject* press = down ? down : hit ? FindHandlerObject<PointerClickHandler>(hit.Get()) : nullptr;
    m_press = press;
    // Chosen independently of the pressed object, so a press on a button inside a draggable list
    // can still drag the list.
    m_drag = hit ? FindHandlerObject<BeginDragHandler, DragHandler, EndDragHandler>(hit.Get()) : nullptr;
    m_event.pressed = m_press;
    if (down)
        Deliver<PointerDownHandler>(down,
                                    [](PointerDownHandler& h, const PointerEvent& e) { h.OnPointerDown(e); });
}

Ref<GameObject> EventSystem::Follow(Vec2 pos) {
    // Needs the old position, so it comes before the assignment below: from (10, 10) to (13, 14)
    // gives (3, 4).
    m_event.delta = pos - m_event.position;
    m_event.position = pos;
    Ref<GameObject> hit = Hit(pos);
    m_event.target = hit;
    UpdateHover(hit.Get());
    return hit;
}

void EventSystem::PointerMove(Vec2 pos) {
    if (!m_pressed) return;
    Follow(pos);
    // Measured from the press, not from the last move, so slow movement adds up: steps of 3 pixels
    // in one direction reach 3, 6, 9, 12 and pass the default threshold of 10 on the fourth.
    if (!m_event.dragging && m_drag && (pos - m_event.pressPosition).Length() >= m_dragThreshold) {
        m_event.dragging = true;
        Deliver<BeginDragHandler>(m_drag.Get(),
                                  [](BeginDragHandler& h, const PointerEvent& e) { h.OnBeginDrag(e); });
        if (m_press && m_press.Get() != m_drag.Get()) {
            Deliver<PointerUpHandler>(m_press.Get(),
                                      [](PointerUpHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
            // With the pressed object forgotten, PointerUp sends it neither a second up nor a
            // click.
            m_press = nullptr;
            m_event.pressed = nullptr;
        }
    }
    // The move that begins a drag also delivers its first drag event, carrying only that move's
    // delta.
    if (m_event.dragging && m_drag && !(m_event.delta == Vec2{}))
        Deliver<DragHandler>(m_drag.Get(), [](DragHandler& h, const PointerEvent& e) { h.OnDrag(e); });
}

void EventSystem::PointerUp(Vec2 pos) {
    if (!m_pressed) return;
    Ref<GameObject> hit = Follow(pos);
    // Cleared before the up, click and drag end handlers run, so isPointerPressed() is already
    // false in them.
    m_pressed = false;
    if (GameObject* press = m_press.Get()) {
        Deliver<PointerUpHandler>(press,
                                  [](PointerUpHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
        GameObject* over = hit ? FindHandlerObject<PointerClickHandler>(hit.Get()) : nullptr;
        // m_press is read again because the up handler may have destroyed the object.
        if (over && over == m_press.Get())
            Deliver<PointerClickHandler>(
                over, [](PointerClickHandler& h, const PointerEvent& e) { h.OnPointerClick(e); });
    }
    if (m_event.dragging && m_drag)
        Deliver<EndDragHandler>(m_drag.Get(),
                                [](EndDragHandler& h, const PointerEvent& e) { h.OnEndDrag(e); });
    UpdateHover(nullptr);
    m_press = nullptr;
    m_drag = nullptr;
    m_event.dragging = false;
}

void EventSystem::PreUpdate() {
    for (const InputEvent& e : Input::frameEvents()) {
        // Asked before each event, since handling the previous one may have quit the engine.
        Engine* engine = Engine::Current();
        if (!engine || engine->hasQuit()) return;
        if (e.pointerId != 0) continue;
        switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            PointerDown(e.position);
            break;
        case InputEvent::Kind::PointerMove:
            PointerMove(e.position);
            break;
        case InputEvent::Kind::PointerUp:
            PointerUp(e.position);
            break;
        default:
            break;
        }
    }
}

} // namespace eng
