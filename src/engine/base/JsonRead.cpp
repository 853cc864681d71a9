/*
 * Reads a colour from JSON, given as an array or a hex string, and returns the default for any
 * other shape.
 */
#include "engine/base/JsonRead.h"

#include <cstdlib>

namespace eng::json {

template <>
Color Get(const Json& o, const char* k, Color d) {
    auto it = o.find(k);
    if (it == o.end()) return d;
    // A missing alpha becomes 1, not d.a, so [1, 0, 0] is opaque red.
    if (it->is_array()) return {Num(*it, 0, d.r), Num(*it, 1, d.g), Num(*it, 2, d.b), Num(*it, 3, 1)};
    if (it->is_string()) {
        std::string s = it->get<std::string>();
        if (!s.empty() && s[0] == '#') s.erase(0, 1);
        if (s.size() != 6 && s.size() != 8) return d;
        auto byte = [&](std::size_t i) { return std::strtol(s.substr(i, 2).c_str(), nullptr, 16) / 255.0f; };
        return {byte(0), byte(2), byte(4), s.size() == 8 ? byte(6) : 1.0f};
    }
    return d;
}

} // namespace eng::json
