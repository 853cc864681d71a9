#pragma once
// UTF-8 decoding for text layout. Malformed bytes decode to U+FFFD one byte at a time,
// so any byte string yields a sequence that covers it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct CodePoint {
    char32_t c = 0;
    std::uint32_t byte = 0; // offset of its first byte in the source string
};

// Appends the code points of text to out (cleared first).
void DecodeUtf8(std::string_view s, std::vector<CodePoint>& out);
void AppendUtf8(char32_t c, std::string& out);

} // namespace eng
