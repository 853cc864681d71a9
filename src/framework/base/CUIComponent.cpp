/*
 * Collects the selectable widgets once in Start and switches them together with the component's
 * enabled state.
 */
#include "framework/base/CUIComponent.h"

#include "engine/core/GameObject.h"

void CUIComponent::Start() {
    CComponent::Start();
    std::vector<eng::Selectable*> selectables;
    if (gameObject()) gameObject()->GetComponentsInChildren(selectables, true);
    // Widgets added later are not in this list until Start runs again.
    m_oSelectables.assign(selectables.begin(), selectables.end());
}

void CUIComponent::OnEnable() {
    CComponent::OnEnable();
    SetSelectablesInteractable(true);
}

void CUIComponent::OnDisable() {
    CComponent::OnDisable();
    SetSelectablesInteractable(false);
}

void CUIComponent::SetSelectablesInteractable(bool a_bIsInteractable) {
    for (auto& selectable : m_oSelectables) {
        // The handles are weak, so a widget destroyed meanwhile is skipped.
        if (eng::Selectable* widget = selectable.Get()) widget->SetInteractable(a_bIsInteractable);
    }
}
