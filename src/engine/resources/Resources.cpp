/*
 * Turns resource paths into files under the asset folder and keeps parsed JSON and prefabs in two
 * maps keyed by the path as the caller wrote it. LoadPrefab goes through LoadJson, which goes
 * through Resolve and ReadFile, so a prefab loaded from disk leaves an entry in both maps. A
 * failed load stores nothing, so the next call tries the disk again.
 */
#include "engine/resources/Resources.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"

#include <fstream>
#include <map>
#include <sstream>

namespace eng {
namespace {
std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> g_jsonCache;
std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> g_prefabCache;
} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Parts are compared whole: "a/../b" is refused, while a name such as "a..b" passes. Refusing ':'
// rules out drive letters.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        std::initializer_list<const char*> extensions) {
    if (!IsSafePath(path)) {
        Log::Warning(fmt::format("refused resource path \"{}\"", path));
        return std::nullopt;
    }
    const std::filesystem::path base = std::filesystem::path(Application::assetPath()) / path;
    // With an error code, is_regular_file answers false on a file system error instead of
    // throwing.
    std::error_code ec;
    for (const char* ext : extensions) {
        std::filesystem::path candidate = base;
        // Appending keeps dots in the name: "v1.2" with ".json" gives "v1.2.json". The first match
        // in list order wins.
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    // The empty extension comes last, for paths that already carry theirs.
    auto file = Resolve(path, {".txt", ".csv", ".json", ".bytes", ""});
    return file ? ReadFile(*file) : std::nullopt;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
    if (auto it = g_jsonCache.find(path); it != g_jsonCache.end()) return it->second;
    std::shared_ptr<const nlohmann::json> result;
    if (auto file = Resolve(path, {".json"})) {
        if (auto text = ReadFile(*file)) {
            // The false argument disables exceptions; bad input gives a discarded value instead.
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_discarded()) {
                Log::Error(fmt::format("malformed JSON resource {}", path));
            } else {
                result = std::make_shared<const nlohmann::json>(std::move(parsed));
            }
        }
    }
    if (result) g_jsonCache.emplace(std::string(path), result);
    return result;
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view path) {
    if (auto it = g_prefabCache.find(path); it != g_prefabCache.end()) return it->second;
    auto data = LoadJson(path);
    if (!data || !data->is_object()) return nullptr;
    auto prefab = std::make_shared<const Prefab>(std::string(path), *data);
    g_prefabCache.emplace(std::string(path), prefab);
    return prefab;
}

// Replaces an existing entry, and LoadPrefab then returns the new one without touching the disk.
void Resources::RegisterPrefab(std::string path, std::shared_ptr<const Prefab> prefab) {
    g_prefabCache.insert_or_assign(std::move(path), std::move(prefab));
}

// Drops only the cache's own references; shared pointers held elsewhere stay valid.
void Resources::ClearCache() {
    g_jsonCache.clear();
    g_prefabCache.clear();
}

} // namespace eng
