#include "platform/sdl/WordBreaks.h"

#include "engine/base/Log.h"

#if KESTROVA_HAS_ICU
#include <unicode/ubrk.h>
#include <unicode/utext.h>
#endif

#include <fmt/format.h>

namespace eng::sdl {

bool WordBreaks::IsDictionaryScript(char32_t c) {
    return (c >= 0x0E00 && c <= 0x0EFF) || // Thai, Lao
           (c >= 0x1000 && c <= 0x109F) || // Myanmar
           (c >= 0x1780 && c <= 0x17FF) || // Khmer
           (c >= 0x19E0 && c <= 0x19FF) || // Khmer symbols
           (c >= 0xA9E0 && c <= 0xA9FF) || // Myanmar extended-B
           (c >= 0xAA60 && c <= 0xAA7F);   // Myanmar extended-A
}

#if KESTROVA_HAS_ICU

WordBreaks::~WordBreaks() {
    if (m_breaker) ubrk_close(static_cast<UBreakIterator*>(m_breaker));
}

void WordBreaks::Find(std::string_view utf8, std::span<const CodePoint> codePoints,
                      std::vector<std::uint32_t>& out) {
    out.clear();
    bool any = false;
    for (const CodePoint& cp : codePoints)
        any = any || IsDictionaryScript(cp.c);
    if (!any || m_failed) return;
    UErrorCode status = U_ZERO_ERROR;
    if (!m_breaker) {
        m_breaker = ubrk_open(UBRK_LINE, "th", nullptr, 0, &status);
        if (U_FAILURE(status)) {
            m_breaker = nullptr;
            m_failed = true;
            Log::Warning(fmt::format("No line breaker for Thai: {}", u_errorName(status)));
            return;
        }
    }
    auto* breaker = static_cast<UBreakIterator*>(m_breaker);
    UText* text = utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status);
    ubrk_setUText(breaker, text, &status);
    if (U_SUCCESS(status)) {
        // The native indices of a UTF-8 text are its byte offsets.
        for (int32_t at = ubrk_next(breaker); at != UBRK_DONE; at = ubrk_next(breaker))
            out.push_back(static_cast<std::uint32_t>(at));
    }
    // The breaker must not keep the text it was given.
    UErrorCode reset = U_ZERO_ERROR;
    ubrk_setText(breaker, nullptr, 0, &reset);
    utext_close(text);
}

#else

WordBreaks::~WordBreaks() = default;

void WordBreaks::Find(std::string_view, std::span<const CodePoint>, std::vector<std::uint32_t>& out) {
    out.clear();
}

#endif

} // namespace eng::sdl
