// The window state file's reader on any bytes: a placement within its bounds, or a reason,
// never a crash.
#include "app/WindowStateFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    const kestrova::WindowStateRead oRead =
        kestrova::ParseWindowState(std::string_view(reinterpret_cast<const char*>(a_pData), a_nSize));
    if (oRead.placement.has_value() == !oRead.error.empty()) std::abort();
    if (oRead.placement && (oRead.placement->width < 64 || oRead.placement->height > 16384)) std::abort();
    return 0;
}
