// Feeds arbitrary text as a translated format. Filling it must return a text (the
// format itself when it is bad), never throw, and the placeholder rewrite must keep every
// byte outside the rewritten placeholders.
#include "tables/FuncLocalize.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    const std::string oFormat(reinterpret_cast<const char*>(a_pData), a_nSize);
    const std::string oRewritten = Func::ToFmtFormat(oFormat);
    if (oFormat.find(':') == std::string::npos && oRewritten != oFormat) std::abort();
    Func::FormatString(oFormat, 7, std::string("text"), 2.5);
    return 0;
}
