#include "tables/CProjectInfoTable.h"

#include "tables/CSVParser.h"

int CProjectInfoTable::ToBuildNumber(const std::string& a_oBuildNumber) {
    // For example " 42 " gives 42, while "12a", an empty text and "2147483648" (one above the int
    // range) all give 0.
    return CSVParser::ParseInt(a_oBuildNumber).value_or(0);
}

void CProjectInfoTable::Load(const nlohmann::json& a_oData) {
    ReadMember(a_oData, "m_oCompanyName", m_oCompanyName);
    ReadMember(a_oData, "m_oProjectName", m_oProjectName);
    ReadMember(a_oData, "m_oProductName", m_oProductName);
    ReadMember(a_oData, "m_stMacProjectInfo", m_stMacProjectInfo);
    ReadMember(a_oData, "m_stWindowsProjectInfo", m_stWindowsProjectInfo);
    ReadMember(a_oData, "m_stiOSProjectInfo", m_stiOSProjectInfo);
    ReadMember(a_oData, "m_stGoogleProjectInfo", m_stGoogleProjectInfo);
    ReadMember(a_oData, "m_stOneStoreProjectInfo", m_stOneStoreProjectInfo);
    ReadMember(a_oData, "m_stGalaxyStoreProjectInfo", m_stGalaxyStoreProjectInfo);
    ReadMember(a_oData, "m_stLinuxProjectInfo", m_stLinuxProjectInfo);
}
