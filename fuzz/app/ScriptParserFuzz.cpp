// The --script parser on any bytes: every line is a command or a reported error, never a
// crash, and every command it returns is one a runner can carry out.
#include "app/Script.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    const kestrova::ScriptParseResult oResult =
        kestrova::ParseScript(std::string_view(reinterpret_cast<const char*>(a_pData), a_nSize));
    for (const kestrova::ScriptCommand& oCommand : oResult.commands) {
        if (!std::isfinite(oCommand.seconds) || oCommand.seconds < 0 || oCommand.index < 1 ||
            oCommand.text.size() > kestrova::kMaxScriptLineLength)
            std::abort();
    }
    return 0;
}
