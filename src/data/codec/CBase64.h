#pragma once
// Base64 text with the standard alphabet (A-Z, a-z, 0-9, "+", "/") and "=" padding, on one
// line. Decoding ignores spaces, tabs and line breaks anywhere in the text; any other
// character outside the alphabet, a length that is not a multiple of four, or padding
// anywhere but at the end throws CSaveFileError.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CBase64 {
public:
    static std::string Encode(std::span<const std::uint8_t> a_oBytes);
    static std::vector<std::uint8_t> Decode(std::string_view a_oText);
};
