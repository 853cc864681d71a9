#include "foundation/CLanguageList.h"

#include <algorithm>

int CLanguageList::GetLanguageIndex(std::string_view a_oName) {
    auto it = std::find(LANGUAGE_NAMES.begin(), LANGUAGE_NAMES.end(), a_oName);
    return it != LANGUAGE_NAMES.end() ? static_cast<int>(it - LANGUAGE_NAMES.begin()) : -1;
}

bool CLanguageList::IsValidLanguage(std::string_view a_oName) {
    int nIndex = GetLanguageIndex(a_oName);
    // "Unknown" is itself in the list, at index 42, so being found is not enough.
    return nIndex >= 0 && a_oName != UNKNOWN;
}

bool CLanguageList::IsCountryLanguage(std::string_view a_oName) {
    return std::find(COUNTRY_LANGUAGE_NAMES.begin(), COUNTRY_LANGUAGE_NAMES.end(), a_oName) !=
           COUNTRY_LANGUAGE_NAMES.end();
}

bool CLanguageList::IsKnownLanguage(std::string_view a_oName) {
    return GetLanguageIndex(a_oName) >= 0 || IsCountryLanguage(a_oName);
}

std::string CLanguageList::ToStoredLanguage(std::string_view a_oName) {
    return std::string(IsKnownLanguage(a_oName) ? a_oName : UNKNOWN);
}
