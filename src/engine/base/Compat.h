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
To BitCast(const From& a_oFrom) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(a_oFrom);
#else
    To to;
    std::memcpy(&to, &a_oFrom, sizeof(To));
    return to;
#endif
}

// As std::from_chars: no leading space or '+', the value untouched on an error, and
// result_out_of_range when the number does not fit.
std::from_chars_result FromChars(const char* a_pFirst, const char* a_pLast, float& a_rValue);
std::from_chars_result FromChars(const char* a_pFirst, const char* a_pLast, double& a_rValue);

namespace compat {
// The stand-in the browser build uses for floating-point FromChars; any build, for its test.
std::from_chars_result FromCharsWithStrtod(const char* a_pFirst, const char* a_pLast, double& a_rValue);
} // namespace compat

// Integers: std::from_chars itself.
template <class T>
requires std::is_integral_v<T> std::from_chars_result FromChars(const char* a_pFirst, const char* a_pLast,
                                                                T& a_rValue) {
    return std::from_chars(a_pFirst, a_pLast, a_rValue);
}

} // namespace eng
