#include "game/block/FuncBlock.h"

#include "engine/render/Sprite.h"
#include "game/base/KGameDefine.h"
#include "game/block/CBlock.h"
#include "game/board/BoardGeometry.h"
#include "game/board/BoardValues.h"

#include <fmt/format.h>

namespace Func {

bool IsNumberBlockType(EBlockType a_eBlockType) {
    return Board::IsNumberValue(a_eBlockType);
}

bool IsValidNumberBlockType(std::int64_t a_nValue) {
    return Board::IsValidNumberValue(a_nValue);
}

int GetBlockBoardIndex(const eng::Vec3& a_stPos, float a_fTotalWidth) {
    return Board::ColumnOf(a_stPos.x, a_fTotalWidth);
}

float GetBlockBoardPosX(int a_nIndex, float a_fTotalWidth) {
    return Board::ColumnX(a_nIndex, a_fTotalWidth);
}

eng::Vec3 GetBlockBoardPos(const eng::Vec3& a_stPos, float a_fTotalWidth) {
    return {GetBlockBoardPosX(GetBlockBoardIndex(a_stPos, a_fTotalWidth), a_fTotalWidth), a_stPos.y,
            a_stPos.z};
}

float GetBlockBoardPosY(int a_nRow) {
    return Board::RowY(a_nRow);
}

std::string GetBlockSpriteName(EBlockType a_eBlockType, EBlockKinds a_eBlockKinds) {
    // Tested before the value, so a coin block has the coin face whatever its number.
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
