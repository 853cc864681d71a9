#pragma once
// A counter of the changes to what the scenes hold and in which order: objects made,
// moved, re-ordered, activated or deactivated, renamed layers, destroyed; components
// added, enabled, disabled or removed; scenes made, loaded or unloaded. Caches built from
// the tree (the draw order) compare it with the value they were built at. It only grows,
// across engines too, so a cache never mistakes a new tree for the one it was built from.
#include <cstdint>

namespace eng {

class TreeVersion {
public:
    static std::uint64_t current() { return s_version; }
    static void Bump() { ++s_version; }

private:
    static inline std::uint64_t s_version = 1;
};

} // namespace eng
