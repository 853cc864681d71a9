#include "engine/render/Drawable.h"

#include "engine/base/JsonRead.h"
#include "engine/render/SortingLayer.h"

namespace eng {

std::string_view Drawable::sortingLayerName() const {
    return SortingLayer::NameOf(m_nSortingLayer);
}

void Drawable::SetSortingLayerName(std::string_view a_oName) {
    m_nSortingLayer = SortingLayer::IndexOf(a_oName);
}

void Drawable::Load(const nlohmann::json& a_oData) {
    if (a_oData.contains("sortingLayer"))
        m_nSortingLayer = SortingLayer::IndexOf(json::Get<std::string>(a_oData, "sortingLayer", ""));
    m_nSortingOrder = json::Get(a_oData, "sortingOrder", m_nSortingOrder);
}

} // namespace eng
