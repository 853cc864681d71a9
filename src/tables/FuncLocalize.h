#pragma once
// Localized texts at run time: loading the string table of a language, and filling the
// .NET-style formats of the tables ("{0}", "{0:00}") without ever throwing.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Func {

// Replaces the string table by the localized table of the language, with the common
// table under it for keys it lacks. A language without a readable table of its own
// falls back to English (logged), so the table is never left empty. Returns the language
// whose table was loaded.
std::string LoadLocalizedStringTable(const std::string& a_oLanguage);

// A table format in fmt's syntax: "{N:0...0}" (N zero-padded to that many digits)
// becomes "{N:0W}"; everything else is kept.
std::string ToFmtFormat(std::string_view a_oFormat);
// Fills a table format; a format with a bad placeholder is logged and returned as it is.
std::string DoFormatString(std::string_view a_oFormat, fmt::format_args a_oArgs);
template <typename... Args>
std::string FormatString(std::string_view a_oFormat, const Args&... a_oArgs) {
    return DoFormatString(a_oFormat, fmt::make_format_args(a_oArgs...));
}

} // namespace Func
