#include "foundation/FuncReplaceFile.h"

#include "engine/core/Application.h"
#include "foundation/FuncWriteGuard.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Collisions of 64 random bits are left to chance only this often before giving up.
constexpr int MAX_CREATE_ATTEMPTS = 16;

[[noreturn]] void Fail(std::string_view a_oWhat, const fs::path& a_oPath, int a_nErrno) {
    throw std::system_error(a_nErrno, std::generic_category(),
                            fmt::format("{0} {1}", a_oWhat, a_oPath.string()));
}

// A new file of its own: O_EXCL fails on any existing name, a symbolic link included.
int CreateTempFile(const fs::path& a_oPath, fs::path& a_oTempPath) {
    for (int i = 0;; ++i) {
        a_oTempPath = Func::ReplaceTempPathFor(a_oPath);
        int nFd = ::open(a_oTempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (nFd >= 0) return nFd;
        if (errno != EEXIST || i + 1 == MAX_CREATE_ATTEMPTS) Fail("cannot create", a_oTempPath, errno);
    }
}

void WriteAll(int a_nFd, std::string_view a_oData, const fs::path& a_oPath) {
    const char* pData = a_oData.data();
    std::size_t nSize = a_oData.size();
    while (nSize > 0) {
        ssize_t nWritten = ::write(a_nFd, pData, nSize);
        if (nWritten < 0) {
            if (errno == EINTR) continue;
            Fail("cannot write", a_oPath, errno);
        }
        pData += nWritten;
        nSize -= static_cast<std::size_t>(nWritten);
    }
}

// Makes the rename durable; a failure only weakens durability.
void SyncDirectory(const fs::path& a_oDirectory) {
    int nFd = ::open(a_oDirectory.empty() ? "." : a_oDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nFd < 0) return;
    ::fsync(nFd);
    ::close(nFd);
}

} // namespace

void Func::ReplaceFile(const fs::path& a_oFilepath, std::string_view a_oData) {
    CheckWriteGuard(a_oFilepath);
    fs::path oTempPath;
    const int nFd = CreateTempFile(a_oFilepath, oTempPath);
    try {
        WriteAll(nFd, a_oData, oTempPath);
        if (::fsync(nFd) != 0) Fail("cannot flush", oTempPath, errno);
        if (::close(nFd) != 0) {
            const int nError = errno;
            ::unlink(oTempPath.c_str());
            Fail("cannot write", oTempPath, nError);
        }
    } catch (const std::system_error&) {
        ::close(nFd);
        ::unlink(oTempPath.c_str());
        throw;
    }
    if (::rename(oTempPath.c_str(), a_oFilepath.c_str()) != 0) {
        const int nError = errno;
        ::unlink(oTempPath.c_str());
        Fail("cannot replace", a_oFilepath, nError);
    }
    SyncDirectory(a_oFilepath.parent_path());
    eng::Application::FlushStorage();
}
