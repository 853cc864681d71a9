#include "foundation/FuncReadFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Func::SReadFileResult Func::ReadFileUpTo(const std::filesystem::path& a_oPath, std::size_t a_nMaxBytes) {
    using EError = SReadFileResult::EError;
    SReadFileResult stResult;
    auto Fail = [&](EError a_eError, int a_nErrno) {
        stResult.m_oText.clear();
        stResult.m_eError = a_eError;
        if (a_nErrno != 0) stResult.m_oWhy = std::strerror(a_nErrno);
        return stResult;
    };
    const int nFd = ::open(a_oPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (nFd < 0) return Fail(EError::OPEN, errno);
    struct FdCloser {
        int m_nFd;
        ~FdCloser() { ::close(m_nFd); }
    } oCloser{nFd};
    struct stat stStat {};
    if (::fstat(nFd, &stStat) != 0) return Fail(EError::READ, errno);
    if (stStat.st_size > 0 && static_cast<std::uintmax_t>(stStat.st_size) > a_nMaxBytes)
        return Fail(EError::TOO_LARGE, 0);
    if (stStat.st_size > 0) stResult.m_oText.reserve(static_cast<std::size_t>(stStat.st_size));
    char oBuffer[64 * 1024];
    while (true) {
        const ssize_t nRead = ::read(nFd, oBuffer, sizeof(oBuffer));
        if (nRead < 0) {
            if (errno == EINTR) continue;
            return Fail(EError::READ, errno); // a directory ends here
        }
        if (nRead == 0) return stResult;
        if (static_cast<std::size_t>(nRead) > a_nMaxBytes - stResult.m_oText.size())
            return Fail(EError::TOO_LARGE, 0);
        stResult.m_oText.append(oBuffer, static_cast<std::size_t>(nRead));
    }
}
