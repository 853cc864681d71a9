#pragma once
// The language names the game knows: the device-language list (a name's index is the
// system-language number) and the country-code names stored for languages the list
// lacks. A language name becomes part of a resource path (the localized string table),
// so only names of these lists are ever used as one.
#include <array>
#include <string>
#include <string_view>

class CLanguageList {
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
    // One of the country-code names.
    static bool IsCountryLanguage(std::string_view a_oName);
    // A name of the list or one of the country-code names.
    static bool IsKnownLanguage(std::string_view a_oName);
    // The name as read from the app record: kept when known, otherwise "Unknown".
    static std::string ToStoredLanguage(std::string_view a_oName);
};
