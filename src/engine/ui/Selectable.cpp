#include "engine/ui/Selectable.h"

#include "engine/base/JsonRead.h"

namespace eng {

void Selectable::Load(const nlohmann::json& a_oData) {
    m_bInteractable = json::Get(a_oData, "interactable", m_bInteractable);
}

} // namespace eng
