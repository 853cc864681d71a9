/*
 * Reads the symbol lists from JSON, then joins some of them into one list per platform. Setup
 * works on the members that Load fills, so it has to run after Load.
 */
#include "tables/CDefineSymbolTable.h"

namespace {

void Append(CDefineSymbolTable::SymbolList& a_oList, const CDefineSymbolTable::SymbolList& a_oSymbols) {
    a_oList.insert(a_oList.end(), a_oSymbols.begin(), a_oSymbols.end());
}

} // namespace

void CDefineSymbolTable::Load(const nlohmann::json& a_oData) {
    ReadMember(a_oData, "m_oCommonDefineSymbolList", m_oCommonDefineSymbolList);
    ReadMember(a_oData, "m_oSubCommonDefineSymbolList", m_oSubCommonDefineSymbolList);
    ReadMember(a_oData, "m_oStandaloneDefineSymbolList", m_oStandaloneDefineSymbolList);
    ReadMember(a_oData, "m_oMacDefineSymbolList", m_oMacDefineSymbolList);
    ReadMember(a_oData, "m_oWindowsDefineSymbolList", m_oWindowsDefineSymbolList);
    ReadMember(a_oData, "m_oiOSDefineSymbolList", m_oiOSDefineSymbolList);
    ReadMember(a_oData, "m_oAndroidDefineSymbolList", m_oAndroidDefineSymbolList);
    ReadMember(a_oData, "m_oGoogleDefineSymbolList", m_oGoogleDefineSymbolList);
    ReadMember(a_oData, "m_oOneStoreDefineSymbolList", m_oOneStoreDefineSymbolList);
    ReadMember(a_oData, "m_oGalaxyStoreDefineSymbolList", m_oGalaxyStoreDefineSymbolList);
}

// Appends without clearing first, so a second run on the same object would repeat every symbol.
// Duplicates between the source lists are kept too. With common {A}, sub-common {B}, Android {C}
// and Google {D}, the Android list becomes A, B, C, D.
void CDefineSymbolTable::Setup() {
    for (auto* pList : {&m_oStandaloneCombinedList, &m_oiOSCombinedList, &m_oAndroidCombinedList}) {
        Append(*pList, m_oCommonDefineSymbolList);
        Append(*pList, m_oSubCommonDefineSymbolList);
    }
    Append(m_oStandaloneCombinedList, m_oStandaloneDefineSymbolList);
    Append(m_oAndroidCombinedList, m_oAndroidDefineSymbolList);
    // The Android list takes the Google store's symbols; the OneStore and Galaxy Store lists are
    // read but not joined here.
    Append(m_oAndroidCombinedList, m_oGoogleDefineSymbolList);
}
