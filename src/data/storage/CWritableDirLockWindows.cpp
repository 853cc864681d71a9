#include "data/storage/CWritableDirLock.h"

#include "data/storage/CSaveFileError.h"
#include "data/storage/FuncFile.h"
#include "foundation/FuncWindows.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <io.h>

const char* const CWritableDirLock::LOCK_FILE_NAME = "Kestrova.lock";

namespace {

// LockFileEx locks byte ranges of files: the lock is on the first byte of the lock file
// (which stays empty).
HANDLE OpenLockFile(const std::filesystem::path& a_oDirectory) {
    return ::CreateFileW((a_oDirectory / CWritableDirLock::LOCK_FILE_NAME).c_str(),
                         GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

std::optional<int> CWritableDirLock::LockFolder(const std::filesystem::path& a_oDirectory) {
    std::error_code oError;
    if (!std::filesystem::is_directory(a_oDirectory, oError)) Func::CreateDirectory(a_oDirectory);
    const HANDLE hFile = OpenLockFile(a_oDirectory);
    if (hFile == INVALID_HANDLE_VALUE)
        throw CSaveFileError(fmt::format("cannot open {0}: {1}", a_oDirectory.string(), Func::ErrorText()));
    // A copy that was just ended holds the lock until the system has closed its handles,
    // which it does a moment after the end: a held lock is asked for again for a while.
    const std::filesystem::path oLockFile = a_oDirectory / CWritableDirLock::LOCK_FILE_NAME;
    const bool bIsLocked = Func::RetryWhileInUse(oLockFile.c_str(), [&] {
        OVERLAPPED stAt{};
        return ::LockFileEx(hFile, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &stAt) != 0;
    });
    if (!bIsLocked) {
        const DWORD nError = ::GetLastError();
        ::CloseHandle(hFile);
        if (nError == ERROR_LOCK_VIOLATION || nError == ERROR_IO_PENDING) return std::nullopt;
        throw CSaveFileError(
            fmt::format("cannot lock {0}: {1}", a_oDirectory.string(), Func::ErrorText(nError)));
    }
    // Held as a C runtime descriptor, which owns the handle from here on.
    const int nFd = ::_open_osfhandle(reinterpret_cast<intptr_t>(hFile), _O_RDONLY);
    if (nFd < 0) {
        ::CloseHandle(hFile);
        throw CSaveFileError(fmt::format("cannot lock {0}: out of descriptors", a_oDirectory.string()));
    }
    return nFd;
}

// The lock is on a file of the folder: the folder's identity is read through its path as
// the lock is taken.
CWritableDirLock::STIdentity CWritableDirLock::LockedIdentity(int,
                                                              const std::filesystem::path& a_oDirectory) {
    return IdentityOf(a_oDirectory).value_or(STIdentity{});
}

// The volume's serial number and the folder's file index, as Windows keeps them.
std::optional<CWritableDirLock::STIdentity>
CWritableDirLock::IdentityOf(const std::filesystem::path& a_oDirectory) {
    const HANDLE hFolder = ::CreateFileW(a_oDirectory.c_str(), FILE_READ_ATTRIBUTES,
                                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (hFolder == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION stInfo{};
    const bool bIsRead = ::GetFileInformationByHandle(hFolder, &stInfo) != 0;
    ::CloseHandle(hFolder);
    if (!bIsRead || !(stInfo.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;
    return STIdentity{stInfo.dwVolumeSerialNumber,
                      (std::uint64_t{stInfo.nFileIndexHigh} << 32) | stInfo.nFileIndexLow};
}

// Closing the handle releases the lock; so does the end of the process, however it ends.
void CWritableDirLock::Unlock(int a_nFd) {
    ::_close(a_nFd);
}
