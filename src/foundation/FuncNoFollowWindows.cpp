#include "foundation/FuncNoFollow.h"
#include "foundation/FuncNoFollowShared.h"

#include "foundation/FuncWindows.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

// Windows has no symbolic links in the POSIX sense but reparse points (symbolic links,
// junctions, mount points): each call looks at what is at the path itself, and takes a
// reparse point for a link.

namespace {

using Func::NoFollow::Fail;

[[noreturn]] void FailSystem(std::string_view a_oWhat, const fs::path& a_oPath, DWORD a_nError) {
    throw std::system_error(
        static_cast<int>(a_nError), std::system_category(),
        fmt::format("{0} {1}: {2}", a_oWhat, a_oPath.string(), Func::ErrorText(a_nError)));
}

Func::EPathKind KindOf(DWORD a_nAttributes) {
    if (a_nAttributes & FILE_ATTRIBUTE_REPARSE_POINT) return Func::EPathKind::LINK;
    if (a_nAttributes & FILE_ATTRIBUTE_DIRECTORY) return Func::EPathKind::DIRECTORY;
    if (a_nAttributes & FILE_ATTRIBUTE_DEVICE) return Func::EPathKind::OTHER;
    return Func::EPathKind::FILE;
}

struct STHandle {
    HANDLE m_hFile;
    ~STHandle() {
        if (m_hFile != INVALID_HANDLE_VALUE) ::CloseHandle(m_hFile);
    }
};

// The folder itself, refused when it is a link.
void CheckFolder(const fs::path& a_oFolder) {
    switch (Func::GetPathKind(a_oFolder)) {
    case Func::EPathKind::DIRECTORY:
        return;
    case Func::EPathKind::LINK:
        Fail("cannot open", a_oFolder, ELOOP);
    case Func::EPathKind::NONE:
        Fail("cannot open", a_oFolder, ENOENT);
    default:
        Fail("cannot open", a_oFolder, ENOTDIR);
    }
}

} // namespace

Func::EPathKind Func::GetPathKind(const fs::path& a_oPath) noexcept {
    const DWORD nAttributes = ::GetFileAttributesW(a_oPath.c_str());
    if (nAttributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD nError = ::GetLastError();
        return nError == ERROR_FILE_NOT_FOUND || nError == ERROR_PATH_NOT_FOUND ? EPathKind::NONE
                                                                                : EPathKind::OTHER;
    }
    return KindOf(nAttributes);
}

Func::STFileText Func::ReadFileNoFollow(const fs::path& a_oPath, std::size_t a_nMaxSize) {
    using EResult = STFileText::EResult;
    STFileText stResult;
    // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself, never what it points to.
    STHandle stFile{INVALID_HANDLE_VALUE};
    const bool bIsOpen = RetryWhileInUse(a_oPath.c_str(), [&] {
        stFile.m_hFile = ::CreateFileW(a_oPath.c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        return stFile.m_hFile != INVALID_HANDLE_VALUE;
    });
    if (!bIsOpen) {
        const DWORD nError = ::GetLastError();
        if (nError == ERROR_FILE_NOT_FOUND || nError == ERROR_PATH_NOT_FOUND) return stResult;
        switch (GetPathKind(a_oPath)) {
        case EPathKind::LINK:
            stResult.m_eResult = EResult::LINK;
            return stResult;
        case EPathKind::DIRECTORY:
        case EPathKind::OTHER:
            stResult.m_eResult = EResult::NOT_FILE;
            return stResult;
        default:
            FailSystem("cannot open", a_oPath, nError);
        }
    }
    BY_HANDLE_FILE_INFORMATION stInfo{};
    if (!::GetFileInformationByHandle(stFile.m_hFile, &stInfo))
        FailSystem("cannot read", a_oPath, ::GetLastError());
    const EPathKind eKind = KindOf(stInfo.dwFileAttributes);
    if (eKind == EPathKind::LINK || eKind != EPathKind::FILE ||
        ::GetFileType(stFile.m_hFile) != FILE_TYPE_DISK) {
        stResult.m_eResult = eKind == EPathKind::LINK ? EResult::LINK : EResult::NOT_FILE;
        return stResult;
    }
    stResult.m_eResult = EResult::TOO_LARGE;
    const std::uintmax_t nSize = (std::uintmax_t{stInfo.nFileSizeHigh} << 32) | stInfo.nFileSizeLow;
    if (nSize > a_nMaxSize) return stResult;

    std::string& oText = stResult.m_oText;
    oText.reserve(static_cast<std::size_t>(nSize));
    char oBuffer[64 * 1024];
    while (true) {
        DWORD nRead = 0;
        if (!::ReadFile(stFile.m_hFile, oBuffer, sizeof(oBuffer), &nRead, nullptr))
            FailSystem("cannot read", a_oPath, ::GetLastError());
        if (nRead == 0) break;
        if (nRead > a_nMaxSize - oText.size()) {
            oText.clear();
            return stResult;
        }
        oText.append(oBuffer, nRead);
    }
    stResult.m_eResult = EResult::READ;
    return stResult;
}

void Func::CreateFolderNoFollow(const fs::path& a_oFolder) {
    if (::CreateDirectoryW(a_oFolder.c_str(), nullptr)) return;
    const DWORD nError = ::GetLastError();
    if (nError != ERROR_ALREADY_EXISTS) FailSystem("cannot create folder", a_oFolder, nError);
    NoFollow::RequireFolderThere(a_oFolder);
}

std::vector<Func::STFolderFile> Func::ListFilesNoFollow(const fs::path& a_oFolder) {
    CheckFolder(a_oFolder);
    std::vector<STFolderFile> oFiles;
    WIN32_FIND_DATAW stEntry{};
    const HANDLE hFind = ::FindFirstFileExW((a_oFolder / L"*").c_str(), FindExInfoBasic, &stEntry,
                                            FindExSearchNameMatch, nullptr, 0);
    if (hFind == INVALID_HANDLE_VALUE) {
        const DWORD nError = ::GetLastError();
        if (nError == ERROR_FILE_NOT_FOUND) return oFiles;
        FailSystem("cannot list", a_oFolder, nError);
    }
    do {
        if (KindOf(stEntry.dwFileAttributes) != EPathKind::FILE) continue;
        oFiles.push_back({Narrow(stEntry.cFileName),
                          (std::uintmax_t{stEntry.nFileSizeHigh} << 32) | stEntry.nFileSizeLow});
    } while (oFiles.size() < MAX_LISTED_FILES && ::FindNextFileW(hFind, &stEntry));
    const DWORD nError = oFiles.size() < MAX_LISTED_FILES ? ::GetLastError() : ERROR_NO_MORE_FILES;
    ::FindClose(hFind);
    if (nError != ERROR_NO_MORE_FILES) FailSystem("cannot list", a_oFolder, nError);
    return oFiles;
}

void Func::RemoveFileNoFollow(const fs::path& a_oFolder, const std::string& a_oName) {
    CheckFolder(a_oFolder);
    const fs::path oPath = a_oFolder / a_oName;
    if (GetPathKind(oPath) != EPathKind::FILE) return;
    // DeleteFileW removes a link itself, never what it points to.
    if (!RetryWhileInUse(oPath.c_str(), [&] { return ::DeleteFileW(oPath.c_str()) != 0; })) {
        const DWORD nError = ::GetLastError();
        if (nError != ERROR_FILE_NOT_FOUND) FailSystem("cannot remove", oPath, nError);
    }
}
