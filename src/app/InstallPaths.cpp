#include "app/InstallPaths.h"

#include "platform/sdl/DesktopModule.h"

#include <cstdlib>
#include <system_error>

// The install's folders relative to its bin folder, from the build's install layout.
#ifndef KESTROVA_INSTALL_ASSETS
#define KESTROVA_INSTALL_ASSETS "../share/kestrova/assets"
#endif
#ifndef KESTROVA_INSTALL_MODULES
#define KESTROVA_INSTALL_MODULES "../lib/kestrova"
#endif

namespace kestrova {

std::vector<std::filesystem::path> AssetDirCandidates(const std::filesystem::path& a_oProgramDir) {
    return {a_oProgramDir / "assets", (a_oProgramDir / KESTROVA_INSTALL_ASSETS).lexically_normal()};
}

std::vector<std::filesystem::path> DesktopModuleCandidates(const std::filesystem::path& a_oProgramDir) {
    return {a_oProgramDir / eng::kDesktopModuleName,
            (a_oProgramDir / KESTROVA_INSTALL_MODULES / eng::kDesktopModuleName).lexically_normal()};
}

std::string FindAssetDir() {
    if (const char* env = std::getenv("KESTROVA_ASSETS"); env && *env) return env;
#ifdef KESTROVA_ASSET_DIR
    return KESTROVA_ASSET_DIR; // a browser's page carries its assets at a fixed place
#else
    const std::filesystem::path dir = ProgramDir();
    if (dir.empty()) return {};
    std::error_code ec;
    for (const auto& candidate : AssetDirCandidates(dir))
        if (std::filesystem::is_directory(candidate / "Scenes", ec)) return candidate.string();
    return {};
#endif
}

} // namespace kestrova
