#include "foundation/FuncReadFile.h"

#include "foundation/FuncWindows.h"

Func::SReadFileResult Func::ReadFileUpTo(const std::filesystem::path& a_oPath, std::size_t a_nMaxBytes) {
    using EError = SReadFileResult::EError;
    SReadFileResult stResult;
    auto Fail = [&](EError a_eError, DWORD a_nError) {
        stResult.m_oText.clear();
        stResult.m_eError = a_eError;
        if (a_nError != 0) stResult.m_oWhy = ErrorText(a_nError);
        return stResult;
    };
    // Others may read, replace or remove the file meanwhile, as on POSIX.
    HANDLE hFile = INVALID_HANDLE_VALUE;
    const bool bIsOpen = RetryWhileInUse(a_oPath.c_str(), [&] {
        hFile = ::CreateFileW(a_oPath.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        return hFile != INVALID_HANDLE_VALUE;
    });
    if (!bIsOpen) return Fail(EError::OPEN, ::GetLastError());
    struct HandleCloser {
        HANDLE m_hFile;
        ~HandleCloser() { ::CloseHandle(m_hFile); }
    } oCloser{hFile};
    LARGE_INTEGER stSize{};
    // A console or a pipe has no size: it is read to its end under the bound.
    if (::GetFileType(hFile) == FILE_TYPE_DISK) {
        if (!::GetFileSizeEx(hFile, &stSize)) return Fail(EError::READ, ::GetLastError());
        if (static_cast<unsigned long long>(stSize.QuadPart) > a_nMaxBytes) return Fail(EError::TOO_LARGE, 0);
        stResult.m_oText.reserve(static_cast<std::size_t>(stSize.QuadPart));
    }
    char oBuffer[64 * 1024];
    while (true) {
        DWORD nRead = 0;
        if (!::ReadFile(hFile, oBuffer, sizeof(oBuffer), &nRead, nullptr)) {
            const DWORD nError = ::GetLastError();
            if (nError == ERROR_BROKEN_PIPE) return stResult; // the writer closed its end
            return Fail(EError::READ, nError);
        }
        if (nRead == 0) return stResult;
        if (nRead > a_nMaxBytes - stResult.m_oText.size()) return Fail(EError::TOO_LARGE, 0);
        stResult.m_oText.append(oBuffer, nRead);
    }
}
