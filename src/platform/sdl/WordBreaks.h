#pragma once
// Where a line may break inside the scripts written without spaces between words (Thai,
// Lao, Khmer, Burmese): ICU's line breaker, whose dictionaries of those languages find the
// word boundaries. A build without ICU (the browser's) finds none, and the layout then cuts
// such a word between clusters only where the line is full.
#include "engine/text/Utf8.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace eng::sdl {

class WordBreaks {
public:
    WordBreaks() = default;
    WordBreaks(const WordBreaks&) = delete;
    WordBreaks& operator=(const WordBreaks&) = delete;
    ~WordBreaks();

    // A character of the scripts above.
    static bool IsDictionaryScript(char32_t c);
    // The byte offsets into the UTF-8 text (decoded as codePoints) where a line may break,
    // ascending; none for a text without those scripts, or without ICU. The breaker is
    // opened at the first use and kept.
    void Find(std::string_view utf8, std::span<const CodePoint> codePoints, std::vector<std::uint32_t>& out);

private:
    // Unused in a build without ICU.
    [[maybe_unused]] void* m_breaker = nullptr; // ICU's UBreakIterator
    [[maybe_unused]] bool m_failed = false;     // ICU could not open one: do not ask again
};

} // namespace eng::sdl
