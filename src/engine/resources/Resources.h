#pragma once
// Design-time assets read by resource path without extension ("Prefabs/GameScene/
// GS_RetryPopup", "Tables/Global/..."), relative to the asset folder. Paths that would
// leave the asset folder (absolute, or with "..") are refused. Loaded text and
// templates are cached for the run; a missing asset yields none.
#include "engine/core/Prefab.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Resources {
public:
    // The file for a resource path with one of the given extensions, if it exists.
    static std::optional<std::filesystem::path> Resolve(std::string_view a_oPath,
                                                        std::initializer_list<const char*> a_oExtensions);
    // Text resources: .txt, .csv, .json or .bytes.
    static std::optional<std::string> LoadText(std::string_view a_oPath);
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view a_oPath);
    static std::shared_ptr<const Prefab> LoadPrefab(std::string_view a_oPath);
    static void ClearCache();
    static bool IsSafePath(std::string_view a_oPath);
};

std::optional<std::string> ReadFile(const std::filesystem::path& a_oPath);

} // namespace eng
