/*
 * Stamps new records and looks up strings with a fallback.
 */
#include "data/records/CBaseInfo.h"

CBaseInfo::CBaseInfo(std::string a_oVersion) {
    m_stVersionInfo.m_oVersion = std::move(a_oVersion);
    // Present but empty, so it is written as a map, not nil.
    m_stVersionInfo.m_oExtraInfoList.emplace();
}

std::string CBaseInfo::GetString(std::string_view a_oKey, std::string_view a_oDefault) const {
    const std::string* pValue = m_oStringList.Find(a_oKey);
    return pValue != nullptr ? *pValue : std::string(a_oDefault);
}
