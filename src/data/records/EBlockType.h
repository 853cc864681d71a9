#pragma once
// The number written on a block: -1 none, 0 a column background, 1 a cell background
// (floor cells and the coin block), then the powers of two 2^1 to 2^26. Saved records
// store it as its integer value.
#include <cstdint>

enum class EBlockType : std::int32_t {
    NONE = -1,
    BG = 0,
    BOARD = 1,
    BLOCK_TYPE_A = 1 << 1,
    BLOCK_TYPE_B = 1 << 2,
    BLOCK_TYPE_C = 1 << 3,
    BLOCK_TYPE_D = 1 << 4,
    BLOCK_TYPE_E = 1 << 5,
    BLOCK_TYPE_F = 1 << 6,
    BLOCK_TYPE_G = 1 << 7,
    BLOCK_TYPE_H = 1 << 8,
    BLOCK_TYPE_I = 1 << 9,
    BLOCK_TYPE_J = 1 << 10,
    BLOCK_TYPE_K = 1 << 11,
    BLOCK_TYPE_L = 1 << 12,
    BLOCK_TYPE_M = 1 << 13,
    BLOCK_TYPE_N = 1 << 14,
    BLOCK_TYPE_O = 1 << 15,
    BLOCK_TYPE_P = 1 << 16,
    BLOCK_TYPE_Q = 1 << 17,
    BLOCK_TYPE_R = 1 << 18,
    BLOCK_TYPE_S = 1 << 19,
    BLOCK_TYPE_T = 1 << 20,
    BLOCK_TYPE_U = 1 << 21,
    BLOCK_TYPE_V = 1 << 22,
    BLOCK_TYPE_W = 1 << 23,
    BLOCK_TYPE_X = 1 << 24,
    BLOCK_TYPE_Y = 1 << 25,
    BLOCK_TYPE_Z = 1 << 26,
    MAX_VALUE = 67108865,
};
