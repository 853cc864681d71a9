#pragma once
// Where the program's own files are. An installed game keeps them relative to its binary
// (bin/kestrova, lib/.../kestrova/libkestrova_desktop.so, share/kestrova/assets); a build
// tree keeps the module beside the program and links the source tree's assets/ there.
// Nothing here names a folder of the machine the game was built on.
#include <filesystem>
#include <string>
#include <vector>

namespace kestrova {

// The folder of the running program; empty when the system does not say (SystemPosix.cpp,
// SystemWindows.cpp).
std::filesystem::path ProgramDir();
// The assets folder: $KESTROVA_ASSETS, else the first of AssetDirCandidates that holds
// the scenes; empty when none does.
std::string FindAssetDir();
// Where the assets may be, nearest first: beside the program (a build tree), then the
// installed share folder.
std::vector<std::filesystem::path> AssetDirCandidates(const std::filesystem::path& a_oProgramDir);
// Where the desktop back end's module may be, nearest first.
std::vector<std::filesystem::path> DesktopModuleCandidates(const std::filesystem::path& a_oProgramDir);

} // namespace kestrova
