#pragma once
// The board record: the blocks standing on the board when the game was left, the blocks
// that were falling then (both lists count when deciding whether a saved game exists) and
// the position of the board root.
#include "data/records/CBaseInfo.h"
#include "data/records/CBlockInfo.h"
#include "data/records/EBlockType.h"
#include "engine/base/Math.h"

#include <string_view>
#include <vector>

class CBoardInfo : public CBaseInfo {
public:
    static constexpr std::string_view KEY_IS_BUY_BOOST_ITEM_B = "IsBuyBoostItemB";
    static constexpr std::string_view KEY_START_BLOCK_TYPE = "StartBlockType";
    static constexpr std::string_view KEY_POS_X = "PosX";
    static constexpr std::string_view KEY_POS_Y = "PosY";
    static constexpr std::string_view KEY_POS_Z = "PosZ";

    CBoardInfo();

    bool IsBuyBoostItemB() const { return GetBool(KEY_IS_BUY_BOOST_ITEM_B, false); }
    void SetIsBuyBoostItemB(bool a_bValue) { SetBool(KEY_IS_BUY_BOOST_ITEM_B, a_bValue); }
    // The value of the block that was ready to shoot when the game was saved.
    EBlockType StartBlockType() const { return GetEnum(KEY_START_BLOCK_TYPE, EBlockType::NONE); }
    void SetStartBlockType(EBlockType a_eValue) { SetEnum(KEY_START_BLOCK_TYPE, a_eValue); }
    // The stored copies of Pos (0 while absent).
    float PosX() const { return GetFloat(KEY_POS_X, 0.0f); }
    float PosY() const { return GetFloat(KEY_POS_Y, 0.0f); }
    float PosZ() const { return GetFloat(KEY_POS_Z, 0.0f); }

    // Stores Pos under "PosX", "PosY", "PosZ", in that order.
    void OnBeforeSerialize() override;
    // Sets Pos from the stored copies.
    void OnAfterDeserialize() override;

    // A saved game exists while either list holds a block; clearing the saved game empties both.
    bool HasSavedGame() const { return !BlockInfoList.empty() || !DropBlockInfoList.empty(); }
    void ClearSavedGame() {
        BlockInfoList.clear();
        DropBlockInfoList.clear();
    }

    std::vector<CBlockInfo> BlockInfoList;
    std::vector<CBlockInfo> DropBlockInfoList;
    eng::Vec3 Pos;

    bool operator==(const CBoardInfo&) const = default;
};
