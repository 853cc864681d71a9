#pragma once
// The writable folder belongs to one running copy of the game at a time: a second copy on
// the same folder would interleave its saves with the first one's. The lock is the
// operating system's lock on the folder itself (on Windows, on one empty file of it), held while this object
// lives and released by the system when the process ends however it ends. The operating
// system's side is in CWritableDirLockPosix.cpp and CWritableDirLockWindows.cpp.
#include <filesystem>
#include <optional>

class CWritableDirLock {
public:
    // Windows locks files, not folders: there the lock is held on this file of the folder,
    // created by the first holder and never written. Empty on POSIX (no file).
    static const char* const LOCK_FILE_NAME;

    // Locks the folder, creating it when missing, then removes the temporary files a
    // killed run left there (see Func::RemoveStaleTempFiles). None when another process
    // holds the lock; nothing is created or removed then. Throws CSaveFileError when the
    // folder can be neither created nor opened.
    static std::optional<CWritableDirLock> Acquire(const std::filesystem::path& a_oDirectory);

    CWritableDirLock(CWritableDirLock&& a_oOther) noexcept;
    CWritableDirLock& operator=(CWritableDirLock&& a_oOther) noexcept;
    CWritableDirLock(const CWritableDirLock&) = delete;
    CWritableDirLock& operator=(const CWritableDirLock&) = delete;
    ~CWritableDirLock();

private:
    // The system's lock on the folder as a descriptor; none when another process holds it.
    static std::optional<int> LockFolder(const std::filesystem::path& a_oDirectory);
    static void Unlock(int a_nFd);
    explicit CWritableDirLock(int a_nFd) : m_nFd(a_nFd) {}
    int m_nFd = -1;
};
