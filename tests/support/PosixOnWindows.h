#pragma once
// The few POSIX calls the unit tests use to set up their fixtures (temporary folders, the
// time zone), for the tests built for Windows; included into every test file there.
#ifdef _WIN32
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <direct.h>
#include <io.h>
#include <iomanip>
#include <sstream>

inline char* mkdtemp(char* a_pTemplate) {
    for (int i = 0; i < 100; ++i) {
        char oName[4096];
        std::strncpy(oName, a_pTemplate, sizeof(oName) - 1);
        oName[sizeof(oName) - 1] = '\0';
        // _mktemp_s takes exactly six X; a random suffix makes retries differ.
        if (_mktemp_s(oName, std::strlen(oName) + 1) != 0) return nullptr;
        if (_mkdir(oName) == 0) {
            std::strcpy(a_pTemplate, oName);
            return a_pTemplate;
        }
        if (errno != EEXIST) return nullptr;
    }
    return nullptr;
}

inline int setenv(const char* a_pName, const char* a_pValue, int a_nOverwrite) {
    if (!a_nOverwrite && std::getenv(a_pName)) return 0;
    return _putenv_s(a_pName, a_pValue);
}

inline int unsetenv(const char* a_pName) {
    return _putenv_s(a_pName, "");
}

// The C runtime has no strptime: the standard library's time reading does the same.
inline char* strptime(const char* a_pText, const char* a_pFormat, std::tm* a_pTime) {
    std::istringstream oIn(a_pText);
    oIn >> std::get_time(a_pTime, a_pFormat);
    if (oIn.fail()) return nullptr;
    return const_cast<char*>(a_pText) +
           (oIn.eof() ? std::strlen(a_pText) : static_cast<std::size_t>(oIn.tellg()));
}

// Windows keeps no named pipes in folders.
inline int mkfifo(const wchar_t*, int) {
    errno = ENOSYS;
    return -1;
}
#endif
