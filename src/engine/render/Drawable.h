#pragma once
// Base of the components cameras draw in the world (sprites, particles): each is one
// item at its sorting layer and order, drawn by every active camera whose culling mask
// has its object's layer. Items of equal layer and order draw in hierarchy order.
#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ScreenMap.h"

#include <string_view>

namespace eng {

class Drawable : public Component {
public:
    static constexpr ComponentKind kKind = ComponentKind::Drawable;
    using KindClass = Drawable;
    Drawable() { AddKind(kKind); }
    int sortingLayer() const { return m_sortingLayer; }
    std::string_view sortingLayerName() const;
    // An unknown name is the "Default" layer.
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Appends what it draws, mapped onto the window through the camera's map.
    virtual void AppendDraw(DrawList& list, const ScreenMap& map) const = 0;

    // Reads "sortingLayer" and "sortingOrder".
    void Load(const nlohmann::json& data) override;

private:
    int m_sortingLayer = 1; // "Default"
    int m_sortingOrder = 0;
};

} // namespace eng
