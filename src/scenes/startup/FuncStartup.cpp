/*
 * Decides whether a country needs the agreement and which pair of texts to show. Neither function
 * keeps state.
 */
#include "scenes/startup/FuncStartup.h"

#include "scenes/KSceneDefine.h"

#include <algorithm>

bool Func::IsNeedAgreement(std::string_view a_oCountryCode) {
    // Compares an upper-case copy, so a lower-case code matches too.
    std::string code(a_oCountryCode);
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    const auto& eu = KDefine::B_EUROPEAN_UNION_COUNTRY_CODES;
    return code == KDefine::B_KOREA_COUNTRY_CODE || std::find(eu.begin(), eu.end(), code) != eu.end();
}

std::pair<std::string, std::string>
Func::AgreementTextPaths(bool a_bIsMobile, std::string_view a_oCountryCode, std::string_view a_oLanguage) {
    // The code is compared as given here, unlike in IsNeedAgreement, so callers must pass it in
    // upper case.
    const bool isKorean =
        a_bIsMobile ? a_oCountryCode == KDefine::B_KOREA_COUNTRY_CODE : a_oLanguage == "Korean";
    if (isKorean)
        return {std::string(KDefine::AS_DATA_PATH_KOREAN_SERVICE_TEXT),
                std::string(KDefine::AS_DATA_PATH_KOREAN_PERSONAL_TEXT)};
    return {std::string(KDefine::AS_DATA_PATH_ENGLISH_SERVICE_TEXT),
            std::string(KDefine::AS_DATA_PATH_ENGLISH_PERSONAL_TEXT)};
}
