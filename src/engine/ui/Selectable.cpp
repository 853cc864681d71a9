/*
 * Reads the interactable flag, with the current value as the fallback.
 */
#include "engine/ui/Selectable.h"

#include "engine/base/JsonRead.h"

namespace eng {

void Selectable::Load(const nlohmann::json& data) {
    m_interactable = json::Get(data, "interactable", m_interactable);
}

} // namespace eng
