/*
 * Carries the install time between its two fields and one text entry in the string map. Writing
 * formats the local field into the map; reading parses that text and derives the universal time
 * again, as only local time is stored. Reading also replaces an unrecognised language name.
 */
#include "data/records/CAppInfo.h"

#include "data/codec/CInfoDecodeError.h"
#include "data/storage/KDataDefine.h"
#include "foundation/CLanguageList.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

CAppInfo::CAppInfo() : CBaseInfo(std::string(KAppDefine::G_VERSION_APP_INFO)) {
    SetInstallTime(STDateTime::NowLocal());
}

void CAppInfo::SetInstallTime(const STDateTime& a_stLocalTime) {
    m_stInstallTime = a_stLocalTime;
    m_stUTCInstallTime = a_stLocalTime.LocalToUTC();
}

void CAppInfo::OnBeforeSerialize() {
    SetString(KEY_INSTALL_TIME, m_stInstallTime.ToString(KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS));
}

void CAppInfo::OnAfterDeserialize() {
    CBaseInfo::OnAfterDeserialize();
    const std::string* pText = m_oStringList.Find(KEY_INSTALL_TIME);
    if (pText == nullptr) throw CInfoDecodeError("the app record has no InstallTime");
    auto oTime = STDateTime::ParseExact(*pText, KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS);
    if (!oTime) {
        throw CInfoDecodeError(fmt::format("InstallTime \"{0}\" is not a time of the form {1}", *pText,
                                           KDefine::B_DATE_TIME_FORMAT_YYYY_MM_DD_HH_MM_SS));
    }
    // Replaces the current time that the constructor set before the record was read.
    SetInstallTime(*oTime);

    const std::string* pLanguage = m_oStringList.Find(KEY_LANGUAGE);
    // An absent key is left absent, since Language() already gives "Unknown" for it; only a stored
    // name is overwritten.
    if (pLanguage != nullptr && !IsKnownLanguageName(*pLanguage)) SetLanguage("Unknown");
}

bool CAppInfo::IsKnownLanguageName(std::string_view a_oName) {
    return CLanguageList::IsKnownLanguage(a_oName);
}
