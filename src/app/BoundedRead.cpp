#include "app/BoundedRead.h"

#include "foundation/FuncReadFile.h"

#include <fmt/format.h>

namespace kestrova {

BoundedReadResult ReadFileUpTo(const std::filesystem::path& a_oPath, std::size_t a_nMaxBytes,
                               const char* a_pWhat) {
    using EError = Func::SReadFileResult::EError;
    Func::SReadFileResult read = Func::ReadFileUpTo(a_oPath, a_nMaxBytes);
    BoundedReadResult r;
    if (read.m_eError == EError::NONE) {
        r.text = std::move(read.m_oText);
        return r;
    }
    const std::string why =
        read.m_eError == EError::TOO_LARGE ? fmt::format("longer than {} bytes", a_nMaxBytes) : read.m_oWhy;
    r.error = fmt::format("cannot read {} {}: {}", a_pWhat, a_oPath.string(), why);
    return r;
}

} // namespace kestrova
