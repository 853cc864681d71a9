#pragma once
// What a floating text counts: score (no icon) or coins (coin icon beside it).
#include <cstdint>

enum class ETextType : std::int32_t { NONE = -1, SCORE, COIN, MAX_VALUE };
