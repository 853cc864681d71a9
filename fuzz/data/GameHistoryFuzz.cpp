// The game history's reader on any bytes: a history within its bounds that reads back the
// same from its own text, or a reason, never a crash.
#include "data/records/CGameHistory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    std::string oError;
    const auto oHistory =
        CGameHistory::FromText(std::string_view(reinterpret_cast<const char*>(a_pData), a_nSize), oError);
    if (oHistory.has_value() == !oError.empty()) std::abort();
    if (!oHistory) return 0;
    if (oHistory->Games().size() > CGameHistory::MAX_NUM_GAMES) std::abort();
    std::string oAgainError;
    if (CGameHistory::FromText(oHistory->ToText(), oAgainError) != oHistory) std::abort();
    return 0;
}
