#include "tables/CLanguage.h"

#include "foundation/KDefine.h"
#include "tables/CTableRes.h"
#include "tables/KTableDefine.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// Accepts ASCII letters and digits only, whatever the locale. Separators and dots fail, so a
// country code that passes cannot add folders to the resource path.
bool IsPlainName(std::string_view a_oName) {
    return !a_oName.empty() && std::all_of(a_oName.begin(), a_oName.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

} // namespace

std::string CLanguage::GetLocalizedStringTablePath(std::string_view a_oLanguage) {
    // fmt::runtime leaves the format to be checked at run time, so a format that does not fit
    // these two arguments throws here instead of failing the build.
    return fmt::format(fmt::runtime(KDefine::B_DEF_PATH_FORMAT_LOCALIZE),
                       KDefine::U_TABLE_PATH_G_COMMON_STRING_TABLE, a_oLanguage);
}

std::string CLanguage::ChooseStartLanguage(std::string_view a_oStoredLanguage,
                                           std::string_view a_oDeviceLanguage,
                                           std::string_view a_oCountryCode,
                                           const std::function<bool(const std::string&)>& a_oIsExistsTable) {
    std::string oLanguage = ToStoredLanguage(a_oStoredLanguage);
    if (oLanguage == UNKNOWN) {
        // A browser names Malay and Hindi by their country-code names; a phone never does.
        if (IsValidLanguage(a_oDeviceLanguage) || IsCountryLanguage(a_oDeviceLanguage)) {
            oLanguage = a_oDeviceLanguage;
        } else if (IsPlainName(a_oCountryCode)) {
            oLanguage = a_oCountryCode;
        }
    }
    if (oLanguage == UNKNOWN || !a_oIsExistsTable(oLanguage)) oLanguage = ENGLISH;
    return oLanguage;
}

std::string CLanguage::ChooseStartLanguage(std::string_view a_oStoredLanguage,
                                           std::string_view a_oDeviceLanguage,
                                           std::string_view a_oCountryCode) {
    return ChooseStartLanguage(a_oStoredLanguage, a_oDeviceLanguage, a_oCountryCode,
                               [](const std::string& a_oName) {
                                   return CTableRes::IsExistsText(GetLocalizedStringTablePath(a_oName));
                               });
}
