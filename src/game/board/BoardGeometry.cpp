#include "game/board/BoardGeometry.h"

namespace Board {

STBoardVec SnapToColumn(const STBoardVec& a_stPos, float a_fTotalWidth) {
    return {ColumnX(ColumnOf(a_stPos.x, a_fTotalWidth), a_fTotalWidth), a_stPos.y, a_stPos.z};
}

std::optional<int> NearestRow(float a_fPosY) {
    if (!std::isfinite(a_fPosY)) return std::nullopt;
    const float row = std::round((a_fPosY - RowY(0)) / KDefine::GS_PITCH_BLOCK);
    if (row < 0 || row >= KDefine::GS_MAX_NUM_BLOCKS_ON_COL) return std::nullopt;
    return static_cast<int>(row);
}

} // namespace Board
