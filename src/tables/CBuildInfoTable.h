#pragma once
// Build-pipeline and signing settings per target, for the build tooling. The game loads
// the table at start-up and reads nothing from it.
#include "tables/CScriptableObj.h"

#include <map>

class CBuildInfoTable : public CScriptableObj<CBuildInfoTable> {
public:
    using Settings = std::map<std::string, std::string>;

    const Settings& CommonBuildInfo() const { return m_oCommonBuildInfo; }
    const Settings& StandaloneBuildInfo() const { return m_oStandaloneBuildInfo; }
    const Settings& iOSBuildInfo() const { return m_oiOSBuildInfo; }
    const Settings& AndroidBuildInfo() const { return m_oAndroidBuildInfo; }

protected:
    void Load(const nlohmann::json& a_oData) override {
        ReadMember(a_oData, "m_oCommonBuildInfo", m_oCommonBuildInfo);
        ReadMember(a_oData, "m_oStandaloneBuildInfo", m_oStandaloneBuildInfo);
        ReadMember(a_oData, "m_oiOSBuildInfo", m_oiOSBuildInfo);
        ReadMember(a_oData, "m_oAndroidBuildInfo", m_oAndroidBuildInfo);
    }

private:
    Settings m_oCommonBuildInfo;
    Settings m_oStandaloneBuildInfo;
    Settings m_oiOSBuildInfo;
    Settings m_oAndroidBuildInfo;
};
