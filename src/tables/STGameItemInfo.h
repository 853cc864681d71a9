#pragma once
// One pack of the item shop: how many items it grants and how it is paid.
#include <nlohmann/json_fwd.hpp>
#include <string>

// How a pack is paid: by watching a rewarded advertisement, or with coins.
enum class EPriceType { NONE = -1, ADS, COIN, MAX_VALUE };

struct STGameItemInfo {
    std::string m_oID;   // unique within its list
    std::string m_oName; // shown in the shop
    int m_nValue = 0;    // items granted
    int m_nPrice = 0;    // coins, for COIN packs
    EPriceType m_ePriceType = EPriceType::NONE;

    friend bool operator==(const STGameItemInfo&, const STGameItemInfo&) = default;
};

// Data-asset form: {"m_oID": "...", "m_oName": "...", "m_nValue": 1, "m_nPrice": 100,
// "m_ePriceType": "COIN"}; the price type is "ADS" or "COIN". Missing members keep their
// defaults; a member of the wrong type or an unknown price type throws.
void from_json(const nlohmann::json& a_oJson, STGameItemInfo& a_stInfo);
