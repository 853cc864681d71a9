#pragma once
// The board's geometry and the blocks' looks, as free functions of Func: columns by x,
// column centres, face sprites, block records.
#include "data/records/CBlockInfo.h"
#include "data/records/EBlockKinds.h"
#include "data/records/EBlockType.h"
#include "engine/base/Math.h"

#include <memory>

namespace eng {
class Sprite;
}
class CBlock;

namespace Func {

// A value from 2 to 67108864.
bool IsNumberBlockType(EBlockType a_eBlockType);
// A power of two from 2 to 67108864 (a value a number block can carry).
bool IsValidNumberBlockType(std::int64_t a_nValue);
// The column under x, clamped to 0..4.
int GetBlockBoardIndex(const eng::Vec3& a_stPos, float a_fTotalWidth);
// The centre x of the column.
float GetBlockBoardPosX(int a_nIndex, float a_fTotalWidth);
// The position with x moved to the centre of its column.
eng::Vec3 GetBlockBoardPos(const eng::Vec3& a_stPos, float a_fTotalWidth);
// The centre y of a row (rows from 0 at the base; floor rows -1 and -2).
float GetBlockBoardPosY(int a_nRow);
// The face sprite's name of a value and kind, and the sprite itself.
std::string GetBlockSpriteName(EBlockType a_eBlockType, EBlockKinds a_eBlockKinds);
std::shared_ptr<const eng::Sprite> GetBlockSprite(EBlockType a_eBlockType, EBlockKinds a_eBlockKinds);
// The face of a number value without the number drawn on it, for a face a text labels.
std::string GetPlainBlockSpriteName(EBlockType a_eBlockType);
// A block record of the block's value, kind and board position.
CBlockInfo ConvertBlockToInfo(const CBlock* a_oBlock);

} // namespace Func
