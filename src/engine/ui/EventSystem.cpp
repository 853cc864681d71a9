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

bool CanReceive(const GameObject* a_pObject) {
    if (!a_pObject || !a_pObject->activeInHierarchy() || a_pObject->IsBeingDestroyed()) return false;
    for (auto& c : a_pObject->components()) {
        auto* s = dynamic_cast<const Selectable*>(c.get());
        if (s && s->enabled() && !s->interactable()) return false;
    }
    return true;
}

template <typename... H>
bool HasHandler(const GameObject* a_pObject) {
    for (auto& c : a_pObject->components()) {
        if (!c->isActiveAndEnabled() || c->IsBeingDestroyed()) continue;
        if ((... || (dynamic_cast<H*>(c.get()) != nullptr))) return true;
    }
    return false;
}

// The hit object or its nearest parent with one of the handlers.
template <typename... H>
GameObject* FindHandlerObject(GameObject* a_pHit) {
    for (GameObject* o = a_pHit; o; o = o->parent()) {
        if (HasHandler<H...>(o)) return o;
    }
    return nullptr;
}

bool Contains(const std::vector<Ref<GameObject>>& a_rChain, const GameObject* a_pObject) {
    return std::any_of(a_rChain.begin(), a_rChain.end(),
                       [&](const Ref<GameObject>& r) { return r.Get() == a_pObject; });
}

} // namespace

EventSystem::EventSystem() {
    Input::Reset();
    s_pCurrent = this;
}

EventSystem::~EventSystem() {
    if (s_pCurrent == this) s_pCurrent = nullptr;
}

template <typename H, typename F>
bool EventSystem::Deliver(GameObject* a_pObject, F a_fCall) {
    if (!CanReceive(a_pObject)) return false;
    // Handlers may deliver further events (and so use this list): work on a range of it.
    const std::size_t first = m_oReceivers.size();
    for (auto& c : a_pObject->components()) {
        if (dynamic_cast<H*>(c.get())) m_oReceivers.emplace_back(c.get());
    }
    const std::size_t last = m_oReceivers.size();
    bool delivered = false;
    for (std::size_t i = first; i < last; ++i) {
        Component* c = m_oReceivers[i].Get();
        GameObject* owner = c ? c->gameObject() : nullptr;
        if (!c || !c->isActiveAndEnabled() || c->IsBeingDestroyed() || !CanReceive(owner)) continue;
        m_bOrderStale = true;
        delivered = true;
        a_fCall(*dynamic_cast<H*>(c), std::as_const(m_oEvent));
        Engine* engine = Engine::Current();
        if (!engine || engine->hasQuit()) break;
    }
    m_oReceivers.resize(first);
    return delivered;
}

GameObject* EventSystem::Raycast(Vec2 a_oScreen) {
    m_bOrderStale = true;
    return Hit(a_oScreen);
}

GameObject* EventSystem::Hit(Vec2 a_oScreen) {
    Engine* engine = Engine::Current();
    if (!engine || engine->hasQuit()) return nullptr;
    if (m_bOrderStale) {
        m_oOrder.Build(*engine);
        m_bOrderStale = false;
    }
    const auto& passes = m_oOrder.passes();
    const auto& items = m_oOrder.items();
    for (auto p = passes.rbegin(); p != passes.rend(); ++p) {
        ScreenMap map = OverlayScreenMap();
        if (p->camera) {
            if (!p->camera->pixelRect().Contains(a_oScreen)) continue;
            map = p->camera->screenMap();
        }
        for (std::uint32_t k = p->itemCount; k-- > 0;) {
            const DrawOrder::Item& item = items[p->firstItem + k];
            if (!item.isCanvas) continue;
            const DrawOrder::CanvasEntry& c = m_oOrder.canvases()[item.index];
            for (std::uint32_t g = c.graphicCount; g-- > 0;) {
                const Graphic* graphic = m_oOrder.graphics()[c.firstGraphic + g];
                if (graphic->raycastTarget() && graphic->HitTest(a_oScreen, map))
                    return graphic->gameObject();
            }
        }
    }
    return nullptr;
}

