#pragma once
// The two game items used during play.
#include <cstdint>

enum class EGameItemType : std::int32_t { NONE = -1, ITEM_A, ITEM_B, MAX_VALUE };
