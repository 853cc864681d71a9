#pragma once
// Advertising test-device identifiers per platform, and the list of the running build
// (Android). Kept for the build tooling; the game does not read it.
#include "tables/CScriptableObj.h"

#include <vector>

class CDeviceInfoTable : public CScriptableObj<CDeviceInfoTable> {
public:
    const std::vector<std::string>& iOSAdmobDeviceIDList() const { return m_oiOSAdmobDeviceIDList; }
    const std::vector<std::string>& AndroidAdmobDeviceIDList() const { return m_oAndroidAdmobDeviceIDList; }
    const std::vector<std::string>& AdmobDeviceIDList() const { return m_oAdmobDeviceIDList; }

protected:
    void Load(const nlohmann::json& a_oData) override {
        ReadMember(a_oData, "m_oiOSAdmobDeviceIDList", m_oiOSAdmobDeviceIDList);
        ReadMember(a_oData, "m_oAndroidAdmobDeviceIDList", m_oAndroidAdmobDeviceIDList);
    }
    void Setup() override { m_oAdmobDeviceIDList = m_oAndroidAdmobDeviceIDList; }

private:
    std::vector<std::string> m_oiOSAdmobDeviceIDList;
    std::vector<std::string> m_oAndroidAdmobDeviceIDList;
    std::vector<std::string> m_oAdmobDeviceIDList;
};
