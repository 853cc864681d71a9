#include "game/block/FuncBlock.h"

#include "engine/render/Sprite.h"
#include "game/base/KGameDefine.h"
#include "game/block/CBlock.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Func {

bool IsNumberBlockType(EBlockType a_eBlockType) {
    return a_eBlockType >= EBlockType::BLOCK_TYPE_A && a_eBlockType <= EBlockType::BLOCK_TYPE_Z;
}

bool IsValidNumberBlockType(std::int64_t a_nValue) {
    return a_nValue >= static_cast<std::int64_t>(EBlockType::BLOCK_TYPE_A) &&
           a_nValue <= static_cast<std::int64_t>(EBlockType::BLOCK_TYPE_Z) &&
           (a_nValue & (a_nValue - 1)) == 0;
}

int GetBlockBoardIndex(const eng::Vec3& a_stPos, float a_fTotalWidth) {
    const float left = (KDefine::B_SCREEN_WIDTH - a_fTotalWidth) / 2;
    const float column = std::floor((a_stPos.x - left) / KDefine::GS_PITCH_BLOCK);
    if (!(column >= 0)) return 0; // NaN too
    return static_cast<int>(std::min(column, static_cast<float>(KDefine::GS_NUM_BLOCKS_ON_ROW - 1)));
}

float GetBlockBoardPosX(int a_nIndex, float a_fTotalWidth) {
    const float left = (KDefine::B_SCREEN_WIDTH - a_fTotalWidth) / 2;
    return a_nIndex * KDefine::GS_PITCH_BLOCK + KDefine::GS_WIDTH_BLOCK / 2 + left;
}

eng::Vec3 GetBlockBoardPos(const eng::Vec3& a_stPos, float a_fTotalWidth) {
    return {GetBlockBoardPosX(GetBlockBoardIndex(a_stPos, a_fTotalWidth), a_fTotalWidth), a_stPos.y,
            a_stPos.z};
}

float GetBlockBoardPosY(int a_nRow) {
    // Row 0 stands on the base line with half a gap below it: 58.5, 175.5, ...; the floor
    // rows continue downward, -58.5 and -175.5.
    return KDefine::GS_HEIGHT_BLOCK / 2 + KDefine::GS_V_OFFSET_BLOCK / 2 + KDefine::GS_PITCH_BLOCK * a_nRow;
}

std::string GetBlockSpriteName(EBlockType a_eBlockType, EBlockKinds a_eBlockKinds) {
    if (a_eBlockKinds == EBlockKinds::COIN) return std::string(KDefine::GS_IMG_PATH_BLOCK_COIN);
    if (!IsNumberBlockType(a_eBlockType))
        return fmt::format(fmt::runtime(KDefine::GS_IMG_PATH_FORMAT_BLOCK), "BG");
    if (a_eBlockType <= KDefine::GS_MAX_BLOCK_TYPE_SPRITE)
        return fmt::format(fmt::runtime(KDefine::GS_IMG_PATH_FORMAT_BLOCK), static_cast<int>(a_eBlockType));
    return std::string(KDefine::GS_IMG_PATH_BLOCK_MAX);
}

std::string GetPlainBlockSpriteName(EBlockType a_eBlockType) {
    if (a_eBlockType <= KDefine::GS_MAX_BLOCK_TYPE_SPRITE)
        return fmt::format(fmt::runtime(KDefine::GS_IMG_PATH_FORMAT_BLOCK_PLAIN),
                           static_cast<int>(a_eBlockType));
    return std::string(KDefine::GS_IMG_PATH_BLOCK_PLAIN_MAX);
}

std::shared_ptr<const eng::Sprite> GetBlockSprite(EBlockType a_eBlockType, EBlockKinds a_eBlockKinds) {
    // Faces live in the sprite atlases, found by name.
    return eng::Sprite::Find(GetBlockSpriteName(a_eBlockType, a_eBlockKinds));
}

CBlockInfo ConvertBlockToInfo(const CBlock* a_oBlock) {
    CBlockInfo info;
    info.SetBlockType(a_oBlock->BlockType);
    info.SetBlockKinds(a_oBlock->BlockKinds);
    info.Pos = a_oBlock->Pos();
    return info;
}

} // namespace Func
