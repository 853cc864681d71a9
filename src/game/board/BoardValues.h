#pragma once
// The values a number block can carry.
#include "data/records/EBlockType.h"

#include <cstdint>

namespace Board {

// A value from 2 to 67108864.
constexpr bool IsNumberValue(EBlockType a_eValue) {
    return a_eValue >= EBlockType::BLOCK_TYPE_A && a_eValue <= EBlockType::BLOCK_TYPE_Z;
}

// A power of two from 2 to 67108864.
constexpr bool IsValidNumberValue(std::int64_t a_nValue) {
    return a_nValue >= static_cast<std::int64_t>(EBlockType::BLOCK_TYPE_A) &&
           a_nValue <= static_cast<std::int64_t>(EBlockType::BLOCK_TYPE_Z) &&
           (a_nValue & (a_nValue - 1)) == 0;
}

} // namespace Board
