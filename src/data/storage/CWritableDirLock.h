#pragma once
// The writable folder belongs to one running copy of the game at a time: a second copy on
// the same folder would interleave its saves with the first one's. The lock is the
// operating system's lock on the folder itself (no lock file; on Windows, on one empty file
// of it), held while this object lives and released by the system when the process ends
// however it ends. The operating system's side is in CWritableDirLockPosix.cpp and
// CWritableDirLockWindows.cpp.
//
// The lock holds the folder, not its path: while it lives, every write of a kept file inside
// the path first checks that the path still names the locked folder (Func::WriteGuard). Once
// the folder has been moved away or replaced (a second copy could then start on a new folder
// there), writes inside the path are refused for the rest of the run: the game recreates
// nothing and writes into no other copy's folder; the refusal reaches the save queue as a
// failed save, which tells the player and the log once.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

class CWritableDirLock {
public:
    // Windows locks files, not folders: there the lock is held on this file of the folder,
    // created by the first holder and never written. Empty on POSIX (no file).
    static const char* const LOCK_FILE_NAME;

    // Locks the folder, creating it when missing, then removes the temporary files a
    // killed run left there (see Func::RemoveStaleTempFiles), and guards the writes inside
    // it. None when another process holds the lock; nothing is created or removed then.
    // Throws CSaveFileError when the folder can be neither created nor opened.
    static std::optional<CWritableDirLock> Acquire(const std::filesystem::path& a_oDirectory);

    CWritableDirLock(CWritableDirLock&& a_oOther) noexcept;
    CWritableDirLock& operator=(CWritableDirLock&& a_oOther) noexcept;
    CWritableDirLock(const CWritableDirLock&) = delete;
    CWritableDirLock& operator=(const CWritableDirLock&) = delete;
    // Releases the lock and removes its write guard.
    ~CWritableDirLock();

private:
    struct STHeld; // the locked folder's identity, shared with the write guard
    // A folder's identity on its file system (device and file number).
    struct STIdentity {
        std::uint64_t m_nDevice = 0;
        std::uint64_t m_nFile = 0;
        bool operator==(const STIdentity&) const = default;
    };
    // The system's lock on the folder as a descriptor; none when another process holds it.
    static std::optional<int> LockFolder(const std::filesystem::path& a_oDirectory);
    static void Unlock(int a_nFd);
    // The identity of the folder the lock holds, and of what the path names now (none when
    // nothing, or nothing that can be examined).
    static STIdentity LockedIdentity(int a_nFd, const std::filesystem::path& a_oDirectory);
    static std::optional<STIdentity> IdentityOf(const std::filesystem::path& a_oDirectory);
    CWritableDirLock(int a_nFd, std::shared_ptr<STHeld> a_oHeld);
    void Release();

    int m_nFd = -1;
    std::shared_ptr<STHeld> m_oHeld;
};
