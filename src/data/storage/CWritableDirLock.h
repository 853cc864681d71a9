#pragma once
// The writable folder belongs to one running copy of the game at a time: a second copy on
// the same folder would interleave its saves with the first one's. The lock is the
// operating system's lock on the folder itself (no lock file), held while this object
// lives and released by the system when the process ends however it ends.
//
// The lock holds the folder, not its path: while it lives, every write of a kept file inside
// the path first checks that the path still names the locked folder (Func::WriteGuard). Once
// the folder has been moved away or replaced (a second copy could then start on a new folder
// there), writes inside the path are refused for the rest of the run: the game recreates
// nothing and writes into no other copy's folder; the refusal reaches the save queue as a
// failed save, which tells the player and the log once.
#include <filesystem>
#include <memory>
#include <optional>

class CWritableDirLock {
public:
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
    CWritableDirLock(int a_nFd, std::shared_ptr<STHeld> a_oHeld);
    void Release();

    int m_nFd = -1;
    std::shared_ptr<STHeld> m_oHeld;
};
