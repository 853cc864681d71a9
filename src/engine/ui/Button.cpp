#include "engine/ui/Button.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace eng {

// Ids count up from 1 and are not reused after a removal, so an old id can't remove a newer
// listener.
int ClickEvent::AddListener(Listener listener) {
    const int id = m_nextId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void ClickEvent::RemoveListener(int id) {
    m_listeners.erase(
        std::remove_if(m_listeners.begin(), m_listeners.end(), [&](const auto& l) { return l.first == id; }),
        m_listeners.end());
}

void ClickEvent::Invoke() const {
    // A listener may destroy the button (and this event) or change the list.
    const auto listeners = m_listeners;
    for (const auto& l : listeners) {
        // Calling an empty std::function would throw.
        if (l.second) l.second();
    }
}

Graphic* Button::targetGraphic() const {
    if (Graphic* g = m_target.Get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Button::SetTargetGraphic(Graphic* graphic) {
    // The old graphic would otherwise keep the last tint, as ApplyTint reaches only the current
    // target.
    if (Graphic* old = targetGraphic(); old && old != graphic) old->SetTint(Color::White());
    m_target = graphic;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    const bool off = m_transition == ButtonTransition::ColorTint && !interactable();
    if (m_transition != ButtonTransition::ColorTint) {
        g->SetTint(Color::White());
    } else if (off) {
        g->SetTint(m_disabledColor);
    } else {
        g->SetTint(isPressed() ? m_pressedColor : m_normalColor);
    }
    // An off button looks off as a whole: its labels and icons dim with it (but not those
    // of a button inside it, which keep their own look).
    if (!gameObject()) return;
    std::vector<Graphic*> inside;
    gameObject()->GetComponentsInChildren(inside, true);
    for (Graphic* child : inside) {
        if (child == g || child->gameObject() == gameObject()) continue;
        bool own = false;
        for (GameObject* o = child->gameObject(); o && o != gameObject() && !own; o = o->parent())
            own = o->GetComponent<Button>() != nullptr;
        if (!own) child->SetTint(off ? m_disabledColor : Color::White());
    }
}

void Button::SetTransition(ButtonTransition transition) {
    m_transition = transition;
    ApplyTint();
}
void Button::SetNormalColor(Color color) {
    m_normalColor = color;
    ApplyTint();
}
void Button::SetPressedColor(Color color) {
    m_pressedColor = color;
    ApplyTint();
}
void Button::SetDisabledColor(Color color) {
    m_disabledColor = color;
    ApplyTint();
}

void Button::SetInteractable(bool interactable) {
    // The base class goes first because ApplyTint reads interactable().
    Selectable::SetInteractable(interactable);
    if (!interactable) m_pressed = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEvent&) {
    m_pressed = true;
    // A press counts as inside even if no enter event came before it.
    m_inside = true;
    ApplyTint();
}
void Button::OnPointerUp(const PointerEvent&) {
    m_pressed = false;
    ApplyTint();
}
void Button::OnPointerEnter(const PointerEvent&) {
    m_inside = true;
    ApplyTint();
}
void Button::OnPointerExit(const PointerEvent&) {
    // m_pressed stays set, so dragging back onto the button shows it pressed again.
    m_inside = false;
    ApplyTint();
}
void Button::OnPointerClick(const PointerEvent&) {
    if (interactable() && isActiveAndEnabled()) m_onClick.Invoke();
}

void Button::OnEnable() {
    ApplyTint();
}
void Button::OnDisable() {
    // Forgets the press, so the button does not come back pressed when enabled again.
    m_pressed = m_inside = false;
    if (Graphic* g = targetGraphic()) g->SetTint(Color::White());
}

void Button::Load(const nlohmann::json& data) {
    Selectable::Load(data);
    const std::string transition = json::Get<std::string>(data, "transition", "");
    // A missing or unknown name keeps the current transition, and missing colours keep theirs.
    if (transition == "None") m_transition = ButtonTransition::None;
    if (transition == "ColorTint") m_transition = ButtonTransition::ColorTint;
    m_normalColor = json::Get(data, "normalColor", m_normalColor);
    m_pressedColor = json::Get(data, "pressedColor", m_pressedColor);
    m_disabledColor = json::Get(data, "disabledColor", m_disabledColor);
}

} // namespace eng
