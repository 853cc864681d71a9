#include "app/System.h"

#include "app/InstallPaths.h"

#include "foundation/FuncWindows.h"

#include <cstdio>

#include <shellapi.h>

namespace kestrova {

void ConnectStandardStreams() {
    auto missing = [](DWORD a_nStream) {
        const HANDLE handle = ::GetStdHandle(a_nStream);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool out = missing(STD_OUTPUT_HANDLE), err = missing(STD_ERROR_HANDLE);
    if ((!out && !err) || !::AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (out) std::freopen("CONOUT$", "w", stdout);
    if (err) std::freopen("CONOUT$", "w", stderr);
}

// The wide command line, so that arguments outside the ANSI code page arrive whole.
std::vector<std::string> ProgramArguments(int, char**) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    for (int i = 1; wide && i < count; ++i)
        args.push_back(Func::Narrow(wide[i]));
    if (wide) ::LocalFree(wide);
    return args;
}

std::filesystem::path ProgramDir() {
    std::wstring path(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        if (path.size() >= 32768) return {};
        path.resize(path.size() * 2);
    }
}

// %APPDATA% (the roaming profile folder); the game keeps its data in its Kestrova folder.
std::string DefaultDataDir() {
    if (const wchar_t* appData = ::_wgetenv(L"APPDATA"); appData && *appData) return Func::Narrow(appData);
    return ".";
}

} // namespace kestrova
