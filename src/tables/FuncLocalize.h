#pragma once
// Localized texts at run time: loading the string table of a language, and filling the
// .NET-style formats of the tables ("{0}", "{0:00}") without ever throwing.
#include <fmt/format.h>

#include <string>
#include <string_view>

namespace Func {

// The start-up's load: adds the localized table of the language under what the table holds
// (the common table's entries keep their texts; the localized one adds the keys they
// lack). A language without a readable table of its own falls back to English (logged).
// Returns the language whose table was loaded.
std::string AddLocalizedStringTable(const std::string& a_oLanguage);
// A change of language: the table is emptied and then holds the localized table of the
// language only, with the same fallback to English.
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
