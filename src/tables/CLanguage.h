#pragma once
// The language names the game stores (the app record's Language) and the rule that
// picks the language at start-up. A language name becomes part of a resource path (the
// localized string table), so only known names are ever used as one.
#include <array>
#include <functional>
#include <string>
#include <string_view>

class CLanguage {
public:
    // The device-language list; a name's index is the system-language number.
    static constexpr std::array<std::string_view, 43> LANGUAGE_NAMES = {"Afrikaans",
                                                                        "Arabic",
                                                                        "Basque",
                                                                        "Belarusian",
                                                                        "Bulgarian",
                                                                        "Catalan",
                                                                        "Chinese",
                                                                        "Czech",
                                                                        "Danish",
                                                                        "Dutch",
                                                                        "English",
                                                                        "Estonian",
                                                                        "Faroese",
                                                                        "Finnish",
                                                                        "French",
                                                                        "German",
                                                                        "Greek",
                                                                        "Hebrew",
                                                                        "Hungarian",
                                                                        "Icelandic",
                                                                        "Indonesian",
                                                                        "Italian",
                                                                        "Japanese",
                                                                        "Korean",
                                                                        "Latvian",
                                                                        "Lithuanian",
                                                                        "Norwegian",
                                                                        "Polish",
                                                                        "Portuguese",
                                                                        "Romanian",
                                                                        "Russian",
                                                                        "SerboCroatian",
                                                                        "Slovak",
                                                                        "Slovenian",
                                                                        "Spanish",
                                                                        "Swedish",
                                                                        "Thai",
                                                                        "Turkish",
                                                                        "Ukrainian",
                                                                        "Vietnamese",
                                                                        "ChineseSimplified",
                                                                        "ChineseTraditional",
                                                                        "Unknown"};
    // Country codes stored for languages the list lacks (Malay, Hindi).
    static constexpr std::array<std::string_view, 2> COUNTRY_LANGUAGE_NAMES = {"MY", "IN"};

    static constexpr std::string_view UNKNOWN = "Unknown";
    static constexpr std::string_view ENGLISH = "English";
    static constexpr std::string_view THAI = "Thai";

    // Index in LANGUAGE_NAMES, or -1.
    static int GetLanguageIndex(std::string_view a_oName);
    // A language of the list other than "Unknown" (entries 0 to 41).
    static bool IsValidLanguage(std::string_view a_oName);
    // A name of the list or one of the country-code names.
    static bool IsKnownLanguage(std::string_view a_oName);
    // The name as read from the app record: kept when known, otherwise "Unknown".
    static std::string ToStoredLanguage(std::string_view a_oName);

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
