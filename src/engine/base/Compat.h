#pragma once
// Standard pieces that the browser build's library (libc++ 13) lacks, with the standard's
// meaning, so that every build uses one spelling: std::bit_cast, and std::from_chars for
// floating-point numbers (general format, as the "C" locale writes them).
#include <bit>
#include <charconv>
#include <cstring>
#include <type_traits>

namespace eng {

template <class To, class From>
To BitCast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
#endif
}

// As std::from_chars: no leading space or '+', the value untouched on an error, and
// result_out_of_range when the number does not fit.
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::from_chars_result FromChars(const char* first, const char* last, double& value);

namespace compat {
// The stand-in the browser build uses for floating-point FromChars; any build, for its test.
std::from_chars_result FromCharsWithStrtod(const char* first, const char* last, double& value);
} // namespace compat

// Integers: std::from_chars itself.
template <class T>
requires std::is_integral_v<T> std::from_chars_result FromChars(const char* first, const char* last,
                                                                T& value) {
    return std::from_chars(first, last, value);
}

} // namespace eng
