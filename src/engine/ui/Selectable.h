#pragma once
// Base of interactive widgets (buttons, toggles). A widget that is not interactable
// ignores pointer input and is drawn in its disabled tint.
#include "engine/core/Component.h"

namespace eng {

class Selectable : public Component {
public:
    bool interactable() const { return m_bInteractable; }
    virtual void SetInteractable(bool a_bInteractable) { m_bInteractable = a_bInteractable; }

    void Load(const nlohmann::json& a_oData) override;

private:
    bool m_bInteractable = true;
};

} // namespace eng
