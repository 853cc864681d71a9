#pragma once
// General functions of the whole application: platform tests, sorting, console logging,
// links and mail. Func is a namespace so that each layer adds its own functions in its
// own headers (the timed calls live in framework/FuncTimed.h).
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "foundation/KDefine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Func {

// --- platform tests. The Linux desktop build is a standalone desktop platform; the
// simulated phone counts as Android.
bool IsEditorPlatform();
bool IsMacPlatform();
bool IsWindowsPlatform();
bool IsDesktopPlatform();
bool IsStandalonePlatform();
bool IsMobilePlatform();
bool IsConsolePlatform();
bool IsHandheldConsolePlatform();
bool IsSupportHapticFeedback();

// --- sorting. A comparison returns a negative number, 0 or a positive number.

// Top-down merge sort in place; equal elements keep their order.
template <typename List, typename Compare>
void StableSort(List& a_oList, Compare a_oCompare) {
    using T = typename List::value_type;
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(a_oList.size());
    if (count < 2) return;
    std::vector<T> scratch(a_oList.begin(), a_oList.end());
    auto sortRange = [&](auto& self, std::ptrdiff_t left, std::ptrdiff_t right) -> void {
        if (left >= right) return;
        const std::ptrdiff_t middle = (left + right) / 2;
        self(self, left, middle);
        self(self, middle + 1, right);
        std::ptrdiff_t i = left, j = middle + 1, k = left;
        while (i <= middle && j <= right) {
            if (a_oCompare(a_oList[i], a_oList[j]) <= 0)
                scratch[k++] = std::move(a_oList[i++]);
            else
                scratch[k++] = std::move(a_oList[j++]);
        }
        while (i <= middle)
            scratch[k++] = std::move(a_oList[i++]);
        while (j <= right)
            scratch[k++] = std::move(a_oList[j++]);
        for (k = left; k <= right; ++k)
            a_oList[k] = std::move(scratch[k]);
    };
    sortRange(sortRange, 0, count - 1);
}

// Unstable sort in place.
template <typename List, typename Compare>
void Sort(List& a_oList, Compare a_oCompare) {
    std::sort(a_oList.begin(), a_oList.end(),
              [&](const auto& a, const auto& b) { return a_oCompare(a, b) < 0; });
}

template <typename T>
void Swap(T& a_tLhs, T& a_tRhs) {
    using std::swap;
    swap(a_tLhs, a_tRhs);
}

// --- console logging. Formats use fmt's positional syntax ("{0}").

// Writes the text to the engine's log as an error, a warning or an info message.
void DoShowLog(std::string_view a_oText, eng::LogType a_eType);
// Formats; a malformed format is logged as it is rather than thrown.
std::string FormatLog(std::string_view a_oFormat, fmt::format_args a_oArgs);
void DoShowLog(const eng::Color& a_oColor, eng::LogType a_eType, std::string_view a_oFormat,
               fmt::format_args a_oArgs);

// Without a colour ShowLog writes nothing (development-only messages).
template <typename... Args>
void ShowLog(std::string_view /*a_oFormat*/, const Args&... /*a_oArgs*/) {}
template <typename... Args>
void ShowLog(const eng::Color& a_oColor, std::string_view a_oFormat, const Args&... a_oArgs) {
    DoShowLog(a_oColor, eng::LogType::Log, a_oFormat, fmt::make_format_args(a_oArgs...));
}
template <typename... Args>
void ShowLogWarning(std::string_view a_oFormat, const Args&... a_oArgs) {
    DoShowLog(KDefine::B_LOG_COLOR_WARNING, eng::LogType::Warning, a_oFormat,
              fmt::make_format_args(a_oArgs...));
}
template <typename... Args>
void ShowLogWarning(const eng::Color& a_oColor, std::string_view a_oFormat, const Args&... a_oArgs) {
    DoShowLog(a_oColor, eng::LogType::Warning, a_oFormat, fmt::make_format_args(a_oArgs...));
}
template <typename... Args>
void ShowLogError(std::string_view a_oFormat, const Args&... a_oArgs) {
    DoShowLog(KDefine::B_LOG_COLOR_ERROR, eng::LogType::Error, a_oFormat, fmt::make_format_args(a_oArgs...));
}
template <typename... Args>
void ShowLogError(const eng::Color& a_oColor, std::string_view a_oFormat, const Args&... a_oArgs) {
    DoShowLog(a_oColor, eng::LogType::Error, a_oFormat, fmt::make_format_args(a_oArgs...));
}
// Writes nothing (development-only checks).
inline void Assert(bool /*a_bIsTrue*/, std::string_view /*a_oMsg*/ = {}) {}

// --- links and mail.
void OpenURL(const std::string& a_oURL);
// Escapes subject and body as URI data (every byte but A-Z a-z 0-9 - _ . ~ as %XX) and
// opens "mailto:{0}?subject={1}&body={2}".
void SendMail(std::string_view a_oRecipient, std::string_view a_oSubject, std::string_view a_oBody);
std::string EscapeURIData(std::string_view a_oText);
std::string MakeMailURL(std::string_view a_oRecipient, std::string_view a_oSubject, std::string_view a_oBody);

} // namespace Func
