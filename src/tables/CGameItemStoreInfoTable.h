#pragma once
// The packs of the two game items offered by the item shop, in the order the shop shows
// them. Read-only at run time.
#include "tables/CScriptableObj.h"
#include "tables/STGameItemInfo.h"

#include <vector>

class CGameItemStoreInfoTable : public CScriptableObj<CGameItemStoreInfoTable> {
public:
    const std::vector<STGameItemInfo>& GameItemAInfoList() const { return m_oGameItemAInfoList; }
    const std::vector<STGameItemInfo>& GameItemBInfoList() const { return m_oGameItemBInfoList; }

    // The first pack with exactly this identifier. Throws std::out_of_range when no pack
    // has it; callers pass identifiers taken from the lists.
    STGameItemInfo GetGameItemAInfo(const std::string& a_oID) const;
    STGameItemInfo GetGameItemBInfo(const std::string& a_oID) const;

protected:
    void Load(const nlohmann::json& a_oData) override;

private:
    std::vector<STGameItemInfo> m_oGameItemAInfoList;
    std::vector<STGameItemInfo> m_oGameItemBInfoList;
};
