#pragma once
// Positions and boxes in board units, and the board's grid: columns by x, the centres of
// columns and rows. The arithmetic is the engine's vector arithmetic component by
// component, so a position computed here equals the one a block's transform holds.
#include "game/board/KBoardDefine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

struct STBoardVec {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr STBoardVec operator+(STBoardVec a_stOther) const {
        return {x + a_stOther.x, y + a_stOther.y, z + a_stOther.z};
    }
    constexpr STBoardVec operator-(STBoardVec a_stOther) const {
        return {x - a_stOther.x, y - a_stOther.y, z - a_stOther.z};
    }
    constexpr STBoardVec operator*(float a_fScale) const {
        return {x * a_fScale, y * a_fScale, z * a_fScale};
    }
    constexpr bool operator==(const STBoardVec&) const = default;
};

// An axis-aligned box; the tests include the edges.
struct STBoardBox {
    STBoardVec m_stCenter;
    STBoardVec m_stHalfSize;

    bool Contains(const STBoardVec& a_stPos) const {
        return std::fabs(a_stPos.x - m_stCenter.x) <= m_stHalfSize.x &&
               std::fabs(a_stPos.y - m_stCenter.y) <= m_stHalfSize.y;
    }
    bool Intersects(const STBoardBox& a_stOther) const {
        return std::fabs(a_stOther.m_stCenter.x - m_stCenter.x) <=
                   m_stHalfSize.x + a_stOther.m_stHalfSize.x &&
               std::fabs(a_stOther.m_stCenter.y - m_stCenter.y) <= m_stHalfSize.y + a_stOther.m_stHalfSize.y;
    }
};

namespace Board {

// The column under x, clamped to 0..4 (NaN gives 0).
inline int ColumnOf(float a_fPosX, float a_fTotalWidth = KDefine::GS_DEF_TOTAL_WIDTH) {
    const float left = (KDefine::GS_WIDTH_BOARD_FRAME - a_fTotalWidth) / 2;
    const float column = std::floor((a_fPosX - left) / KDefine::GS_PITCH_BLOCK);
    if (!(column >= 0)) return 0; // NaN too
    return static_cast<int>(std::min(column, static_cast<float>(KDefine::GS_NUM_BLOCKS_ON_ROW - 1)));
}
// The centre x of a column.
inline float ColumnX(int a_nCol, float a_fTotalWidth = KDefine::GS_DEF_TOTAL_WIDTH) {
    const float left = (KDefine::GS_WIDTH_BOARD_FRAME - a_fTotalWidth) / 2;
    return a_nCol * KDefine::GS_PITCH_BLOCK + KDefine::GS_WIDTH_BLOCK / 2 + left;
}
// The centre y of a row (rows from 0 at the base: 58.5, 175.5, ...; floor rows -1 and -2).
inline float RowY(int a_nRow) {
    return KDefine::GS_HEIGHT_BLOCK / 2 + KDefine::GS_V_OFFSET_BLOCK / 2 + KDefine::GS_PITCH_BLOCK * a_nRow;
}
// The position with x moved to the centre of its column.
STBoardVec SnapToColumn(const STBoardVec& a_stPos, float a_fTotalWidth = KDefine::GS_DEF_TOTAL_WIDTH);
// The row of the board (0 to 5) whose centre is nearest to y; none outside the rows.
std::optional<int> NearestRow(float a_fPosY);
// 112 x 112 around the position, and the same 2.5 larger on each side.
inline STBoardBox BlockBox(const STBoardVec& a_stPos) {
    return {a_stPos, {KDefine::GS_HALF_WIDTH_BLOCK, KDefine::GS_HALF_HEIGHT_BLOCK, 0}};
}
inline STBoardBox OffsetBlockBox(const STBoardVec& a_stPos) {
    const float offset = KDefine::GS_OFFSET_BOUNDING_BOX;
    return {a_stPos, {KDefine::GS_HALF_WIDTH_BLOCK + offset, KDefine::GS_HALF_HEIGHT_BLOCK + offset, 0}};
}
// Fuzzy equality of floats (relative 1e-6), as the board's comparisons use it.
inline bool IsNearlyEqual(float a_fLhs, float a_fRhs) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a_fLhs), std::fabs(a_fRhs)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a_fLhs - a_fRhs) < tolerance;
}

} // namespace Board
