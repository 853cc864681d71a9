#pragma once
// Base of interactive widgets (buttons, toggles). A widget that is not interactable
// ignores pointer input and is drawn in its disabled tint.
#include "engine/core/Component.h"

namespace eng {

class Selectable : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Selectable;
    using KindClass = Selectable;
    Selectable() { AddKind(kKind); }
    bool interactable() const { return m_interactable; }
    virtual void SetInteractable(bool interactable) { m_interactable = interactable; }

    void Load(const nlohmann::json& data) override;

private:
    bool m_interactable = true;
};

} // namespace eng
