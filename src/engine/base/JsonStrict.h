#pragma once
// Strict readers for JSON that comes from outside (files of the data folder): a field that
// is missing, of the wrong shape or out of range is refused with a reason to show.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace eng::json {

// The whole number at key within min..max into out; false, with why in error, otherwise.
inline bool ReadInt(const nlohmann::json& object, const char* key, std::int64_t min, std::int64_t max,
                    int& out, std::string& error) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) {
        error = fmt::format("no whole number \"{}\"", key);
        return false;
    }
    // An unsigned value above the signed range reads as out of range, not as a negative.
    const bool huge = it->is_number_unsigned() && it->get<std::uint64_t>() > std::uint64_t(INT64_MAX);
    const std::int64_t n = huge ? INT64_MAX : it->get<std::int64_t>();
    if (huge || n < min || n > max) {
        error = fmt::format("\"{}\" {} is not in {}..{}", key, it->dump(), min, max);
        return false;
    }
    out = int(n);
    return true;
}

} // namespace eng::json
