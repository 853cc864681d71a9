#pragma once
// Build symbols per platform and store, and the combined lists the build tooling passes
// to each build. The game does not read the combined lists.
#include "tables/CScriptableObj.h"

#include <vector>

class CDefineSymbolTable : public CScriptableObj<CDefineSymbolTable> {
public:
    using SymbolList = std::vector<std::string>;

    const SymbolList& CommonDefineSymbolList() const { return m_oCommonDefineSymbolList; }

    // The combined lists, filled when the table is loaded: standalone = common, sub-common,
    // standalone; iOS = common, sub-common; Android = common, sub-common, Android, Google.
    const SymbolList& StandaloneDefineSymbolList() const { return m_oStandaloneCombinedList; }
    const SymbolList& iOSDefineSymbolList() const { return m_oiOSCombinedList; }
    const SymbolList& AndroidDefineSymbolList() const { return m_oAndroidCombinedList; }

    // Replaces the common list (the combined lists are not rebuilt).
    void SetCommonDefineSymbolList(const SymbolList& a_oList) { m_oCommonDefineSymbolList = a_oList; }

protected:
    void Load(const nlohmann::json& a_oData) override;
    void Setup() override;

private:
    SymbolList m_oCommonDefineSymbolList;
    SymbolList m_oSubCommonDefineSymbolList;
    SymbolList m_oStandaloneDefineSymbolList;
    SymbolList m_oMacDefineSymbolList;
    SymbolList m_oWindowsDefineSymbolList;
    SymbolList m_oiOSDefineSymbolList;
    SymbolList m_oAndroidDefineSymbolList;
    SymbolList m_oGoogleDefineSymbolList;
    SymbolList m_oOneStoreDefineSymbolList;
    SymbolList m_oGalaxyStoreDefineSymbolList;

    SymbolList m_oStandaloneCombinedList;
    SymbolList m_oiOSCombinedList;
    SymbolList m_oAndroidCombinedList;
};
