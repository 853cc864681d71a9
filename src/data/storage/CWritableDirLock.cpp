#include "data/storage/CWritableDirLock.h"

#include "foundation/FuncReplaceFile.h"

#include <utility>

std::optional<CWritableDirLock> CWritableDirLock::Acquire(const std::filesystem::path& a_oDirectory) {
    std::optional<int> oFd = LockFolder(a_oDirectory);
    if (!oFd) return std::nullopt;
    CWritableDirLock oLock(*oFd);
    Func::RemoveStaleTempFiles(a_oDirectory);
    return oLock;
}

CWritableDirLock::CWritableDirLock(CWritableDirLock&& a_oOther) noexcept
    : m_nFd(std::exchange(a_oOther.m_nFd, -1)) {}

CWritableDirLock& CWritableDirLock::operator=(CWritableDirLock&& a_oOther) noexcept {
    if (this != &a_oOther) {
        if (m_nFd >= 0) Unlock(m_nFd);
        m_nFd = std::exchange(a_oOther.m_nFd, -1);
    }
    return *this;
}

CWritableDirLock::~CWritableDirLock() {
    if (m_nFd >= 0) Unlock(m_nFd);
}
