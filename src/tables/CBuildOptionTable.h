#pragma once
// Player settings per group (editor, sound, common, standalone, iOS, Android), for the
// build tooling. The game loads the table at start-up and reads nothing from it.
#include "tables/CScriptableObj.h"

#include <map>

class CBuildOptionTable : public CScriptableObj<CBuildOptionTable> {
public:
    using Settings = std::map<std::string, std::string>;

    const Settings& EditorOption() const { return m_oEditorOption; }
    const Settings& SndOption() const { return m_oSndOption; }
    const Settings& CommonOption() const { return m_oCommonOption; }
    const Settings& StandaloneOption() const { return m_oStandaloneOption; }
    const Settings& iOSOption() const { return m_oiOSOption; }
    const Settings& AndroidOption() const { return m_oAndroidOption; }

protected:
    void Load(const nlohmann::json& a_oData) override {
        ReadMember(a_oData, "m_oEditorOption", m_oEditorOption);
        ReadMember(a_oData, "m_oSndOption", m_oSndOption);
        ReadMember(a_oData, "m_oCommonOption", m_oCommonOption);
        ReadMember(a_oData, "m_oStandaloneOption", m_oStandaloneOption);
        ReadMember(a_oData, "m_oiOSOption", m_oiOSOption);
        ReadMember(a_oData, "m_oAndroidOption", m_oAndroidOption);
    }

private:
    Settings m_oEditorOption;
    Settings m_oSndOption;
    Settings m_oCommonOption;
    Settings m_oStandaloneOption;
    Settings m_oiOSOption;
    Settings m_oAndroidOption;
};
