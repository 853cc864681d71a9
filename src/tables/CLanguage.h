#pragma once
// The language names the game stores (the app record's Language) and the rule that
// picks the language at start-up. A language name becomes part of a resource path (the
// localized string table), so only known names are ever used as one.
#include "foundation/CLanguageList.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

class CLanguage : public CLanguageList {
public:
    // Resource path of the localized string table of a language: the common string
    // table's path with "_" and the name appended to its file name.
    static std::string GetLocalizedStringTablePath(std::string_view a_oLanguage);

    // The language at start-up: the stored one when it is set and known; otherwise the
    // device language when it is a valid one; otherwise the country-code text as the
    // device sent it (letters and digits only). "English" when no localized string table
    // exists for the result. a_oIsExistsTable tells whether a language has a table.
    static std::string ChooseStartLanguage(std::string_view a_oStoredLanguage,
                                           std::string_view a_oDeviceLanguage,
                                           std::string_view a_oCountryCode,
                                           const std::function<bool(const std::string&)>& a_oIsExistsTable);
    // Same, with the tables looked up as text resources.
    static std::string ChooseStartLanguage(std::string_view a_oStoredLanguage,
                                           std::string_view a_oDeviceLanguage,
                                           std::string_view a_oCountryCode);
};
