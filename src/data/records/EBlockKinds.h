#pragma once
// What a block is: a number block or the special coin block. Stored as its integer value.
#include <cstdint>

enum class EBlockKinds : std::int32_t { NONE = -1, NORMAL = 0, COIN = 1, MAX_VALUE = 2 };
