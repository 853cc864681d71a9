#include "data/storage/CWritableDirLock.h"

#include "data/storage/CSaveFileError.h"
#include "data/storage/FuncFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

const char* const CWritableDirLock::LOCK_FILE_NAME = "";

// The lock is flock on the folder itself.
std::optional<int> CWritableDirLock::LockFolder(const std::filesystem::path& a_oDirectory) {
    // Opening an existing folder changes nothing in it, so a refused copy touches no file.
    int nFd = ::open(a_oDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nFd < 0 && errno == ENOENT) {
        Func::CreateDirectory(a_oDirectory);
        nFd = ::open(a_oDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (nFd < 0) {
        throw CSaveFileError(
            fmt::format("cannot open {0}: {1}", a_oDirectory.string(), std::strerror(errno)));
    }
    while (::flock(nFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int nError = errno;
        ::close(nFd);
        if (nError == EWOULDBLOCK) return std::nullopt;
        throw CSaveFileError(
            fmt::format("cannot lock {0}: {1}", a_oDirectory.string(), std::strerror(nError)));
    }
    return nFd;
}

void CWritableDirLock::Unlock(int a_nFd) {
    ::close(a_nFd); // closing the last descriptor releases the lock
}

CWritableDirLock::STIdentity CWritableDirLock::LockedIdentity(int a_nFd, const std::filesystem::path&) {
    struct stat stLocked {};
    if (::fstat(a_nFd, &stLocked) != 0) return {};
    return {static_cast<std::uint64_t>(stLocked.st_dev), static_cast<std::uint64_t>(stLocked.st_ino)};
}

std::optional<CWritableDirLock::STIdentity>
CWritableDirLock::IdentityOf(const std::filesystem::path& a_oDirectory) {
    struct stat stNow {};
    if (::stat(a_oDirectory.c_str(), &stNow) != 0) return std::nullopt;
    return STIdentity{static_cast<std::uint64_t>(stNow.st_dev), static_cast<std::uint64_t>(stNow.st_ino)};
}
