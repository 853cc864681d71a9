#include "app/DesktopLoader.h"

#include "app/System.h"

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
// handlers live in it).
eng::CreateDesktopBackendFn LoadModule() {
    static eng::CreateDesktopBackendFn create = nullptr;
    if (create) return create;
    std::vector<std::string> candidates;
    if (const auto folder = ProgramFolder(); !folder.empty())
        candidates.push_back((folder / eng::kDesktopModuleName).string());
#ifdef KESTROVA_DESKTOP_MODULE
    candidates.push_back(KESTROVA_DESKTOP_MODULE);
#endif
    std::string errors;
    std::error_code ec;
    for (const std::string& path : candidates) {
        if (!std::filesystem::exists(path, ec)) continue;
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            errors += fmt::format("\n  {}", dlerror());
            continue;
        }
        if (void* entry = dlsym(handle, eng::kCreateDesktopBackendSymbol)) {
            create = reinterpret_cast<eng::CreateDesktopBackendFn>(entry);
            return create;
        }
        errors += fmt::format("\n  {}: no entry point", path);
    }
    fmt::print(stderr, "kestrova: cannot load the desktop back end {}{}\n", eng::kDesktopModuleName,
               errors.empty() ? " (not found)" : errors);
    return nullptr;
}

} // namespace

std::unique_ptr<eng::Backend> OpenDesktopBackend(const eng::SdlOptions& options) {
    eng::CreateDesktopBackendFn create = LoadModule();
    return std::unique_ptr<eng::Backend>(create ? create(options) : nullptr);
}

} // namespace kestrova
