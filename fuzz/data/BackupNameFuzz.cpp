// The backup-name reader on arbitrary file names: a name it takes apart is exactly the name
// the game gives a copy of that file at that time.
#include "data/storage/FuncBackup.h"
#include "data/storage/FuncFile.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_pData, std::size_t a_nSize) {
    const std::string_view oName(reinterpret_cast<const char*>(a_pData), a_nSize);
    if (std::optional<Func::STBackupName> oParts = Func::ParseBackupName(oName)) {
        const std::string oTime = oParts->m_nSerial == 1
                                      ? oParts->m_oTimeStamp
                                      : fmt::format("{0} {1}", oParts->m_oTimeStamp, oParts->m_nSerial);
        if (Func::GetBackupFilename(oParts->m_oFilename, oTime) != oName) std::abort();
    }
    return 0;
}
