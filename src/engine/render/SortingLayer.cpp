/*
 * Converts sorting layer names to draw-order indices and back through one fixed table.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <array>

namespace eng {
namespace {
// A name's position is its index, so reordering changes what is drawn over what, and kDefault must
// keep pointing at "Default".
constexpr std::array<std::string_view, SortingLayer::kCount> kNames = {
    "Underground", "Default", "Overground", "Foreground", "DefaultUI", "ForegroundUI"};
}

int SortingLayer::IndexOf(std::string_view name) {
    for (int i = 0; i < kCount; ++i) {
        if (kNames[std::size_t(i)] == name) return i;
    }
    return kDefault;
}

bool SortingLayer::Exists(std::string_view name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

std::string_view SortingLayer::NameOf(int index) {
    return kNames[std::size_t(std::clamp(index, 0, kCount - 1))];
}

} // namespace eng
