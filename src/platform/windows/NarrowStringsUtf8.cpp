// Every narrow string of the program is UTF-8, as on the other systems. The C runtime of
// Debian's mingw-w64 (msvcrt) has no UTF-8 locale, and libstdc++ turns narrow strings into
// the wide paths of Windows (std::filesystem::path) and back one character at a time
// through these two C functions; defined here, they convert UTF-8 instead of the "C"
// locale's bytes, so a data folder under a non-ASCII user name works. Linked into each
// program as an object of its own (a library member would come after the C runtime's).
// A character outside the Basic Multilingual Plane is refused as an illegal sequence
// (libstdc++ asks for one wide character per call).
#include <windows.h>

#include <cerrno>
#include <cwchar>

extern "C" {

size_t mbrtowc(wchar_t* a_pOut, const char* a_pIn, size_t a_nSize, mbstate_t*) {
    if (!a_pIn) return 0;
    if (a_nSize == 0) return static_cast<size_t>(-2);
    const unsigned char c = static_cast<unsigned char>(*a_pIn);
    const size_t nLength = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 0;
    if (nLength == 0) {
        errno = EILSEQ;
        return static_cast<size_t>(-1);
    }
    if (a_nSize < nLength) return static_cast<size_t>(-2);
    wchar_t oWide[2];
    if (::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, a_pIn, static_cast<int>(nLength), oWide, 2) !=
        1) {
        errno = EILSEQ;
        return static_cast<size_t>(-1);
    }
    if (a_pOut) *a_pOut = oWide[0];
    return c == 0 ? 0 : nLength;
}

size_t wcrtomb(char* a_pOut, wchar_t a_cWide, mbstate_t*) {
    char oBuffer[4];
    if (a_cWide >= 0xD800 && a_cWide <= 0xDFFF) {
        errno = EILSEQ;
        return static_cast<size_t>(-1);
    }
    const int nLength =
        ::WideCharToMultiByte(CP_UTF8, 0, &a_cWide, 1, a_pOut ? a_pOut : oBuffer, 4, nullptr, nullptr);
    if (nLength <= 0) {
        errno = EILSEQ;
        return static_cast<size_t>(-1);
    }
    return static_cast<size_t>(nLength);
}

} // extern "C"
