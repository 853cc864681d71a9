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
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        std::initializer_list<const char*> extensions);
    // Text resources: .txt, .csv, .json or .bytes.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view path);
    static std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
    // Puts a template made in memory in the cache under a path (tests, tools).
    static void RegisterPrefab(std::string path, std::shared_ptr<const Prefab> prefab);
    static void ClearCache();
    static bool IsSafePath(std::string_view path);
};

std::optional<std::string> ReadFile(const std::filesystem::path& path);

} // namespace eng
