/*
 * Turns an flock on the folder's descriptor into a move-only object: Acquire opens the folder,
 * tries the lock without blocking and hands the descriptor over, and closing it gives the lock up.
 * A moved-from object holds -1 and closes nothing.
 */
#include "data/storage/CWritableDirLock.h"

#include "data/storage/CSaveFileError.h"
#include "data/storage/FuncFile.h"
#include "foundation/FuncReplaceFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

std::optional<CWritableDirLock> CWritableDirLock::Acquire(const std::filesystem::path& a_oDirectory) {
    // Opening an existing folder changes nothing in it, so a refused copy touches no file.
    int nFd = ::open(a_oDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nFd < 0 && errno == ENOENT) {
        Func::CreateDirectory(a_oDirectory);
        // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, and with it
        // the lock.
        nFd = ::open(a_oDirectory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (nFd < 0) {
        throw CSaveFileError(
            fmt::format("cannot open {0}: {1}", a_oDirectory.string(), std::strerror(errno)));
    }
    while (::flock(nFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Saved first, since close may change errno.
        const int nError = errno;
        ::close(nFd);
        if (nError == EWOULDBLOCK) return std::nullopt;
        throw CSaveFileError(
            fmt::format("cannot lock {0}: {1}", a_oDirectory.string(), std::strerror(nError)));
    }
    // Owns the descriptor before the cleanup, so an exception there still closes it.
    CWritableDirLock oLock(nFd);
    Func::RemoveStaleTempFiles(a_oDirectory);
    return oLock;
}

CWritableDirLock::CWritableDirLock(CWritableDirLock&& a_oOther) noexcept
    : m_nFd(std::exchange(a_oOther.m_nFd, -1)) {}

CWritableDirLock& CWritableDirLock::operator=(CWritableDirLock&& a_oOther) noexcept {
    if (this != &a_oOther) {
        // Gives up the folder held so far before taking over the other one.
        if (m_nFd >= 0) ::close(m_nFd);
        m_nFd = std::exchange(a_oOther.m_nFd, -1);
    }
    return *this;
}

CWritableDirLock::~CWritableDirLock() {
    if (m_nFd >= 0) ::close(m_nFd); // closing the last descriptor releases the lock
}
