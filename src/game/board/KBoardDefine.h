#pragma once
// The board's rules in numbers: its geometry in board units (the frame of the board root,
// x to the right, y up from the base line), the shot's and the falls' speeds, the merge
// timings and the values that widen the next-value list. Part of the KDefine constants;
// the game scene's own (templates, sounds, layers) are in game/base/KGameDefine.h.
#include "data/records/EBlockType.h"

namespace KDefine {

inline constexpr int GS_NUM_BLOCKS_ON_ROW = 5;
inline constexpr int GS_MAX_NUM_BLOCKS_ON_COL = 6;
inline constexpr int GS_DEF_NUM_BOARD_BLOCKS_ON_COL = 2;
inline constexpr float GS_WIDTH_BLOCK = 112;
inline constexpr float GS_HEIGHT_BLOCK = 112;
inline constexpr float GS_H_OFFSET_BLOCK = 5;
inline constexpr float GS_V_OFFSET_BLOCK = 5;
inline constexpr float GS_PITCH_BLOCK = GS_WIDTH_BLOCK + GS_H_OFFSET_BLOCK;
inline constexpr float GS_HALF_WIDTH_BLOCK = GS_WIDTH_BLOCK / 2;
inline constexpr float GS_HALF_HEIGHT_BLOCK = GS_HEIGHT_BLOCK / 2;
inline constexpr float GS_OFFSET_BOUNDING_BOX = 2.5f;
inline constexpr float GS_DEF_TOTAL_WIDTH = 5 * GS_WIDTH_BLOCK + 4 * GS_H_OFFSET_BLOCK;
inline constexpr float GS_DEF_TOTAL_HEIGHT = 2 * GS_HEIGHT_BLOCK + GS_V_OFFSET_BLOCK;
// The width of the board frame (the reference screen's); the columns stand centred in it.
inline constexpr float GS_WIDTH_BOARD_FRAME = 720;
// The height of the six rows with their gaps: a number block whose top passes it stands
// in the top row.
inline constexpr float GS_MAX_HEIGHT_BOARD = 6 * GS_HEIGHT_BLOCK + 5 * GS_V_OFFSET_BLOCK;
// Blocks at or above this height are the half of the board a continue clears.
inline constexpr float GS_MIN_HEIGHT_REMOVE_BLOCK = 351;
inline constexpr float GS_POS_X_FIRST_SHOOT_BLOCK = 360;

// --- speeds (board units per second; y is negative toward the base)
inline constexpr float GS_DEF_VELOCITY_Y_SHOOT_BLOCK = -8;
inline constexpr float GS_EXTRA_VELOCITY_Y_SHOOT_BLOCK = -0.1f;
inline constexpr float GS_MAX_EXTRA_VELOCITY_Y_SHOOT_BLOCK = -50;
inline constexpr float GS_MAX_VELOCITY_Y_SHOOT_BLOCK = -3000;
inline constexpr float GS_VELOCITY_Y_DROP_BLOCK = 1000;

// --- timings (seconds of game time)
inline constexpr float GS_DELAY_MERGE_ANIMATION = 0.15f;
inline constexpr float GS_DELAY_COMBO_MERGE_ANIMATION = 0.15f;
inline constexpr float GS_DURATION_MERGE_ANIMATION = 0.15f;
inline constexpr float GS_MAX_TIME_COMBO = 1;
inline constexpr float GS_DELTA_TIME_SPECIAL_BLOCK = 30;
inline constexpr float GS_DELTA_TIME_CELEBRATION = 2.5f;

// --- values
inline constexpr EBlockType GS_MIN_BLOCK_TYPE_CELEBRATION = EBlockType::BLOCK_TYPE_I;
inline constexpr EBlockType GS_MIN_BLOCK_TYPE_ADD_F = EBlockType::BLOCK_TYPE_J;
inline constexpr EBlockType GS_MIN_BLOCK_TYPE_ADD_G = EBlockType::BLOCK_TYPE_K;

} // namespace KDefine
