#include "data/storage/CWritableDirLock.h"

#include "data/storage/CSaveFileError.h"
#include "data/storage/FuncFile.h"
#include "foundation/FuncReplaceFile.h"
#include "foundation/FuncWriteGuard.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

struct CWritableDirLock::STHeld {
    fs::path m_oPath; // lexically normal, without a trailing separator
    dev_t m_nDevice = 0;
    ino_t m_nInode = 0;
    std::atomic<bool> m_bIsLost = false; // once lost, for the rest of the run

    bool IsInside(const fs::path& a_oPath) const {
        const fs::path oPath = a_oPath.lexically_normal();
        return std::mismatch(m_oPath.begin(), m_oPath.end(), oPath.begin(), oPath.end()).first ==
               m_oPath.end();
    }
    // The guard: refuses the paths inside the folder once the path names another folder or
    // none (device and inode compared before each write).
    std::optional<std::string> Refusal(const fs::path& a_oPath) {
        if (!IsInside(a_oPath)) return std::nullopt;
        if (!m_bIsLost) {
            struct stat stNow {};
            const bool bIsSame =
                ::stat(m_oPath.c_str(), &stNow) == 0 && stNow.st_dev == m_nDevice && stNow.st_ino == m_nInode;
            if (bIsSame) return std::nullopt;
            m_bIsLost = true;
        }
        return fmt::format("the game stopped writing in {0}", m_oPath.string());
    }
};

namespace {
fs::path WithoutTrailingSeparator(const fs::path& a_oPath) {
    fs::path oPath = a_oPath.lexically_normal();
    return oPath.has_filename() ? oPath : oPath.parent_path();
}
} // namespace

std::optional<CWritableDirLock> CWritableDirLock::Acquire(const fs::path& a_oDirectory) {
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
    auto oHeld = std::make_shared<STHeld>();
    oHeld->m_oPath = WithoutTrailingSeparator(a_oDirectory);
    struct stat stLocked {};
    if (::fstat(nFd, &stLocked) == 0) {
        oHeld->m_nDevice = stLocked.st_dev;
        oHeld->m_nInode = stLocked.st_ino;
    }
    CWritableDirLock oLock(nFd, oHeld);
    Func::SetWriteGuard([oHeld](const fs::path& a_oPath) { return oHeld->Refusal(a_oPath); });
    Func::RemoveStaleTempFiles(a_oDirectory);
    return oLock;
}

CWritableDirLock::CWritableDirLock(int a_nFd, std::shared_ptr<STHeld> a_oHeld)
    : m_nFd(a_nFd), m_oHeld(std::move(a_oHeld)) {}

CWritableDirLock::CWritableDirLock(CWritableDirLock&& a_oOther) noexcept
    : m_nFd(std::exchange(a_oOther.m_nFd, -1)), m_oHeld(std::move(a_oOther.m_oHeld)) {}

CWritableDirLock& CWritableDirLock::operator=(CWritableDirLock&& a_oOther) noexcept {
    if (this != &a_oOther) {
        Release();
        m_nFd = std::exchange(a_oOther.m_nFd, -1);
        m_oHeld = std::move(a_oOther.m_oHeld);
    }
    return *this;
}

CWritableDirLock::~CWritableDirLock() {
    Release();
}

void CWritableDirLock::Release() {
    if (m_oHeld) Func::SetWriteGuard(nullptr);
    m_oHeld.reset();
    if (m_nFd >= 0) ::close(m_nFd); // closing the last descriptor releases the lock
    m_nFd = -1;
}
