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
