/*
 * Converts the packs of the item shop from JSON and looks them up by identifier. Load fills both
 * lists, with from_json converting each pack, and the two getters share one search.
 */
#include "tables/CGameItemStoreInfoTable.h"

#include <algorithm>
#include <stdexcept>

void from_json(const nlohmann::json& a_oJson, STGameItemInfo& a_stInfo) {
    // Built in a local and moved out at the end, so a throw on the way leaves the caller's object
    // unchanged. The defaults of STGameItemInfo stand in for missing keys.
    STGameItemInfo stInfo;
    stInfo.m_oID = a_oJson.value("m_oID", stInfo.m_oID);
    stInfo.m_oName = a_oJson.value("m_oName", stInfo.m_oName);
    stInfo.m_nValue = a_oJson.value("m_nValue", stInfo.m_nValue);
    stInfo.m_nPrice = a_oJson.value("m_nPrice", stInfo.m_nPrice);
    // A missing price type becomes "NONE", which the check below rejects, so this key is in effect
    // required. The match is case-sensitive: "ads" throws as well.
    auto oPriceType = a_oJson.value("m_ePriceType", std::string("NONE"));
    if (oPriceType == "ADS") {
        stInfo.m_ePriceType = EPriceType::ADS;
    } else if (oPriceType == "COIN") {
        stInfo.m_ePriceType = EPriceType::COIN;
    } else {
        throw nlohmann::json::other_error::create(
            501, "pack \"" + stInfo.m_oID + "\": price type \"" + oPriceType + "\" is neither ADS nor COIN",
            &a_oJson);
    }
    a_stInfo = std::move(stInfo);
}

namespace {

// Returns a copy, so the caller's pack does not depend on the list's lifetime.
STGameItemInfo FindInfo(const std::vector<STGameItemInfo>& a_oList, const std::string& a_oID) {
    auto it = std::find_if(a_oList.begin(), a_oList.end(),
                           [&](const auto& stInfo) { return stInfo.m_oID == a_oID; });
    if (it == a_oList.end()) throw std::out_of_range("no game item pack \"" + a_oID + "\"");
    return *it;
}

} // namespace

STGameItemInfo CGameItemStoreInfoTable::GetGameItemAInfo(const std::string& a_oID) const {
    return FindInfo(m_oGameItemAInfoList, a_oID);
}

STGameItemInfo CGameItemStoreInfoTable::GetGameItemBInfo(const std::string& a_oID) const {
    return FindInfo(m_oGameItemBInfoList, a_oID);
}

void CGameItemStoreInfoTable::Load(const nlohmann::json& a_oData) {
    ReadMember(a_oData, "m_oGameItemAInfoList", m_oGameItemAInfoList);
    ReadMember(a_oData, "m_oGameItemBInfoList", m_oGameItemBInfoList);
}
