/*
 * Loads sprite atlases from JSON and finds sprites in them. Load goes through a cache kept in load
 * order, and FromJson does the building: it loads the texture first, because each sprite's
 * rectangle is checked against the texture's size. A bare name is searched across the cached
 * atlases, and the first miss triggers a single scan of the atlas folder that loads everything
 * found there. The cache and the scan flag are shared by all callers and are reset together.
 */
#include "engine/render/SpriteAtlas.h"

#include "engine/base/JsonRead.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace eng {
namespace {
// Load order is kept so that a bare name resolves the same way in every run.
std::vector<std::pair<std::string, std::shared_ptr<const SpriteAtlas>>> g_atlases;
bool g_scanned = false;

// Null means the path was never tried; a pointer to an empty shared pointer means it was tried and
// failed. The result points into g_atlases, so it must be copied before another atlas is appended.
const std::shared_ptr<const SpriteAtlas>* FindCached(std::string_view path) {
    auto it = std::find_if(g_atlases.begin(), g_atlases.end(), [&](auto& p) { return p.first == path; });
    return it == g_atlases.end() ? nullptr : &it->second;
}

std::shared_ptr<const Sprite> ReadSprite(const std::string& name, const nlohmann::json& data,
                                         const std::shared_ptr<const Texture>& texture) {
    if (!data.is_object()) return nullptr;
    // The defaults are deliberately out of range, so an entry lacking any of the four values fails
    // the check below.
    const PixelRect r{json::Get(data, "x", -1.0f), json::Get(data, "y", -1.0f), json::Get(data, "w", 0.0f),
                      json::Get(data, "h", 0.0f)};
    // Touching the far edge is allowed: x 64 with w 64 fits a texture 128 wide, while x 65 does
    // not.
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > float(texture->width()) ||
        r.y + r.h > float(texture->height()))
        return nullptr;
    // Negative borders become 0. If opposite borders exceed the side, all four are dropped: left
    // 12 and right 10 on a sprite 20 wide leave no border at all.
    std::array<float, 4> border{};
    if (auto b = data.find("border"); b != data.end() && b->is_array()) {
        for (std::size_t i = 0; i < 4; ++i)
            border[i] = std::max(0.0f, json::Num(*b, i, 0));
    }
    // Borders that meet or cross would fold the slices over each other.
    if (border[0] + border[2] > r.w || border[1] + border[3] > r.h) border = {};
    float ppu = json::Get(data, "ppu", 100.0f);
    // SpriteRenderer divides by this value, so zero and negative values fall back to 100.
    if (!(ppu > 0)) ppu = 100;
    return std::make_shared<const Sprite>(name, texture, r, json::Get(data, "pivot", Vec2{0.5f, 0.5f}),
                                          border, ppu);
}
} // namespace

std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // The binary search relies on the name order FromJson sets up. For an absent name it stops at
    // the next greater one, hence the equality test.
    auto it = std::lower_bound(m_sprites.begin(), m_sprites.end(), name,
                               [](const auto& s, std::string_view n) { return s->name() < n; });
    return it != m_sprites.end() && (*it)->name() == name ? *it : nullptr;
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::FromJson(std::string_view path, const nlohmann::json& data) {
    if (!data.is_object()) return nullptr;
    const std::string textureName = json::Get<std::string>(data, "texture", "");
    // Path "A/B" with texture "t.png" loads "A/t.png"; a path without a folder uses the texture
    // name alone.
    const std::string folder = std::filesystem::path(path).parent_path().generic_string();
    auto texture = textureName.empty()
                       ? nullptr
                       : Texture::Load(folder.empty() ? textureName : folder + "/" + textureName);
    if (!texture) {
        Log::Error(fmt::format("sprite atlas {} has no usable texture", path));
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->m_path = std::string(path);
    if (auto sprites = data.find("sprites"); sprites != data.end() && sprites->is_object()) {
        for (auto it = sprites->begin(); it != sprites->end(); ++it) {
            if (auto sprite = ReadSprite(it.key(), it.value(), texture)) {
                atlas->m_sprites.push_back(std::move(sprite));
            } else {
                Log::Warning(fmt::format("sprite {} of atlas {} left out: bad rectangle", it.key(), path));
            }
        }
    }
    // GetSprite's binary search needs this order, compared the same way.
    std::sort(atlas->m_sprites.begin(), atlas->m_sprites.end(),
              [](const auto& a, const auto& b) { return a->name() < b->name(); });
    return atlas;
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    if (auto cached = FindCached(path)) return *cached;
    auto data = Resources::LoadJson(path);
    std::shared_ptr<const SpriteAtlas> atlas = data ? FromJson(path, *data) : nullptr;
    if (!data) Log::Error(fmt::format("missing sprite atlas {}", path));
    // A failed load is remembered too, so that it is reported once.
    g_atlases.emplace_back(std::string(path), atlas);
    return atlas;
}

std::shared_ptr<const Sprite> SpriteAtlas::FindInAny(std::string_view name) {
    // The first atlas in load order that has the name wins. Failed loads sit in the list as empty
    // entries and are skipped.
    auto search = [&]() -> std::shared_ptr<const Sprite> {
        for (auto& [path, atlas] : g_atlases) {
            if (!atlas) continue;
            if (auto s = atlas->GetSprite(name)) return s;
        }
        return nullptr;
    };
    if (auto s = search()) return s;
    if (g_scanned) return nullptr;
    // Set before the walk, so a missing folder or a fruitless scan is not repeated on every
    // unknown name.
    g_scanned = true;
    const std::filesystem::path root(Application::assetPath());
    std::error_code ec;
    std::vector<std::string> found;
    // The error code forms make a missing or unreadable folder end the loop instead of throwing.
    for (std::filesystem::recursive_directory_iterator it(root / "SpriteAtlases", ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
        // Turns <root>/SpriteAtlases/Global/X.json into "SpriteAtlases/Global/X", the form Load
        // takes as its key, so an atlas already loaded under that path is not loaded twice.
        std::filesystem::path rel = it->path().lexically_relative(root);
        rel.replace_extension();
        found.push_back(rel.generic_string());
    }
    // Directory order is unspecified. Sorting fixes the load order, and with it which atlas wins
    // when two share a sprite name.
    std::sort(found.begin(), found.end());
    for (auto& path : found)
        Load(path);
    return search();
}

void SpriteAtlas::ClearCache() {
    g_atlases.clear();
    // Without this reset, the emptied cache would never be refilled by a scan and bare names would
    // stop resolving to atlases.
    g_scanned = false;
}

} // namespace eng
