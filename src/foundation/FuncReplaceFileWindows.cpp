#include "foundation/FuncReplaceFile.h"

#include "engine/core/Application.h"
#include "foundation/FuncWindows.h"

#include <fmt/format.h>

#include <system_error>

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
        const HANDLE hFile = ::CreateFileW(a_oTempPath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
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

} // namespace

// The rename is MoveFileExW's replace with write-through: it returns once the new name is
// on the disk, and replaces the target in one step (readers that hold the old file open
// keep reading it, as on POSIX, since the game opens every file with FILE_SHARE_DELETE).
void Func::ReplaceFile(const fs::path& a_oFilepath, std::string_view a_oData) {
    fs::path oTempPath;
    const HANDLE hFile = CreateTempFile(a_oFilepath, oTempPath);
    try {
        WriteAll(hFile, a_oData, oTempPath);
        if (!::FlushFileBuffers(hFile)) Fail("cannot flush", oTempPath, ::GetLastError());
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
    if (!::MoveFileExW(oTempPath.c_str(), a_oFilepath.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD nError = ::GetLastError();
        ::DeleteFileW(oTempPath.c_str());
        Fail("cannot replace", a_oFilepath, nError);
    }
    eng::Application::FlushStorage();
}
