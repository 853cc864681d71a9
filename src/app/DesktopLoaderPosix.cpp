#include "app/DesktopLoader.h"

#include "app/InstallPaths.h"
#include "platform/sdl/DesktopModule.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kestrova {
namespace {

// The module is kept loaded for the rest of the run (the back end's code and SDL's exit
// handlers live in it). An entry point of it, or none with the reason on stderr.
void* LoadEntry(const char* a_pSymbol) {
    static void* handle = nullptr;
    std::error_code ec;
    std::string errors;
    for (const auto& path : DesktopModuleCandidates(ProgramDir())) {
        if (handle) break;
        if (!std::filesystem::exists(path, ec)) continue;
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) errors += fmt::format("\n  {}", dlerror());
    }
    if (handle) {
        if (void* entry = dlsym(handle, a_pSymbol)) return entry;
        errors += fmt::format("\n  no entry point {}", a_pSymbol);
    }
    fmt::print(stderr, "kestrova: cannot load the desktop back end {}{}\n", eng::kDesktopModuleName,
               errors.empty() ? " (not found)" : errors);
    return nullptr;
}

} // namespace

std::unique_ptr<eng::Backend> OpenDesktopBackend(const eng::SdlOptions& options) {
    auto create = reinterpret_cast<eng::CreateDesktopBackendFn>(LoadEntry(eng::kCreateDesktopBackendSymbol));
    return std::unique_ptr<eng::Backend>(create ? create(options) : nullptr);
}

bool ShowDesktopError(const std::string& a_oText) {
    auto show = reinterpret_cast<eng::ShowDesktopErrorFn>(LoadEntry(eng::kShowDesktopErrorSymbol));
    return show && show("Kestrova", a_oText.c_str());
}

} // namespace kestrova
