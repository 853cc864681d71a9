#include "engine/ui/Button.h"

#include "engine/base/JsonRead.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace eng {

int ClickEvent::AddListener(Listener a_oListener) {
    const int id = m_nNextId++;
    m_oListeners.emplace_back(id, std::move(a_oListener));
    return id;
}

void ClickEvent::RemoveListener(int a_nId) {
    m_oListeners.erase(std::remove_if(m_oListeners.begin(), m_oListeners.end(),
                                      [&](const auto& l) { return l.first == a_nId; }),
                       m_oListeners.end());
}

void ClickEvent::Invoke() const {
    // A listener may destroy the button (and this event) or change the list.
    const auto listeners = m_oListeners;
    for (const auto& l : listeners) {
        if (l.second) l.second();
    }
}

Graphic* Button::targetGraphic() const {
    if (Graphic* g = m_oTarget.Get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Button::SetTargetGraphic(Graphic* a_pGraphic) {
    if (Graphic* old = targetGraphic(); old && old != a_pGraphic) old->SetTint(Color::White());
    m_oTarget = a_pGraphic;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (m_eTransition != ButtonTransition::ColorTint) {
        g->SetTint(Color::White());
    } else if (!interactable()) {
        g->SetTint(m_oDisabledColor);
    } else {
        g->SetTint(isPressed() ? m_oPressedColor : m_oNormalColor);
    }
}

void Button::SetTransition(ButtonTransition a_eTransition) {
    m_eTransition = a_eTransition;
    ApplyTint();
}
void Button::SetNormalColor(Color a_oColor) {
    m_oNormalColor = a_oColor;
    ApplyTint();
}
void Button::SetPressedColor(Color a_oColor) {
    m_oPressedColor = a_oColor;
    ApplyTint();
}
void Button::SetDisabledColor(Color a_oColor) {
    m_oDisabledColor = a_oColor;
    ApplyTint();
}

void Button::SetInteractable(bool a_bInteractable) {
    Selectable::SetInteractable(a_bInteractable);
    if (!a_bInteractable) m_bPressed = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEvent&) {
    m_bPressed = true;
    m_bInside = true;
    ApplyTint();
}
void Button::OnPointerUp(const PointerEvent&) {
    m_bPressed = false;
    ApplyTint();
}
void Button::OnPointerEnter(const PointerEvent&) {
    m_bInside = true;
    ApplyTint();
}
void Button::OnPointerExit(const PointerEvent&) {
    m_bInside = false;
    ApplyTint();
}
void Button::OnPointerClick(const PointerEvent&) {
    if (interactable() && isActiveAndEnabled()) m_oOnClick.Invoke();
}

void Button::OnEnable() {
    ApplyTint();
}
void Button::OnDisable() {
    m_bPressed = m_bInside = false;
    if (Graphic* g = targetGraphic()) g->SetTint(Color::White());
}

void Button::Load(const nlohmann::json& a_oData) {
    Selectable::Load(a_oData);
    const std::string transition = json::Get<std::string>(a_oData, "transition", "");
    if (transition == "None") m_eTransition = ButtonTransition::None;
    if (transition == "ColorTint") m_eTransition = ButtonTransition::ColorTint;
    m_oNormalColor = json::Get(a_oData, "normalColor", m_oNormalColor);
    m_oPressedColor = json::Get(a_oData, "pressedColor", m_oPressedColor);
    m_oDisabledColor = json::Get(a_oData, "disabledColor", m_oDisabledColor);
}

} // namespace eng
