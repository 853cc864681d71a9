/*
 * Translates between sorting layer names and the index that is stored and sorted by.
 */
#include "engine/render/Drawable.h"

#include "engine/base/JsonRead.h"
#include "engine/render/SortingLayer.h"

namespace eng {

std::string_view Drawable::sortingLayerName() const {
    return SortingLayer::NameOf(m_sortingLayer);
}

void Drawable::SetSortingLayerName(std::string_view name) {
    m_sortingLayer = SortingLayer::IndexOf(name);
}

void Drawable::Load(const nlohmann::json& data) {
    // Looked up only when the key is present, so that an absent one keeps the current layer.
    if (data.contains("sortingLayer"))
        m_sortingLayer = SortingLayer::IndexOf(json::Get<std::string>(data, "sortingLayer", ""));
    m_sortingOrder = json::Get(data, "sortingOrder", m_sortingOrder);
}

} // namespace eng
