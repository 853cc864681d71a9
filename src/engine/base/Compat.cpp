/*
 * Parses floating-point text by the rules of std::from_chars. Both FromChars overloads go through
 * Parse, which picks the library's own function when there is one and otherwise ParseWithStrtod,
 * which can also be called directly for doubles.
 */
#include "engine/base/Compat.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace eng {
namespace {

// strtod on a terminated copy, after refusing what from_chars refuses and strtod takes
// (leading space and '+', hexadecimal).
template <class T>
std::from_chars_result ParseWithStrtod(const char* first, const char* last, T& value) {
    // strtod needs a terminating zero, which the range [first, last) need not have.
    const std::string text(first, last);
    const char* p = text.c_str();
    std::size_t i = p[0] == '-' ? 1 : 0;
    const char c = p[i];
    const bool digit = c >= '0' && c <= '9';
    if (!digit && c != '.' && c != 'i' && c != 'I' && c != 'n' && c != 'N')
        return {first, std::errc::invalid_argument};
    // For "-0x1f" the result is -0, with the returned pointer on the x.
    if (c == '0' && (p[i + 1] == 'x' || p[i + 1] == 'X')) {
        value = p[0] == '-' ? T(-0.0) : T(0); // the general format reads "0x1" as 0 then 'x'
        return {first + i + 1, std::errc()};
    }
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be misread.
    errno = 0;
    char* end = nullptr;
    T parsed;
    if constexpr (std::is_same_v<T, float>)
        parsed = std::strtof(p, &end);
    else
        parsed = std::strtod(p, &end);
    if (end == p) return {first, std::errc::invalid_argument};
    // end points into the copy, so its offset is applied to the caller's text.
    const char* stop = first + (end - p);
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

template <class T>
std::from_chars_result Parse(const char* first, const char* last, T& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    return ParseWithStrtod(first, last, value);
#endif
}

} // namespace

std::from_chars_result FromChars(const char* first, const char* last, float& value) {
    return Parse(first, last, value);
}

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
    return Parse(first, last, value);
}

std::from_chars_result compat::FromCharsWithStrtod(const char* first, const char* last, double& value) {
    return ParseWithStrtod(first, last, value);
}

} // namespace eng