void EventSystem::UpdateHover(GameObject* a_pHit) {
    m_oNewHover.clear();
    for (GameObject* o = a_pHit; o; o = o->parent())
        m_oNewHover.emplace_back(o);
    // Leave the objects no longer under the pointer, then enter the new ones, each from
    // the deepest up to the part both chains share.
    m_oOldHover.swap(m_oHover);
    m_oHover = m_oNewHover;
    for (auto& r : m_oOldHover) {
        GameObject* o = r.Get();
        if (!o || Contains(m_oNewHover, o)) continue;
        Deliver<PointerExitHandler>(o,
                                    [](PointerExitHandler& h, const PointerEvent& e) { h.OnPointerExit(e); });
    }
    for (std::size_t i = 0; i < m_oHover.size(); ++i) {
        GameObject* o = m_oHover[i].Get();
        if (!o || Contains(m_oOldHover, o)) continue;
        Deliver<PointerEnterHandler>(
            o, [](PointerEnterHandler& h, const PointerEvent& e) { h.OnPointerEnter(e); });
    }
}

void EventSystem::PointerDown(Vec2 a_oPos) {
    if (m_bPressed) PointerUp(m_oEvent.position); // a release that never came
    Ref<GameObject> hit = Hit(a_oPos);
    m_oEvent = PointerEvent{};
    m_oEvent.position = m_oEvent.pressPosition = a_oPos;
    m_oEvent.target = hit;
    m_bPressed = true;
    UpdateHover(hit.Get());
    GameObject* down = hit ? FindHandlerObject<PointerDownHandler>(hit.Get()) : nullptr;
    GameObject* press = down ? down : hit ? FindHandlerObject<PointerClickHandler>(hit.Get()) : nullptr;
    m_oPress = press;
    m_oDrag = hit ? FindHandlerObject<BeginDragHandler, DragHandler, EndDragHandler>(hit.Get()) : nullptr;
    m_oEvent.pressed = m_oPress;
    if (down)
        Deliver<PointerDownHandler>(down,
                                    [](PointerDownHandler& h, const PointerEvent& e) { h.OnPointerDown(e); });
}

Ref<GameObject> EventSystem::Follow(Vec2 a_oPos) {
    m_oEvent.delta = a_oPos - m_oEvent.position;
    m_oEvent.position = a_oPos;
    Ref<GameObject> hit = Hit(a_oPos);
    m_oEvent.target = hit;
    UpdateHover(hit.Get());
    return hit;
}

void EventSystem::PointerMove(Vec2 a_oPos) {
    if (!m_bPressed) return;
    Follow(a_oPos);
    if (!m_oEvent.dragging && m_oDrag && (a_oPos - m_oEvent.pressPosition).Length() >= m_fDragThreshold) {
        m_oEvent.dragging = true;
        Deliver<BeginDragHandler>(m_oDrag.Get(),
                                  [](BeginDragHandler& h, const PointerEvent& e) { h.OnBeginDrag(e); });
        if (m_oPress && m_oPress.Get() != m_oDrag.Get()) {
            Deliver<PointerUpHandler>(m_oPress.Get(),
                                      [](PointerUpHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
            m_oPress = nullptr;
            m_oEvent.pressed = nullptr;
        }
    }
    if (m_oEvent.dragging && m_oDrag && !(m_oEvent.delta == Vec2{}))
        Deliver<DragHandler>(m_oDrag.Get(), [](DragHandler& h, const PointerEvent& e) { h.OnDrag(e); });
}

void EventSystem::PointerUp(Vec2 a_oPos) {
    if (!m_bPressed) return;
    Ref<GameObject> hit = Follow(a_oPos);
    m_bPressed = false;
    if (GameObject* press = m_oPress.Get()) {
        Deliver<PointerUpHandler>(press,
                                  [](PointerUpHandler& h, const PointerEvent& e) { h.OnPointerUp(e); });
        GameObject* over = hit ? FindHandlerObject<PointerClickHandler>(hit.Get()) : nullptr;
        if (over && over == m_oPress.Get())
            Deliver<PointerClickHandler>(
                over, [](PointerClickHandler& h, const PointerEvent& e) { h.OnPointerClick(e); });
    }
    if (m_oEvent.dragging && m_oDrag)
        Deliver<EndDragHandler>(m_oDrag.Get(),
                                [](EndDragHandler& h, const PointerEvent& e) { h.OnEndDrag(e); });
    UpdateHover(nullptr);
    m_oPress = nullptr;
    m_oDrag = nullptr;
    m_oEvent.dragging = false;
}

void EventSystem::PreUpdate() {
    Input::BeginFrame();
    m_bOrderStale = true;
    for (const InputEvent& e : Input::frameEvents()) {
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
