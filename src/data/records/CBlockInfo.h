#pragma once
// The block record: one block saved inside a board record, with its value, kind and
// position relative to the board. The position is a plain field mirrored under "PosX",
// "PosY" and "PosZ" when written.
#include "data/records/CBaseInfo.h"
#include "data/records/EBlockKinds.h"
#include "data/records/EBlockType.h"
#include "engine/base/Math.h"

#include <string_view>

class CBlockInfo : public CBaseInfo {
public:
    static constexpr std::string_view KEY_BLOCK_TYPE = "BlockType";
    static constexpr std::string_view KEY_BLOCK_KINDS = "BlockKinds";
    static constexpr std::string_view KEY_POS_X = "PosX";
    static constexpr std::string_view KEY_POS_Y = "PosY";
    static constexpr std::string_view KEY_POS_Z = "PosZ";

    CBlockInfo();

    EBlockType BlockType() const { return GetEnum(KEY_BLOCK_TYPE, EBlockType::NONE); }
    void SetBlockType(EBlockType a_eValue) { SetEnum(KEY_BLOCK_TYPE, a_eValue); }
    EBlockKinds BlockKinds() const { return GetEnum(KEY_BLOCK_KINDS, EBlockKinds::NONE); }
    void SetBlockKinds(EBlockKinds a_eValue) { SetEnum(KEY_BLOCK_KINDS, a_eValue); }
    // The stored copies of Pos (0 while absent).
    float PosX() const { return GetFloat(KEY_POS_X, 0.0f); }
    float PosY() const { return GetFloat(KEY_POS_Y, 0.0f); }
    float PosZ() const { return GetFloat(KEY_POS_Z, 0.0f); }

    // Stores Pos under "PosX", "PosY", "PosZ", in that order.
    void OnBeforeSerialize() override;
    // Sets Pos from the stored copies.
    void OnAfterDeserialize() override;

    eng::Vec3 Pos;

    bool operator==(const CBlockInfo&) const = default;
};
