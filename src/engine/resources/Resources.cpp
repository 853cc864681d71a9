#include "engine/resources/Resources.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"

#include <fstream>
#include <map>
#include <sstream>

namespace eng {
namespace {
std::map<std::string, std::shared_ptr<const nlohmann::json>, std::less<>> g_oJsonCache;
std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> g_oPrefabCache;
} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& a_oPath) {
    std::ifstream in(a_oPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool Resources::IsSafePath(std::string_view a_oPath) {
    if (a_oPath.empty() || a_oPath.front() == '/' || a_oPath.front() == '\\') return false;
    if (a_oPath.find('\0') != std::string_view::npos || a_oPath.find(':') != std::string_view::npos)
        return false;
    for (const auto& part : std::filesystem::path(a_oPath)) {
        if (part == "..") return false;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view a_oPath,
                                                        std::initializer_list<const char*> a_oExtensions) {
    if (!IsSafePath(a_oPath)) {
        Log::Warning(fmt::format("refused resource path \"{}\"", a_oPath));
        return std::nullopt;
    }
    const std::filesystem::path base = std::filesystem::path(Application::assetPath()) / a_oPath;
    std::error_code ec;
    for (const char* ext : a_oExtensions) {
        std::filesystem::path candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view a_oPath) {
    auto file = Resolve(a_oPath, {".txt", ".csv", ".json", ".bytes", ""});
    return file ? ReadFile(*file) : std::nullopt;
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view a_oPath) {
    if (auto it = g_oJsonCache.find(a_oPath); it != g_oJsonCache.end()) return it->second;
    std::shared_ptr<const nlohmann::json> result;
    if (auto file = Resolve(a_oPath, {".json"})) {
        if (auto text = ReadFile(*file)) {
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_discarded()) {
                Log::Error(fmt::format("malformed JSON resource {}", a_oPath));
            } else {
                result = std::make_shared<const nlohmann::json>(std::move(parsed));
            }
        }
    }
    if (result) g_oJsonCache.emplace(std::string(a_oPath), result);
    return result;
}

std::shared_ptr<const Prefab> Resources::LoadPrefab(std::string_view a_oPath) {
    if (auto it = g_oPrefabCache.find(a_oPath); it != g_oPrefabCache.end()) return it->second;
    auto data = LoadJson(a_oPath);
    if (!data || !data->is_object()) return nullptr;
    auto prefab = std::make_shared<const Prefab>(std::string(a_oPath), *data);
    g_oPrefabCache.emplace(std::string(a_oPath), prefab);
    return prefab;
}

void Resources::ClearCache() {
    g_oJsonCache.clear();
    g_oPrefabCache.clear();
}

} // namespace eng
