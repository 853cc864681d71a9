#pragma once
// A component whose widgets (buttons, toggles among its object and children, found before
// its first frame) can be used only while it is active: the enable hook makes them
// interactive, the disable hook non-interactive. Before the first frame both do nothing.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "framework/base/CComponent.h"

#include <vector>

class CUIComponent : public CComponent {
public:
    std::vector<eng::Ref<eng::Selectable>> m_oSelectables;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetSelectablesInteractable(bool a_bIsInteractable);
};
