#pragma once
// The few POSIX calls the unit tests use to set up their fixtures (temporary folders, the
// time zone), for the tests built for Windows; included into every test file there.
#ifdef _WIN32
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <direct.h>
#include <io.h>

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
#endif
