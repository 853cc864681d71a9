#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <array>

namespace eng {
namespace {
constexpr std::array<std::string_view, SortingLayer::kCount> kNames = {
    "Underground", "Default", "Overground", "Foreground", "DefaultUI", "ForegroundUI"};
}

int SortingLayer::IndexOf(std::string_view a_oName) {
    for (int i = 0; i < kCount; ++i) {
        if (kNames[std::size_t(i)] == a_oName) return i;
    }
    return kDefault;
}

bool SortingLayer::Exists(std::string_view a_oName) {
    return std::find(kNames.begin(), kNames.end(), a_oName) != kNames.end();
}

std::string_view SortingLayer::NameOf(int a_nIndex) {
    return kNames[std::size_t(std::clamp(a_nIndex, 0, kCount - 1))];
}

} // namespace eng
