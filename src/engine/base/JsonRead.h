#pragma once
// Tolerant readers for design-time JSON (scenes, templates, data assets): a missing key
// or a value of the wrong shape yields the default.
#include "engine/base/Math.h"

#include <nlohmann/json.hpp>
#include <string>

namespace eng::json {

using Json = nlohmann::json;

template <typename T>
T Get(const Json& obj, const char* key, T fallback);

template <>
inline float Get(const Json& o, const char* k, float d) {
    auto it = o.find(k);
    return it != o.end() && it->is_number() ? it->get<float>() : d;
}
template <>
inline int Get(const Json& o, const char* k, int d) {
    auto it = o.find(k);
    return it != o.end() && it->is_number() ? it->get<int>() : d;
}
template <>
inline bool Get(const Json& o, const char* k, bool d) {
    auto it = o.find(k);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : d;
}
template <>
inline std::string Get(const Json& o, const char* k, std::string d) {
    auto it = o.find(k);
    return it != o.end() && it->is_string() ? it->get<std::string>() : d;
}
inline float Num(const Json& a, std::size_t i, float d) {
    return a.size() > i && a[i].is_number() ? a[i].get<float>() : d;
}
template <>
inline Vec2 Get(const Json& o, const char* k, Vec2 d) {
    auto it = o.find(k);
    if (it == o.end() || !it->is_array()) return d;
    return {Num(*it, 0, d.x), Num(*it, 1, d.y)};
}
template <>
inline Vec3 Get(const Json& o, const char* k, Vec3 d) {
    auto it = o.find(k);
    if (it == o.end() || !it->is_array()) return d;
    return {Num(*it, 0, d.x), Num(*it, 1, d.y), Num(*it, 2, d.z)};
}
// Colours are [r, g, b, a] in 0..1 or "#RRGGBB" / "#RRGGBBAA".
template <>
Color Get(const Json& o, const char* k, Color d);

} // namespace eng::json
