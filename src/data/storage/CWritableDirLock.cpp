#include "data/storage/CWritableDirLock.h"

#include "foundation/FuncReplaceFile.h"
#include "foundation/FuncWriteGuard.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace fs = std::filesystem;

struct CWritableDirLock::STHeld {
    fs::path m_oPath; // lexically normal, without a trailing separator
    STIdentity m_stIdentity;
    std::atomic<bool> m_bIsLost = false; // once lost, for the rest of the run

    bool IsInside(const fs::path& a_oPath) const {
        const fs::path oPath = a_oPath.lexically_normal();
        return std::mismatch(m_oPath.begin(), m_oPath.end(), oPath.begin(), oPath.end()).first ==
               m_oPath.end();
    }
    // The guard: refuses the paths inside the folder once the path names another folder or
    // none (the folder's identity compared before each write).
    std::optional<std::string> Refusal(const fs::path& a_oPath) {
        if (!IsInside(a_oPath)) return std::nullopt;
        if (!m_bIsLost) {
            if (IdentityOf(m_oPath) == m_stIdentity) return std::nullopt;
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
    const std::optional<int> oFd = LockFolder(a_oDirectory);
    if (!oFd) return std::nullopt;
    auto oHeld = std::make_shared<STHeld>();
    oHeld->m_oPath = WithoutTrailingSeparator(a_oDirectory);
    oHeld->m_stIdentity = LockedIdentity(*oFd, a_oDirectory);
    CWritableDirLock oLock(*oFd, oHeld);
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
    if (m_nFd >= 0) Unlock(m_nFd);
    m_nFd = -1;
}
