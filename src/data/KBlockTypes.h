#pragma once
// PROVISIONAL: the block value and kind enumerations, until their shared header exists.
#include <cstdint>

enum class EBlockType : std::int32_t {
    NONE = -1,
    BG = 0,
    BOARD = 1,
    BLOCK_TYPE_A = 1 << 1,
    MAX_VALUE = 67108865,
};

enum class EBlockKinds : std::int32_t { NONE = -1, NORMAL = 0, COIN = 1, MAX_VALUE = 2 };
