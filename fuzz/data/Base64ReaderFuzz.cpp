// The Base64 reader on arbitrary text: it returns bytes or throws CSaveFileError, and the
// bytes it returns encode to text that reads back to the same bytes.
#include "data/codec/CBase64.h"
#include "data/storage/CSaveFileError.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    const std::string_view oText(reinterpret_cast<const char*>(a_pData), a_nSize);
    try {
        const std::vector<std::uint8_t> oBytes = CBase64::Decode(oText);
        if (oBytes.size() > a_nSize) std::abort();
        if (CBase64::Decode(CBase64::Encode(oBytes)) != oBytes) std::abort();
    } catch (const CSaveFileError&) {
    }
    return 0;
}
