#pragma once
// The named sorting layers, in draw order: everything on a later layer is drawn over
// everything on an earlier one (within one camera); the sorting order orders the items
// of one layer. Overlay canvases are drawn after all layers, by their sorting order.
#include <string_view>

namespace eng {

class SortingLayer {
public:
    static constexpr int kCount = 6;
    static constexpr int kDefault = 1;

    // The layer's place in the draw order; an unknown name is the default layer.
    static int IndexOf(std::string_view name);
    static bool Exists(std::string_view name);
    // The name of a layer index (clamped into range).
    static std::string_view NameOf(int index);
};

} // namespace eng
