#include "foundation/FuncReplaceFile.h"

#include "engine/core/Application.h"
#include "foundation/FuncWindows.h"
#include "foundation/FuncWriteGuard.h"

#include <fmt/format.h>

#include <cstring>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Collisions of 64 random bits are left to chance only this often before giving up.
constexpr int MAX_CREATE_ATTEMPTS = 16;

[[noreturn]] void Fail(std::string_view a_oWhat, const fs::path& a_oPath, DWORD a_nError) {
    throw std::system_error(
        static_cast<int>(a_nError), std::system_category(),
        fmt::format("{0} {1}: {2}", a_oWhat, a_oPath.string(), Func::ErrorText(a_nError)));
}

// A new file of its own: CREATE_NEW fails on any existing name, a link included. Nobody
// else may open it while it is written.
HANDLE CreateTempFile(const fs::path& a_oPath, fs::path& a_oTempPath) {
    for (int i = 0;; ++i) {
        a_oTempPath = Func::ReplaceTempPathFor(a_oPath);
        const HANDLE hFile =
            ::CreateFileW(a_oTempPath.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                          FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (hFile != INVALID_HANDLE_VALUE) return hFile;
        const DWORD nError = ::GetLastError();
        if (nError != ERROR_FILE_EXISTS || i + 1 == MAX_CREATE_ATTEMPTS)
            Fail("cannot create", a_oTempPath, nError);
    }
}

void WriteAll(HANDLE a_hFile, std::string_view a_oData, const fs::path& a_oPath) {
    const char* pData = a_oData.data();
    std::size_t nSize = a_oData.size();
    while (nSize > 0) {
        const DWORD nChunk = nSize > (1u << 30) ? (1u << 30) : static_cast<DWORD>(nSize);
        DWORD nWritten = 0;
        if (!::WriteFile(a_hFile, pData, nChunk, &nWritten, nullptr))
            Fail("cannot write", a_oPath, ::GetLastError());
        pData += nWritten;
        nSize -= nWritten;
    }
}

// Renames the open file over the target with POSIX semantics (Windows 10 1809 and later, on
// NTFS): the target is replaced even while a reader holds it open, as on POSIX. False
// where the system or its file system does not offer it.
bool RenameOverOpenTarget(HANDLE a_hFile, const fs::path& a_oTarget) {
    const std::wstring& oName = a_oTarget.native();
    std::vector<char> oBuffer(sizeof(FILE_RENAME_INFO) + oName.size() * sizeof(wchar_t));
    auto* pInfo = reinterpret_cast<FILE_RENAME_INFO*>(oBuffer.data());
    pInfo->Flags = FILE_RENAME_FLAG_REPLACE_IF_EXISTS | FILE_RENAME_FLAG_POSIX_SEMANTICS;
    pInfo->RootDirectory = nullptr;
    pInfo->FileNameLength = static_cast<DWORD>(oName.size() * sizeof(wchar_t));
    std::memcpy(pInfo->FileName, oName.c_str(), pInfo->FileNameLength);
    return ::SetFileInformationByHandle(a_hFile, FileRenameInfoEx, pInfo,
                                        static_cast<DWORD>(oBuffer.size())) != 0;
}

} // namespace

// The rename replaces the target in one step: by the handle with POSIX semantics where the
// system has them, else by MoveFileExW with write-through, which cannot replace a target
// that a reader holds open and is tried again while it is in use. Either returns once the
// new name is on the disk.

void Func::ReplaceFile(const fs::path& a_oFilepath, std::string_view a_oData) {
    CheckWriteGuard(a_oFilepath);
    fs::path oTempPath;
    const HANDLE hFile = CreateTempFile(a_oFilepath, oTempPath);
    try {
        WriteAll(hFile, a_oData, oTempPath);
        if (!::FlushFileBuffers(hFile)) Fail("cannot flush", oTempPath, ::GetLastError());
        if (RenameOverOpenTarget(hFile, a_oFilepath)) {
            ::FlushFileBuffers(hFile);
            ::CloseHandle(hFile);
            eng::Application::FlushStorage();
            return;
        }
    } catch (const std::system_error&) {
        ::CloseHandle(hFile);
        ::DeleteFileW(oTempPath.c_str());
        throw;
    }
    if (!::CloseHandle(hFile)) {
        const DWORD nError = ::GetLastError();
        ::DeleteFileW(oTempPath.c_str());
        Fail("cannot write", oTempPath, nError);
    }
    if (!Func::RetryWhileInUse(a_oFilepath.c_str(), [&] {
            return ::MoveFileExW(oTempPath.c_str(), a_oFilepath.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        })) {
        const DWORD nError = ::GetLastError();
        ::DeleteFileW(oTempPath.c_str());
        Fail("cannot replace", a_oFilepath, nError);
    }
    eng::Application::FlushStorage();
}
