#pragma once
// The identity of the game in each store build, and the entry of the running build
// (the Android build for the Google store).
#include "tables/CScriptableObj.h"

struct STProjectInfo {
    std::string m_oAppID;        // store application identifier
    std::string m_oBuildNumber;  // integer build number, as text
    std::string m_oBuildVersion; // major.minor.patch
    std::string m_oStoreURL;     // store page
    std::string m_oSupportMail;  // support mail address

    friend bool operator==(const STProjectInfo&, const STProjectInfo&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(STProjectInfo, m_oAppID, m_oBuildNumber, m_oBuildVersion,
                                                m_oStoreURL, m_oSupportMail)

class CProjectInfoTable : public CScriptableObj<CProjectInfoTable> {
public:
    const std::string& CompanyName() const { return m_oCompanyName; }
    const std::string& ProjectName() const { return m_oProjectName; }
    const std::string& ProductName() const { return m_oProductName; }
    const STProjectInfo& MacProjectInfo() const { return m_stMacProjectInfo; }
    const STProjectInfo& WindowsProjectInfo() const { return m_stWindowsProjectInfo; }
    const STProjectInfo& iOSProjectInfo() const { return m_stiOSProjectInfo; }
    const STProjectInfo& GoogleProjectInfo() const { return m_stGoogleProjectInfo; }
    const STProjectInfo& OneStoreProjectInfo() const { return m_stOneStoreProjectInfo; }
    const STProjectInfo& GalaxyStoreProjectInfo() const { return m_stGalaxyStoreProjectInfo; }
    // The Linux desktop's entry: its store URL is the game's own page.
    const STProjectInfo& LinuxProjectInfo() const { return m_stLinuxProjectInfo; }
    // The entry of the running build, chosen when the table is loaded.
    const STProjectInfo& ProjectInfo() const { return m_stProjectInfo; }

    // For the build tooling.
    void SetCompanyName(const std::string& a_oName) { m_oCompanyName = a_oName; }
    void SetProjectName(const std::string& a_oName) { m_oProjectName = a_oName; }
    void SetProductName(const std::string& a_oName) { m_oProductName = a_oName; }
    void SetMacProjectInfo(const STProjectInfo& a_stInfo) { m_stMacProjectInfo = a_stInfo; }
    void SetWindowsProjectInfo(const STProjectInfo& a_stInfo) { m_stWindowsProjectInfo = a_stInfo; }
    void SetiOSProjectInfo(const STProjectInfo& a_stInfo) { m_stiOSProjectInfo = a_stInfo; }
    void SetGoogleProjectInfo(const STProjectInfo& a_stInfo) { m_stGoogleProjectInfo = a_stInfo; }
    void SetOneStoreProjectInfo(const STProjectInfo& a_stInfo) { m_stOneStoreProjectInfo = a_stInfo; }
    void SetGalaxyStoreProjectInfo(const STProjectInfo& a_stInfo) { m_stGalaxyStoreProjectInfo = a_stInfo; }

    // The build number read as an integer; a text that is no integer counts as 0.
    static int ToBuildNumber(const std::string& a_oBuildNumber);

protected:
    void Load(const nlohmann::json& a_oData) override;
    void Setup() override { m_stProjectInfo = m_stGoogleProjectInfo; }

private:
    std::string m_oCompanyName;
    std::string m_oProjectName;
    std::string m_oProductName;
    STProjectInfo m_stMacProjectInfo;
    STProjectInfo m_stWindowsProjectInfo;
    STProjectInfo m_stiOSProjectInfo;
    STProjectInfo m_stGoogleProjectInfo;
    STProjectInfo m_stOneStoreProjectInfo;
    STProjectInfo m_stGalaxyStoreProjectInfo;
    STProjectInfo m_stLinuxProjectInfo;
    STProjectInfo m_stProjectInfo;
};
