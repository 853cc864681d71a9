#pragma once
// Helpers of the foundation's Windows files (included by no other file): UTF-8 to and from
// the wide strings of the Windows API, and the text of a Windows error code.
#include <windows.h>
// The game's own names that windows.h would turn into its A or W functions.
#undef CreateDirectory
#undef ReplaceFile

#include <string>
#include <string_view>

namespace Func {

inline std::wstring Widen(std::string_view a_oUtf8) {
    if (a_oUtf8.empty()) return {};
    const int nSize =
        ::MultiByteToWideChar(CP_UTF8, 0, a_oUtf8.data(), static_cast<int>(a_oUtf8.size()), nullptr, 0);
    std::wstring oWide(static_cast<std::size_t>(nSize), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, a_oUtf8.data(), static_cast<int>(a_oUtf8.size()), oWide.data(), nSize);
    return oWide;
}

inline std::string Narrow(std::wstring_view a_oWide) {
    if (a_oWide.empty()) return {};
    const int nSize = ::WideCharToMultiByte(CP_UTF8, 0, a_oWide.data(), static_cast<int>(a_oWide.size()),
                                            nullptr, 0, nullptr, nullptr);
    std::string oUtf8(static_cast<std::size_t>(nSize), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, a_oWide.data(), static_cast<int>(a_oWide.size()), oUtf8.data(), nSize,
                          nullptr, nullptr);
    return oUtf8;
}

// Runs the call on the path (a call that returns false with the error in GetLastError)
// again while it fails because another process has the file open in a way that forbids it,
// or the file is being replaced: the game's own readers and writers hold a file for
// milliseconds only, but other programs (a virus scanner, a backup tool) may hold it
// longer. Gives up after about two seconds, at once when the path is a folder (which
// Windows also refuses as "access denied").
template <typename F>
bool RetryWhileInUse(const wchar_t* a_pPath, F&& a_oCall) {
    for (DWORD nWait = 0;; nWait = nWait == 0 ? 1 : nWait * 2) {
        if (a_oCall()) return true;
        const DWORD nError = ::GetLastError();
        if (nError != ERROR_SHARING_VIOLATION && nError != ERROR_ACCESS_DENIED &&
            nError != ERROR_LOCK_VIOLATION)
            return false;
        const DWORD nAttributes = ::GetFileAttributesW(a_pPath);
        if (nWait > 1024 ||
            (nAttributes != INVALID_FILE_ATTRIBUTES && (nAttributes & FILE_ATTRIBUTE_DIRECTORY))) {
            ::SetLastError(nError);
            return false;
        }
        ::Sleep(nWait);
    }
}

// The system's text for the error code (GetLastError()'s by default), without the line end.
inline std::string ErrorText(DWORD a_nError = ::GetLastError()) {
    wchar_t* pText = nullptr;
    const DWORD nLength = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        a_nError, 0, reinterpret_cast<wchar_t*>(&pText), 0, nullptr);
    std::string oText =
        nLength ? Narrow(std::wstring_view(pText, nLength)) : "error " + std::to_string(a_nError);
    if (pText) ::LocalFree(pText);
    while (!oText.empty() && (oText.back() == '\n' || oText.back() == '\r' || oText.back() == ' '))
        oText.pop_back();
    return oText;
}

} // namespace Func
